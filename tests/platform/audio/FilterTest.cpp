/*
 * Measures filter gain by feeding in unit sines and taking the peak of what comes out. GainAt
 * builds a fresh filter from the definition on each call, so no filter state passes from one
 * measurement to the next. The table test holds each result against a lower and an upper bound,
 * and the sweep test uses the same helper to see where a moving cutoff comes to rest.
 */
#include "platform/audio/Filter.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "AudioTestSignals.h"
#include "platform/audio/AudioFormat.h"

namespace engine {
namespace {

// The gain a filter gives a steady sine, measured after it has settled.
double GainAt(const FilterDef& def, double hertz) {
    Filter filter(def);
    std::vector<float> out;
    // Half a second is run but only the second quarter second is kept, so the start-up transient
    // is left out, and so is a sweep that ends before 0.25 s.
    for (int i = 0; i < kSampleRate / 2; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const float sample = filter.Process(static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * t)), t);
        if (i >= kSampleRate / 4) out.push_back(sample);
    }
    // The input peaks at 1, so the output peak is the gain itself, with no division.
    return test::Peak(out);
}

struct ResponseCase {
    FilterMode mode;
    FilterShape shape;
    double hertz;  // with the cutoff at 1000 Hz
    double low;
    double high;
};

TEST(Filter, PassesWhatItShouldAndCutsTheRest) {
    using enum FilterMode;
    const FilterShape biquad = FilterShape::Biquad;
    const FilterShape onePole = FilterShape::OnePole;
    // The one-pole bounds are looser because its slope is gentler: a decade past the cutoff it
    // still passes about 0.1, where a second-order slope leaves about 0.01.
    const ResponseCase cases[] = {
        {LowPass, biquad, 100, 0.98, 1.02},    {LowPass, biquad, 1000, 0.68, 0.74},  // −3 dB at the cutoff
        {LowPass, biquad, 10000, 0.0, 0.02},   {HighPass, biquad, 100, 0.0, 0.02},
        {HighPass, biquad, 10000, 0.98, 1.02}, {BandPass, biquad, 1000, 0.98, 1.02},
        {BandPass, biquad, 100, 0.0, 0.15},    {BandPass, biquad, 10000, 0.0, 0.15},
        {LowPass, onePole, 100, 0.97, 1.01},   {LowPass, onePole, 10000, 0.0, 0.15},
        {HighPass, onePole, 100, 0.0, 0.15},   {HighPass, onePole, 10000, 0.9, 1.05},
        {BandPass, onePole, 100, 0.0, 0.15},   {BandPass, onePole, 10000, 0.0, 0.15},
        {None, biquad, 10000, 0.999, 1.001},
    };
    for (const ResponseCase& c : cases) {
        FilterDef def;
        def.mode = c.mode;
        def.shape = c.shape;
        def.cutoff = 1000.0f;
        const double gain = GainAt(def, c.hertz);
        EXPECT_GE(gain, c.low) << static_cast<int>(c.mode) << "/" << static_cast<int>(c.shape) << " at " << c.hertz;
        EXPECT_LE(gain, c.high) << static_cast<int>(c.mode) << "/" << static_cast<int>(c.shape) << " at " << c.hertz;
    }
}

TEST(Filter, AGlidingCutoffEndsWhereItWasSent) {
    // A low-pass gliding from 20 kHz down to 100 Hz in 0.1 s, then held: a 5 kHz tone is gone.
    FilterDef def;
    def.mode = FilterMode::LowPass;
    def.cutoff = 20000.0f;
    // The glide ends at 0.1 s, well before GainAt starts to keep samples at 0.25 s.
    def.sweep = {.to = 100.0f, .time = 0.1f};
    EXPECT_LT(GainAt(def, 5000.0), 0.01);
}

}  // namespace
}  // namespace engine
