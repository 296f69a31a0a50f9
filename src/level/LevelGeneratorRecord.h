#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

// generator.json of a game's data folder: how the generated levels of each map were made, so
// that anyone can make the same files again (each map's `command` line) or move a map's start
// past a hand-tuned level.
class LevelGeneratorRecord : public engine::DataAsset {
public:
    struct Tirada {
        int slot = 0;    // 0..41
        int tirada = 0;  // the roll the slot's level came from, 1 or more
        void Load(engine::AssetReader& r);
    };
    struct Mapa {
        int mapa = 0;                 // 0..6
        long long seed = 1;           // the generator's seed of this map, 0 .. 2^63 − 1
        int primero = 0;              // first generated slot, 0..41
        std::vector<Tirada> tiradas;  // slots rolled again (left out: none)
        std::string command;          // the command line that writes the map's files
        void Load(engine::AssetReader& r);
    };

    int variant = 0;          // 0 or 1
    std::vector<Mapa> mapas;  // one entry per generated map, in map order

    void Load(engine::AssetReader& r) override;
    void Validate(std::vector<std::string>& problems) const override;
};
