#pragma once

#include <cstdint>

namespace engine {

// The frame clock, owned by the frame loop. Nothing else reads the system clock: the loop
// hands each frame its unscaled delta (measured in a window, fixed when headless).
struct Time {
    // Seconds of the current frame: scaled (deltaTime) and unscaled. Inside a fixed step,
    // deltaTime is the fixed step.
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // Seconds since start: scaled game time and unscaled time.
    double time = 0.0;
    double unscaledTime = 0.0;
    // Fixed steps: fixedDeltaTime of scaled time each, accumulated; at most
    // maximumDeltaTime of scaled time is simulated per frame, so a stall cannot snowball.
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double fixedTime = 0.0;
    bool inFixedStep = false;
    std::int64_t frameCount = 0;
    // Frames per second the windowed loop aims for; -1 lets it run as fast as presenting allows.
    int targetFrameRate = -1;

    float TimeScale() const { return timeScale_; }
    // 0 stops fixed steps, scaled waits and scaled tweens; negative values are taken as 0.
    void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }

private:
    float timeScale_ = 1.0f;
};

}  // namespace engine
