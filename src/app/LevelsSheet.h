#pragma once

#include <string>

struct LevelsSheetOptions {
    std::string out;        // the PNG to write
    int variant = -1;       // 0 or 1; -1 both games, one below the other
    int map = -1;           // 0..: only that map's 42 levels; -1 every map, each in its own rows
    int jobs = 0;           // 0: the machine's cores
    std::string assetsDir;  // empty: found as the game finds it
    std::string replaysDir;  // empty: <assets>/replays; each picture is labelled with its level's replay
};

// `plumazo levels sheet OUT.png`: plays the start of every level headless, takes a screenshot of
// its starting framing, world only, once the scenery has faded in, and lays the pictures out in
// one PNG (pixel art packs smaller so than as a JPEG), seven to a row, each map in rows of
// its own, each picture over its "map-level" number (both from 1, as the game labels levels) and
// the launches and score of its recorded replay ("--": none). Returns 0, 1 when some level gave
// no picture (named on standard error, its cell left dark red), 2 on bad input.
int RunLevelsSheet(const LevelsSheetOptions& options);
