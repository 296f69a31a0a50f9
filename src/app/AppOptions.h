#pragma once

#include <cstdint>
#include <string>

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
};
