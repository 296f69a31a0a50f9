#include "app/LevelsGenerate.h"

#include <cstdio>

#include "tools/LevelGenerator.h"

int RunLevelsGenerate(int variant, std::uint64_t seed, const std::string& out, int first) {
    const LevelGeneratorDef def{variant, seed, first};
    if (const std::string falta = LevelGenerator::Escribir(def, out); !falta.empty()) {
        std::fprintf(stderr, "plumazo levels generate: %s\n", falta.c_str());
        return 2;
    }
    const int primero = first >= 0 ? first : LevelGenerator::HechosAMano(variant);
    std::fprintf(stderr, "plumazo levels generate: levels %d..%d of game %d written to %s\n", primero + 1,
                 LevelGenerator::kNiveles, variant, out.c_str());
    return 0;
}
