/*
 * Runs two copies of one Voice over the same stretch, one through Mix and one through Skip, and
 * compares where they end up. ExpectSkipLikeMix makes the comparison. One test gives it chosen
 * positions and steps where rounding, a loop or the clip's end could part the two, the other 400
 * seeded random runs.
 */
#include "platform/audio/Voice.h"

#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestSignals.h"

namespace engine {
namespace {

// ExpectSkipLikeMix does not read clipFrames; the caller builds the clip from it, or passes a clip
// of that length.
struct SkipCase {
    const char* what;
    double position;
    float pitch;
    float groupPitch;
    int frames;
    int clipFrames;
    bool loop;
};

// A mix nobody hears only moves its voices on (Skip); it must leave every voice on the very
// double, gain and end a rendered mix (Mix) leaves it on, or a replay's sounds end on other frames.
void ExpectSkipLikeMix(const SkipCase& c, const AudioClip& clip) {
    Voice mixed;
    mixed.clip = &clip;
    mixed.position = c.position;
    mixed.pitch = c.pitch;
    mixed.loop = c.loop;
    mixed.gain = Smoother(0.0f, 300);
    mixed.gain.SetTarget(0.8f);  // a ramp that ends inside the run
    // Copied once the gain ramp is set and before Mix runs, so both voices start from the same
    // state.
    Voice skipped = mixed;
    std::vector<float> bus(static_cast<std::size_t>(c.frames) * 2, 0.0f);
    // Mix takes the group's pitch frame by frame and Skip takes one number, so the curve is
    // constant to make the two comparable.
    const std::vector<float> curve(static_cast<std::size_t>(c.frames), c.groupPitch);
    mixed.Mix(bus.data(), curve.data(), c.frames, 0.01f);
    skipped.Skip(c.groupPitch, c.frames, 0.01f);
    EXPECT_EQ(skipped.Active(), mixed.Active()) << c.what;
    // Two voices that have both ended need no equal position or gain; that they agree on having
    // ended was checked above.
    if (!mixed.Active()) return;
    EXPECT_EQ(skipped.position, mixed.position) << c.what;  // exactly, not nearly
    EXPECT_EQ(skipped.gain.Current(), mixed.gain.Current()) << c.what;
}

TEST(VoiceSkip, LandsOnTheDoubleAMixLandsOn) {
    // Some cases in numbers: 744 + 256 steps of 1 is exactly the clip's 1000 frames. 131071.9
    // passes 2^17 on its first step, where the spacing of doubles grows. Near 3.0 that spacing is
    // 2^-51, so a step of 1.5 × 2^-51 is a tie that rounds to even and moves the position by two
    // spacings; multiplying the step by the frame count would land elsewhere.
    const SkipCase cases[] = {
        {"whole steps from the start", 0.0, 1.0f, 1.0f, 1024, 200000, false},
        {"an inexact step from the start, across many binades", 0.0, 0.97f, 0.73f, 1024, 200000, false},
        {"an arbitrary position and step", 12345.678912345, 1.37f, 0.999f, 800, 200000, false},
        {"across a binade's end", 131071.9, 0.9731f, 1.0f, 1024, 200000, false},
        {"the clip ends inside the run", 900.3, 0.97f, 0.73f, 256, 1000, false},
        {"the clip ends exactly on a frame", 744.0, 1.0f, 1.0f, 256, 1000, false},
        {"a loop wraps inside the run", 650.123, 1.37f, 0.73f, 1024, 700, true},
        {"a loop shorter than the run wraps many times", 3.5, 1.37f, 0.73f, 1024, 97, true},
        {"a step halfway between two doubles", 3.0, 0x1.8p-51f, 1.0f, 256, 1000, false},
        {"a step too small to move the position", 1000.0, 1e-20f, 1.0f, 256, 2000, false},
    };
    for (const SkipCase& c : cases) {
        const AudioClip clip = AudioClip::Silence("clip", 1, c.clipFrames);
        ExpectSkipLikeMix(c, clip);
    }
    // A sounding clip moves as a silent one does.
    const AudioClip sounding = test::ConstantClip(0.5f, 1000);
    // 800 steps of about 0.708 from 10.25 end near 577, well inside the 1000 frames, so position
    // and gain do get compared.
    ExpectSkipLikeMix({"a sounding clip", 10.25, 0.97f, 0.73f, 800, 1000, false}, sounding);
}

TEST(VoiceSkip, RandomRunsLandWhereAMixLands) {
    std::mt19937 random(27);
    std::uniform_real_distribution<float> pitch(0.3f, 2.5f);
    std::uniform_int_distribution<int> frames(1, 1024);
    std::uniform_int_distribution<int> length(50, 300000);
    for (int i = 0; i < 400; ++i) {
        // Drawn first because the start position is drawn from within this length. The braces of
        // SkipCase evaluate left to right, which keeps the order of the draws fixed.
        const int clipFrames = length(random);
        SkipCase c{"random", std::uniform_real_distribution<double>(0.0, clipFrames)(random), pitch(random),
                   i % 3 == 0 ? 1.0f : pitch(random), frames(random), clipFrames, i % 4 == 0};
        const AudioClip clip = AudioClip::Silence("clip", 1, c.clipFrames);
        SCOPED_TRACE(testing::Message() << "case " << i << ": position " << c.position << ", pitch " << c.pitch
                                        << " x " << c.groupPitch << ", " << c.frames << " frames of " << clipFrames);
        ExpectSkipLikeMix(c, clip);
    }
}

}  // namespace
}  // namespace engine
