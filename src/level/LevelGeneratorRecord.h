#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

// generator.json of a game's data folder: how its generated levels were made, so that anyone can
// make the same files again (the `command` line) or move the start past a hand-tuned level.
class LevelGeneratorRecord : public engine::DataAsset {
public:
    struct Tirada {
        int slot = 0;    // 0..41
        int tirada = 0;  // the roll the slot's level came from, 1 or more
        void Load(engine::AssetReader& r);
    };

    int variant = 0;              // 0 or 1
    long long seed = 1;           // the generator's seed, 0 .. 2^63 − 1
    int primero = 0;              // first generated slot, 0..41
    std::vector<Tirada> tiradas;  // slots rolled again (left out: none)
    std::string command;          // the command line that writes the files

    void Load(engine::AssetReader& r) override;
    void Validate(std::vector<std::string>& problems) const override;
};
