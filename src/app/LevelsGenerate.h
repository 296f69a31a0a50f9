#pragma once

#include <cstdint>
#include <string>

#include <vector>

// `plumazo levels generate --variant N --map M --seed S --out DIR [--first K] [--reroll SLOT:N ...]`:
// writes the generated levels of map M of a game (slots K..41; by default all but the hand-made
// ones), the catalogue and generator.json (this map's entry; the others' stay) into DIR, the
// game's data folder. `--reroll 14:2` makes slot 14 from its second roll instead of the seed's
// own level. Returns the exit code: 0 written, 2 a file could not be read or written or a
// reroll is not SLOT:N (named on standard error).
int RunLevelsGenerate(int variant, int map, std::uint64_t seed, const std::string& out, int first,
                      const std::vector<std::string>& rerolls);
