#pragma once

#include "platform/audio/PatchDef.h"

namespace engine {

// A low-, high- or band-pass filter at kSampleRate whose cutoff may glide (FilterDef.sweep).
// Biquads follow the usual cookbook forms (band-pass with 0 dB at its centre); the one-pole
// band-pass is a one-pole high-pass into a one-pole low-pass at the same frequency.
// Load-time use.
class Filter {
public:
    explicit Filter(const FilterDef& def);

    // Filters one sample taken `seconds` after the filter started (which drives the sweep).
    float Process(float input, double seconds);

private:
    void Tune(double hertz);
    float Biquad(float input);
    float OnePole(float input);

    FilterDef def_;
    int untilRetune_ = 0;
    // biquad, transposed direct form II
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
    // one-pole
    double coefficient_ = 1.0;
    double low_ = 0.0;
    double lowOfHigh_ = 0.0;
};

}  // namespace engine
