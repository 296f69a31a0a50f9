/*
 * Reads the record of how each map's levels were generated and checks that its numbers make sense.
 * Loading follows the nesting of the data: the record holds maps, and a map holds its repeated
 * rolls. Validation goes on after a fault, so one pass lists them all, each line starting with the
 * path of the field concerned.
 */
#include "level/LevelGeneratorRecord.h"

#include "level/LevelManagerSO.h"
#include "platform/assets/AssetReader.h"

void LevelGeneratorRecord::Load(engine::AssetReader& r) {
    r.Field("variant", variant);
    r.Field("mapas", mapas);
}

void LevelGeneratorRecord::Mapa::Load(engine::AssetReader& r) {
    r.Field("mapa", mapa);
    r.Field("seed", seed);
    r.Field("primero", primero);
    r.Optional("tiradas", tiradas);
    r.Optional("command", command);
}

void LevelGeneratorRecord::Tirada::Load(engine::AssetReader& r) {
    r.Field("slot", slot);
    r.Field("tirada", tirada);
}

namespace {

// With 42 levels to a map the valid slots are 0 to 41. The messages below spell that range out as
// text, so a change of the constant has to be carried into them too.
bool EsSlot(int slot) { return slot >= 0 && slot < LevelManagerSO::kNivelesPorMapa; }

}  // namespace

void LevelGeneratorRecord::Validate(std::vector<std::string>& problems) const {
    constexpr int kMapasMax = 7;
    if (variant < 0 || variant > 1) problems.push_back("variant: " + std::to_string(variant) + " is not 0 or 1");
    for (size_t m = 0; m < mapas.size(); ++m) {
        const Mapa& e = mapas[m];
        const std::string donde = "mapas[" + std::to_string(m) + "]";
        if (e.mapa < 0 || e.mapa >= kMapasMax)
            problems.push_back(donde + ".mapa: " + std::to_string(e.mapa) + " is not a map (0..6)");
        // Each entry is compared with the earlier ones only, so a pair is reported once, at the
        // later entry: maps 2, 4, 2 give a single line, for mapas[2].
        for (size_t k = 0; k < m; ++k)
            if (mapas[k].mapa == e.mapa) problems.push_back(donde + ".mapa: " + std::to_string(e.mapa) + " is listed twice");
        if (e.seed < 0) problems.push_back(donde + ".seed: " + std::to_string(e.seed) + " is negative");
        if (!EsSlot(e.primero)) problems.push_back(donde + ".primero: " + std::to_string(e.primero) + " is not a slot (0..41)");
        for (size_t i = 0; i < e.tiradas.size(); ++i) {
            const std::string t = donde + ".tiradas[" + std::to_string(i) + "]";
            if (!EsSlot(e.tiradas[i].slot))
                problems.push_back(t + ".slot: " + std::to_string(e.tiradas[i].slot) + " is not a slot (0..41)");
            if (e.tiradas[i].tirada < 1)
                problems.push_back(t + ".tirada: " + std::to_string(e.tiradas[i].tirada) + " is not a roll (1 or more)");
            // Slots need to be unique within one map only; the same slot may be rolled again in
            // two different maps.
            for (size_t k = 0; k < i; ++k)
                if (e.tiradas[k].slot == e.tiradas[i].slot)
                    problems.push_back(t + ".slot: " + std::to_string(e.tiradas[i].slot) + " is rolled twice");
        }
    }
}
