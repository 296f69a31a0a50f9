#include "level/LevelGeneratorRecord.h"

#include "level/LevelManagerSO.h"
#include "platform/assets/AssetReader.h"

void LevelGeneratorRecord::Load(engine::AssetReader& r) {
    r.Field("variant", variant);
    r.Field("seed", seed);
    r.Field("primero", primero);
    r.Optional("tiradas", tiradas);
    r.Optional("command", command);
}

void LevelGeneratorRecord::Tirada::Load(engine::AssetReader& r) {
    r.Field("slot", slot);
    r.Field("tirada", tirada);
}

void LevelGeneratorRecord::Validate(std::vector<std::string>& problems) const {
    if (variant < 0 || variant > 1) problems.push_back("variant: " + std::to_string(variant) + " is not 0 or 1");
    if (seed < 0) problems.push_back("seed: " + std::to_string(seed) + " is negative");
    if (primero < 0 || primero >= LevelManagerSO::kNivelesPorMapa)
        problems.push_back("primero: " + std::to_string(primero) + " is not a slot (0..41)");
    for (size_t i = 0; i < tiradas.size(); ++i) {
        const std::string donde = "tiradas[" + std::to_string(i) + "]";
        if (tiradas[i].slot < 0 || tiradas[i].slot >= LevelManagerSO::kNivelesPorMapa)
            problems.push_back(donde + ".slot: " + std::to_string(tiradas[i].slot) + " is not a slot (0..41)");
        if (tiradas[i].tirada < 1)
            problems.push_back(donde + ".tirada: " + std::to_string(tiradas[i].tirada) + " is not a roll (1 or more)");
        for (size_t k = 0; k < i; ++k)
            if (tiradas[k].slot == tiradas[i].slot)
                problems.push_back(donde + ".slot: " + std::to_string(tiradas[i].slot) + " is rolled twice");
    }
}
