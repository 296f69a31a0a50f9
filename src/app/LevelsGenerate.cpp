/*
 * Turns the command's arguments into a LevelGeneratorDef and hands it to LevelGenerator, which
 * writes the files. Every reroll is parsed and the output folder tested before the generator runs,
 * so a bad argument stops the command with nothing written. Each failure names its cause on
 * standard error and returns 2.
 */
#include "app/LevelsGenerate.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "tools/LevelGenerator.h"
#include "tools/OutputPath.h"

namespace {

// "14:2" is slot 14's second roll.
std::optional<LevelReroll> Tirada(const std::string& texto) {
    int slot = -1, tirada = -1, leidos = 0;
    // %n stores the number of characters read and does not count as a conversion, so a full match
    // returns 2. Comparing that number with the length refuses a tail: "14:2x" reads 4 of its 5
    // characters.
    if (std::sscanf(texto.c_str(), "%d:%d%n", &slot, &tirada, &leidos) != 2 || leidos != static_cast<int>(texto.size()))
        return std::nullopt;
    if (slot < 0 || slot >= LevelGenerator::kNiveles || tirada < 0) return std::nullopt;
    return LevelReroll{slot, tirada};
}

}  // namespace

int RunLevelsGenerate(int variant, int map, std::uint64_t seed, const std::string& out, int first,
                      const std::vector<std::string>& rerolls) {
    LevelGeneratorDef def{variant, seed, first, {}, map};
    for (const std::string& r : rerolls) {
        const std::optional<LevelReroll> t = Tirada(r);
        if (!t) {
            std::fprintf(stderr,
                         "plumazo levels generate: --reroll %s: expected SLOT:N, a slot 0..41 and a roll >= 0\n",
                         r.c_str());
            return 2;
        }
        for (const LevelReroll& antes : def.tiradas) {
            if (antes.slot == t->slot) {
                std::fprintf(stderr, "plumazo levels generate: --reroll %s: slot %d is rolled twice\n", r.c_str(),
                             t->slot);
                return 2;
            }
        }
        // Roll 0 is accepted but not stored: "14:0" gives the generator the same definition as
        // leaving the option out.
        if (t->tirada > 0) def.tiradas.push_back(*t);
    }
    // Before any file: a folder that takes none would leave a catalogue half replaced.
    if (const std::string cannot = OutputPath::CannotWriteIn(out); !cannot.empty()) {
        std::fprintf(stderr, "plumazo levels generate: %s\n", cannot.c_str());
        return 2;
    }
    if (const std::string falta = LevelGenerator::Escribir(def, out); !falta.empty()) {
        std::fprintf(stderr, "plumazo levels generate: %s\n", falta.c_str());
        return 2;
    }
    // A negative `first` means the slots after the hand-made ones. Slots count from 0 and the
    // message from 1, so first 5 prints as level 6.
    const int primero = first >= 0 ? first : LevelGenerator::HechosAMano(variant, map);
    std::fprintf(stderr, "plumazo levels generate: levels %d..%d of map %d of game %d written to %s\n", primero + 1,
                 LevelGenerator::kNiveles, map + 1, variant, std::filesystem::absolute(out).string().c_str());
    return 0;
}
