#pragma once

#include <string>

struct LevelsReplayOptions {
    int variant = -1;         // 0 or 1; -1 both games
    int jobs = 0;             // 0: the machine's cores
    std::string assetsDir;    // empty: found as the game finds it
    std::string replaysDir;   // empty: <assets>/replays
    bool afterRestart = false;  // after a restart instead (ReplayCheckDef::Mode::AfterRestart)
    bool compareFresh = false;  // with afterRestart: also fresh, the whole logs compared (Both)
};

// `plumazo levels replay`: plays every recorded replay headless and checks that each still wins
// with its recorded stars. Prints one line per replay that does not, and a count. Returns 0 when
// every replay holds, 1 when any does not (the levels named), 2 on bad input.
int RunLevelsReplay(const LevelsReplayOptions& options);
