/*
 * Checks the conversion between linear gain and decibels in both directions, with a floor below
 * which a sound counts as silent.
 */
#include "platform/audio/Decibels.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct DecibelCase {
    float linear;
    float decibels;
};

TEST(Decibels, LinearToDecibelsFollowsTwentyLogTen) {
    const DecibelCase cases[] = {
        {1.0f, 0.0f}, {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.0001f, -80.0f}, {2.0f, 6.0206f}, {0.001f, -60.0f},
    };
    for (const DecibelCase& c : cases) {
        EXPECT_NEAR(LinearToDecibels(c.linear), c.decibels, 1e-3f) << "gain " << c.linear;
    }
}

TEST(Decibels, GainsAtOrBelowTheFloorAreSilence) {
    // 0.00001 would be -100 dB, which is below the floor. Zero and negative gains have no finite
    // logarithm, and NaN fails every ordered comparison, so a plain "gain <= floor" test would let
    // it through.
    const float silent[] = {0.0f, -1.0f, 0.00001f, std::numeric_limits<float>::quiet_NaN(),
                            -std::numeric_limits<float>::infinity()};
    for (float gain : silent) EXPECT_EQ(LinearToDecibels(gain), kSilenceDecibels) << "gain " << gain;
}

TEST(Decibels, DecibelsToLinearInvertsTheMapping) {
    const DecibelCase cases[] = {{1.0f, 0.0f}, {0.5f, -6.0206f}, {0.1f, -20.0f}, {2.0f, 6.0206f}, {0.001f, -60.0f}};
    for (const DecibelCase& c : cases) {
        EXPECT_NEAR(DecibelsToLinear(c.decibels), c.linear, 1e-4f) << c.decibels << " dB";
    }
}

TEST(Decibels, TheFloorAndBelowMute) {
    EXPECT_EQ(DecibelsToLinear(kSilenceDecibels), 0.0f);
    // The bare formula would give 1e-10 here; muting has to yield exactly zero.
    EXPECT_EQ(DecibelsToLinear(-200.0f), 0.0f);
    EXPECT_EQ(DecibelsToLinear(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_GT(DecibelsToLinear(-79.9f), 0.0f);
}

}  // namespace
}  // namespace engine
