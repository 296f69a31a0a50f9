#pragma once

#include <string>

#include "platform/assets/DataAsset.h"

// generator.json of a game's data folder: how its generated levels were made, so that anyone can
// make the same files again (the `command` line) or move the start past a hand-tuned level.
class LevelGeneratorRecord : public engine::DataAsset {
public:
    int variant = 0;      // 0 or 1
    long long seed = 1;   // the generator's seed, 0 .. 2^63 − 1
    int primero = 0;      // first generated slot, 0..41
    std::string command;  // the command line that writes the files

    void Load(engine::AssetReader& r) override;
    void Validate(std::vector<std::string>& problems) const override;
};
