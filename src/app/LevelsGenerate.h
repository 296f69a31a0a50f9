#pragma once

#include <cstdint>
#include <string>

// `plumazo levels generate --variant N --seed S --out DIR [--first K]`: writes the generated
// levels of a game's map (slots K..41; by default those after the hand-made ones), its catalogue
// and generator.json into DIR, the game's data folder. Returns the exit code: 0 written, 2 a
// file could not be written (named on standard error).
int RunLevelsGenerate(int variant, std::uint64_t seed, const std::string& out, int first);
