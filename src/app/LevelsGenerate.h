#pragma once

#include <cstdint>
#include <string>

#include <vector>

// `plumazo levels generate --variant N --seed S --out DIR [--first K] [--reroll SLOT:N ...]`:
// writes the generated levels of a game's map (slots K..41; by default those after the hand-made
// ones), its catalogue and generator.json into DIR, the game's data folder. `--reroll 14:2` makes
// slot 14 from its second roll instead of the seed's own level. Returns the exit code: 0 written,
// 2 a file could not be written or a reroll is not SLOT:N (named on standard error).
int RunLevelsGenerate(int variant, std::uint64_t seed, const std::string& out, int first,
                      const std::vector<std::string>& rerolls);
