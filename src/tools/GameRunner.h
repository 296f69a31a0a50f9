#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Result.h"

// One headless run of the real game on one level, as a separate process.
struct GameRunDef {
    int variant = 0;
    int level = 0;
    std::uint64_t seed = 0x5EED;
    std::filesystem::path script;
    std::filesystem::path events;   // written by the game
    std::filesystem::path dataDir;  // saves of this run only, so runs never see each other's progress
    std::vector<std::string> extraArgs;
};

// Starts game processes from one executable and assets folder and waits for them. The game is
// this very program, run again: the tools judge levels with the code players run. Runs without
// extra arguments are played on shared starts (the game's --runs): one start per seed loads and
// checks the data once and forks each run from it, which plays as a run started alone would.
class GameRunner {
public:
    // `executable` empty: this process's own executable. `assetsDir` empty: let the game find it.
    GameRunner(std::filesystem::path executable, std::filesystem::path assetsDir);

    // Runs one game to its end and returns its exit code (-1 when it could not be started or was killed).
    int Run(const GameRunDef& def) const;
    // Runs every def with at most `jobs` processes at once; the exit codes in order. `finished`,
    // when given, is called after each run ends with how many have ended, one call at a time
    // (from the worker threads: it must not touch what the caller's thread is using meanwhile).
    std::vector<int> RunAll(const std::vector<GameRunDef>& defs, int jobs,
                            const std::function<void(size_t done, size_t total)>& finished = {}) const;

    // The executable of this process.
    static engine::Result<std::filesystem::path> OwnExecutable();
    // A sensible default for --jobs: the cores this process may run on.
    static int DefaultJobs();

private:
    std::vector<std::string> Arguments(const GameRunDef& def) const;
    // Plays defs[i] for each i of `which` on one start; sets codes[i] and done[i] of each run
    // that was played (none when the start failed).
    void Serve(const std::vector<GameRunDef>& defs, const std::vector<size_t>& which, int jobs,
               std::vector<int>& codes, std::vector<bool>& done, size_t& finishedCount,
               const std::function<void(size_t done, size_t total)>& finished) const;

    std::filesystem::path executable_;
    std::filesystem::path assetsDir_;
};
