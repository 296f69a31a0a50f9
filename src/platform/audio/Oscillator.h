#pragma once

#include <cstdint>

#include "platform/audio/PatchDef.h"

namespace engine {

// The value a swept frequency has `seconds` after its start.
double SweptHertz(double from, const SweepDef& sweep, double seconds);

// One waveform generator at kSampleRate. Square and saw are band-limited at their edges
// (polyBLEP) so that high notes do not fold back into audible whistles. Load-time use.
class Oscillator {
public:
    Oscillator(Wave wave, float duty, std::uint32_t seed);

    // The next sample, in -1..1, at this sample's frequency in Hz.
    float Next(double hertz);

private:
    double SquareWithoutOffset(double t, double dt) const;
    float Noise(double increment);
    float RandomValue();

    Wave wave_;
    double duty_;
    double phase_ = 0.0;  // 0..1 through the period
    std::uint32_t random_;
    float held_ = 0.0f;  // the current value of sample-and-hold noise
};

}  // namespace engine
