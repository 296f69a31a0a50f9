#pragma once

#include <filesystem>

// What one headless run of a level came to, read back from its event log.
struct RunOutcome {
    int exitCode = -1;     // the game's exit code (3: an `until` step timed out, e.g. no win)
    bool won = false;      // the continue button was offered (no enemy left)
    bool result = false;   // the result panel opened, so `stars` is the game's own count
    int stars = 0;         // 0 unless won
    int score = 0;         // the last score the level reported
    int launches = 0;
    int defeated = 0;      // enemies defeated

    // Reads the event log `events` of a run that ended with `exitCode`; a missing or torn log
    // reads as a run that achieved nothing.
    static RunOutcome Read(const std::filesystem::path& events, int exitCode);
    // The game's star rule: 50000 and more is three stars, 40000 two, any other win one.
    static int StarsFor(int score);
};
