#pragma once

#include <string>

// `plumazo levels check`: loads the game's data the way the game does and reports every fault
// of the level catalogues that the level builders trust not to be there, one line per fault
// on standard output ("file: field: what"). `variant` 0 or 1 checks that variant only, -1
// every variant that has a catalogue. Returns the exit code: 0 clean, 1 any fault, 2 when the
// assets folder cannot be found.
int RunLevelsCheck(const std::string& assetsDir, int variant);
