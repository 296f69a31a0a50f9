#pragma once

#include "app/AppOptions.h"

// Plays the game with the given options: in a window, or headless at a fixed frame time fed by
// a script. Returns the process exit code (0 done, 1 internal failure, 2 bad command line,
// script or content, 3 an `until` that timed out).
int RunGame(const AppOptions& options);
