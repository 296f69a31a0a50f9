#pragma once

namespace engine {

// A value that follows its target in a straight line over a fixed number of samples, so a
// gain or pitch change never jumps between two consecutive samples (a jump is a click).
// A new target restarts the ramp from wherever the value is. Audio thread; no allocation.
class Smoother {
public:
    Smoother() = default;
    Smoother(float value, int rampFrames) : current_(value), target_(value), rampFrames_(rampFrames) {}

    void SetTarget(float target) {
        if (target == target_) return;
        target_ = target;
        remaining_ = rampFrames_;
        step_ = (target_ - current_) / static_cast<float>(rampFrames_);
    }

    // Jumps straight to the value: only for a voice that has not sounded yet.
    void Reset(float value) {
        current_ = target_ = value;
        remaining_ = 0;
    }

    // The value for the next sample.
    float Next() {
        if (remaining_ > 0) {
            current_ = --remaining_ == 0 ? target_ : current_ + step_;
        }
        return current_;
    }

    // Moves on by `frames` samples exactly as that many Next() calls would, at no cost once settled.
    void Skip(int frames) {
        for (; frames > 0 && remaining_ > 0; --frames) (void)Next();
    }

    float Current() const { return current_; }
    float Target() const { return target_; }
    bool Settled() const { return remaining_ == 0; }

private:
    float current_ = 0.0f;
    float target_ = 0.0f;
    float step_ = 0.0f;
    int rampFrames_ = 1;
    int remaining_ = 0;
};

}  // namespace engine
