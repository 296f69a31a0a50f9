#pragma once

#include <cstdint>
#include <string>

struct LevelsSolveOptions {
    int variant = -1;            // 0 or 1; -1: the first game for one level, both games with --all
    int level = -1;              // one level index, or -1 with `all`
    bool all = false;
    int map = -1;                // 0..: with `all`, only that map's 42 levels
    int jobs = 0;                // 0: the machine's cores
    double budgetSeconds = 120;  // per level
    int beam = 2;                // sequences carried from one launch to the next
    int minStars = 1;            // write a replay only for a win with at least this many stars
    std::uint64_t seed = 0x5EED;
    std::string assetsDir;       // empty: found as the game finds it
    std::string replaysDir;      // empty: <assets>/replays
};

// `plumazo levels solve`: searches each chosen level for a winning sequence of launches by
// playing it headless, writes the winners' replays and prints a summary table on standard
// output. Returns the exit code: 0 every level won, 1 some level not won, 2 bad input.
int RunLevelsSolve(const LevelsSolveOptions& options);
