/*
 * Checks the oscillator by generating runs of samples and measuring them: zero crossings for
 * pitch, peak for level, mean for offset and changes between neighbours for held noise. Generate
 * draws samples one at a time from an oscillator the caller owns, so a second call on the same one
 * would carry on from where the first stopped. The sweep test needs no oscillator, since
 * SweptHertz works out a frequency from a start, a sweep and a time.
 */
#include "platform/audio/Oscillator.h"

#include <gtest/gtest.h>

#include "AudioTestSignals.h"
#include "platform/audio/AudioFormat.h"

namespace engine {
namespace {

std::vector<float> Generate(Oscillator& oscillator, double hertz, int frames) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) samples.push_back(oscillator.Next(hertz));
    return samples;
}

TEST(Oscillator, EveryTonalWaveRunsAtItsFrequencyWithinFullScale) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
        Oscillator oscillator(wave, 0.5f, 1);
        // One second of sound, so 300 Hz gives 300 periods and 600 crossings.
        const std::vector<float> samples = Generate(oscillator, 300.0, kSampleRate);
        // Each period crosses zero twice (the saw once up, once at its fall).
        EXPECT_NEAR(test::ZeroCrossings(samples), 600, 2) << static_cast<int>(wave);
        EXPECT_LE(test::Peak(samples), 1.1f) << static_cast<int>(wave);
        EXPECT_GT(test::Peak(samples), 0.9f) << static_cast<int>(wave);
    }
}

TEST(Oscillator, TheSquareSpendsItsDutyHighAndCarriesNoOffset) {
    for (float duty : {0.1f, 0.25f, 0.5f, 0.8f}) {
        Oscillator oscillator(Wave::Square, duty, 1);
        const std::vector<float> samples = Generate(oscillator, 100.0, kSampleRate);
        // Counting samples above zero works at any duty because the wave is centred on its mean,
        // not on its two levels. At a duty of 0.1 the high level must lie nine times as far from
        // zero as the low one.
        const auto high = std::count_if(samples.begin(), samples.end(), [](float s) { return s > 0.0f; });
        EXPECT_NEAR(static_cast<double>(high) / kSampleRate, duty, 0.01) << duty;
        double sum = 0.0;
        for (float sample : samples) sum += sample;
        EXPECT_NEAR(sum / kSampleRate, 0.0, 0.005) << duty << ": no DC offset";
        EXPECT_LE(test::Peak(samples), 1.05f) << duty;
    }
}

TEST(Oscillator, NoiseIsTheSameForTheSameSeedAndHeldAtItsRate) {
    Oscillator a(Wave::Noise, 0.5f, 7);
    Oscillator b(Wave::Noise, 0.5f, 7);
    Oscillator c(Wave::Noise, 0.5f, 8);
    const std::vector<float> first = Generate(a, 0.0, 1000);
    // Exact equality is meant: the same seed must repeat the same samples bit for bit.
    EXPECT_EQ(first, Generate(b, 0.0, 1000));
    EXPECT_NE(first, Generate(c, 0.0, 1000));
    EXPECT_LE(test::Peak(first), 1.0f);

    Oscillator held(Wave::Noise, 0.5f, 7);
    const std::vector<float> samples = Generate(held, 1000.0, kSampleRate);
    int changes = 0;
    // Each comparison adds 0 or 1. At 1000 Hz a value is held for about 48 samples, so one second
    // has about 1000 changes.
    for (std::size_t i = 1; i < samples.size(); ++i) changes += samples[i] != samples[i - 1];
    EXPECT_NEAR(changes, 1000, 2) << "a new value 1000 times a second";
}

TEST(Oscillator, SweepsGlideFromStartToTargetAndHold) {
    const SweepDef exponential{.to = 400.0f, .time = 1.0f};
    EXPECT_DOUBLE_EQ(SweptHertz(100.0, exponential, 0.0), 100.0);
    // Exponential means equal ratios in equal times: 100 × (400 / 100)^0.5 = 200, where the linear
    // curve below gives 100 + 300 × 0.5 = 250.
    EXPECT_NEAR(SweptHertz(100.0, exponential, 0.5), 200.0, 1e-9) << "half way is the geometric middle";
    EXPECT_NEAR(SweptHertz(100.0, exponential, 1.0), 400.0, 1e-9);
    EXPECT_NEAR(SweptHertz(100.0, exponential, 3.0), 400.0, 1e-9);
    const SweepDef linear{.to = 400.0f, .time = 1.0f, .curve = SweepCurve::Linear};
    EXPECT_NEAR(SweptHertz(100.0, linear, 0.5), 250.0, 1e-9);
    EXPECT_DOUBLE_EQ(SweptHertz(100.0, SweepDef{}, 0.5), 100.0) << "no sweep";
}

}  // namespace
}  // namespace engine
