#pragma once

#include <string>

struct LevelsSheetOptions {
    std::string out;        // the PNG to write
    int variant = -1;       // 0 or 1; -1 both games, one below the other
    int jobs = 0;           // 0: the machine's cores
    std::string assetsDir;  // empty: found as the game finds it
};

// `plumazo levels sheet OUT.png`: plays the start of every level headless, takes a screenshot of
// its starting framing once the scenery has faded in, and lays the pictures out in one PNG, seven
// to a row, each under its "game-level" number (level from 1, as players count). Returns 0, 1 when
// some level gave no picture (named on standard error, its cell left dark red), 2 on bad input.
int RunLevelsSheet(const LevelsSheetOptions& options);
