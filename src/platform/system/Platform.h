#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/Result.h"

namespace engine {

// The process's hold on the platform layer: the app starts it before any window, engine or
// picture work and it ends when the object goes, after the last of them. Subsystems (video,
// audio) start and stop themselves inside it.
class PlatformSession {
public:
    // `timer`: the windowed game's frame pacing needs the platform timer; tools and headless
    // runs start without it.
    static Result<PlatformSession> Start(bool timer);
    PlatformSession(PlatformSession&& other) noexcept : started_(other.started_) { other.started_ = false; }
    PlatformSession& operator=(PlatformSession&&) = delete;
    PlatformSession(const PlatformSession&) = delete;
    PlatformSession& operator=(const PlatformSession&) = delete;
    ~PlatformSession();

private:
    PlatformSession() = default;
    bool started_ = false;
};

// A monotonic clock for the app's frame loop only (nothing below the app reads time except
// through the engine's frames).
class PlatformClock {
public:
    // Seconds since an arbitrary start; only differences mean anything.
    static double Seconds();
    // Gives the processor away for about `seconds` (>= 0; whole milliseconds).
    static void Sleep(double seconds);
};

// The folder holding the running executable, or an empty path when the platform cannot say.
std::filesystem::path ExecutableFolder();

}  // namespace engine
