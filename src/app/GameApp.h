#pragma once

#include <memory>

#include "app/AppOptions.h"

struct GameStart;

// Plays the game with the given options: in a window, or headless at a fixed frame time fed by
// a script. Returns the process exit code (0 done, 1 internal failure, 2 bad command line,
// script or content, 3 an `until` that timed out), or kGameGoesOn in a web page, where the
// browser goes on driving the windowed game's frames after the return.
constexpr int kGameGoesOn = -1;
int RunGame(const AppOptions& options);

// RunGame in two halves, so one start can serve many headless runs (RunServer):
// StartGame makes the platform, window and engine and loads and checks the data, the part no
// run's own options change but the seed, the event log and the window; it returns nullptr with
// the exit code in `code` when the start fails or, with --list-scenes, is all there was to do.
std::shared_ptr<GameStart> StartGame(const AppOptions& options, int& code);
// PlayGame plays one run on a start, as RunGame would: its script, data folder, scene, variant,
// level and event log (unless the start opened one). Its seed must be the start's (else exit 2):
// the start's services drew their seeds from it. A start plays one run: the run changes it.
int PlayGame(std::shared_ptr<GameStart> session, const AppOptions& options);
