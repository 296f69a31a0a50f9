#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Vector2.h"

// One line of a headless script (see docs/script.md).
struct ScriptStep {
    enum class Kind { Wait, Until, Press, Move, Release, Drag, Pinch, Click, Key, Hide, Screenshot, Snapshot, Random, Quit };
    Kind kind = Kind::Wait;
    int line = 0;                 // 1-based line in the script file, for messages
    float seconds = 0.0f;         // wait, until (timeout), drag, pinch, random
    std::string text;             // until: event name; click, hide: object name or path; key; screenshot: file
    engine::Vector2 from{};       // press/move/release: the point; drag: start; pinch: centre
    engine::Vector2 to{};         // drag: end
    float distanceFrom = 0.0f;    // pinch: distance between the two touches at the start, pixels
    float distanceTo = 0.0f;      // pinch: at the end
    bool world = false;           // points are world coordinates, converted through the main camera
    std::optional<std::uint64_t> seed;  // random: its own seed (else the run's --seed)
};
