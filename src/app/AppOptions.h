#pragma once

#include <cstdint>
#include <string>

// The game's name, as the player sees it (the window's caption) and as the platform files its
// per-user data folder under.
inline constexpr char kGameName[] = "Plumazo";
// The environment variable that may name the data folder (after --data-dir).
inline constexpr char kDataDirVariable[] = "PLUMAZO_DATA_DIR";

// What the command line asked of a game run.
struct AppOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool headless = false;
    float frameSeconds = 1.0f / 60.0f;  // headless frame time
    double maxSeconds = 0.0;            // 0: no limit
    std::string script;
    std::string events;                 // event log file, "-" for standard output
    std::uint64_t seed = 0x5EED;
    bool seedGiven = false;
    std::string scene;                  // index or registered name; empty: stay on scene 0
    int variant = -1;
    int level = -1;
    bool listScenes = false;
    std::string dataDir;
    std::string assetsDir;
    std::string logLevel = "info";
    // `levels watch`: the level (scene Juego, variant, level) opens with its recorded win shown;
    // headless without a script, the run ends when the showing does.
    bool watch = false;
};
