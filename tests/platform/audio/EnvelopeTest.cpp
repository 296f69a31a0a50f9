/*
 * Checks the level of an attack, decay, sustain and release envelope at given times, both for a
 * note held long enough and for one released early.
 */
#include "platform/audio/Envelope.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct LevelCase {
    double seconds;
    double releaseAt;
    float level;
};

TEST(Envelope, AttackDecaySustainRelease) {
    const EnvelopeDef envelope{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
    // At 0.2 s half the decay from 1 to 0.5 is done, giving 0.75. At 1.2 s half of the 0.4 s
    // release has passed, so 0.5 has fallen to 0.25.
    const LevelCase cases[] = {
        {-0.01, 1.0, 0.0f},
        {0.0, 1.0, 0.0f},
        {0.05, 1.0, 0.5f},
        {0.1, 1.0, 1.0f},
        {0.2, 1.0, 0.75f},
        {0.3, 1.0, 0.5f},
        {0.9, 1.0, 0.5f},
        {1.2, 1.0, 0.25f},
        {1.4, 1.0, 0.0f},
        {5.0, 1.0, 0.0f},
        // Released during the attack: the release starts from the level reached.
        {0.05, 0.05, 0.5f},
        {0.25, 0.05, 0.25f},
        {0.45, 0.05, 0.0f},
    };
    for (const LevelCase& c : cases) {
        EXPECT_NEAR(EnvelopeLevel(envelope, c.seconds, c.releaseAt), c.level, 1e-5f)
            << "at " << c.seconds << " s, released at " << c.releaseAt << " s";
    }
}

TEST(Envelope, ZeroLengthStagesJumpInsteadOfDividingByZero) {
    const EnvelopeDef instant{.attack = 0.0f, .decay = 0.0f, .sustain = 0.3f, .release = 0.0f};
    EXPECT_FLOAT_EQ(EnvelopeLevel(instant, 0.0, 1.0), 0.3f);
    EXPECT_FLOAT_EQ(EnvelopeLevel(instant, 0.5, 1.0), 0.3f);
    // The moment of release already belongs to the release stage.
    EXPECT_FLOAT_EQ(EnvelopeLevel(instant, 1.0, 1.0), 0.0f);
}

}  // namespace
}  // namespace engine
