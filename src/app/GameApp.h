#pragma once

#include "app/AppOptions.h"

// Plays the game with the given options: in a window, or headless at a fixed frame time fed by
// a script. Returns the process exit code (0 done, 1 internal failure, 2 bad command line,
// script or content, 3 an `until` that timed out), or kGameGoesOn in a web page, where the
// browser goes on driving the windowed game's frames after the return.
constexpr int kGameGoesOn = -1;
int RunGame(const AppOptions& options);
