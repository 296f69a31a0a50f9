#pragma once

#include <filesystem>

#include "app/AppOptions.h"

// Plays many headless runs on one start of the game: the data is read, loaded and checked once,
// then each run plays in a process of its own forked from that start, so no run sees another's
// state and each plays exactly as a run started alone (same seed, same loaded data). The tools
// that judge levels play hundreds of short runs, and the start is most of a short run's cost.
class RunServer {
public:
    // `common`: the options every run shares (headless, the assets, the seed, the log level).
    // Each line of `runsFile` is one run, a JSON object of its own options: "variant", "level",
    // "script", "events", "data_dir" (the common ones when left out, but the log, which no two
    // runs can share) and "seed", which must be the common one. At most `jobs` runs play at
    // once. As each run ends, one line "INDEX CODE" goes to standard output: its line's index
    // from 0 and its exit code, -1 when it was killed. Returns 0 when every run was played, else
    // the failed start's exit code (and no run was played). Needs --headless.
    static int Serve(const AppOptions& common, const std::filesystem::path& runsFile, int jobs);
};
