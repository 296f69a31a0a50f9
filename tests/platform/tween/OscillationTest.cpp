/*
 * Checks shakes and punches on two levels: first the pure functions in Oscillation, which turn a
 * normalised time from 0 to 1 into an offset, then the same motions played by the tween service on
 * a transform. In both, the motion has to come to nothing at the end, so that the object is back
 * on its start value. The last part compares whole shake paths from separate engines to show that
 * the seed decides them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "platform/tween/Oscillation.h"

namespace {

using engine::Ease;
using engine::Oscillation;
using engine::Vector3;

TEST(OscillationTest, ShakeStaysWithinItsStrengthOnItsAxesAndEndsAtZero) {
    const Vector3 strength{3.0f, 0.0f, 3.0f};
    EXPECT_EQ(Oscillation::Shake(strength, 0.7f, 50.0f, 90.0f, true, 42, 0.0f), Vector3{});
    EXPECT_EQ(Oscillation::Shake(strength, 0.7f, 50.0f, 90.0f, true, 42, 1.0f), Vector3{});
    float largest = 0.0f;
    for (int i = 1; i < 100; ++i) {
        const Vector3 o = Oscillation::Shake(strength, 0.7f, 50.0f, 90.0f, true, 42, i / 100.0f);
        EXPECT_EQ(o.y, 0.0f);
        // The small margin is for float rounding; the limit is the strength of 3 itself.
        EXPECT_LE(std::abs(o.x), 3.0f + 1e-5f);
        EXPECT_LE(std::abs(o.z), 3.0f + 1e-5f);
        largest = std::max(largest, std::max(std::abs(o.x), std::abs(o.z)));
    }
    EXPECT_GT(largest, 0.5f);
    // Fading out: the last stretch moves less than the first.
    const Vector3 early = Oscillation::Shake(strength, 0.7f, 50.0f, 90.0f, true, 42, 1.0f / 35.0f);
    // A shake of 0.7 s at 50 per second has 35 segments, so 1/35 and 34/35 are the first and last
    // joints between them.
    const Vector3 late = Oscillation::Shake(strength, 0.7f, 50.0f, 90.0f, true, 42, 34.0f / 35.0f);
    EXPECT_GT(early.Magnitude(), late.Magnitude());
}

TEST(OscillationTest, ShakeChangesDirectionVibratoTimesPerSecond) {
    EXPECT_EQ(Oscillation::Segments(0.7f, 50.0f), 35);
    EXPECT_EQ(Oscillation::Segments(0.5f, 10.0f), 5);
    // 0.1 s at 1 per second gives 0.1 segments, which the minimum raises to 2.
    EXPECT_EQ(Oscillation::Segments(0.1f, 1.0f), 2);  // at least out and back
}

TEST(OscillationTest, PunchGoesTowardsThePunchFirstAndSettles) {
    const Vector3 punch{1.2f, 1.2f, 1.0f};
    EXPECT_EQ(Oscillation::Punch(punch, 0.5f, 10.0f, 10.0f, 0.0f), Vector3{});
    EXPECT_EQ(Oscillation::Punch(punch, 0.5f, 10.0f, 10.0f, 1.0f), Vector3{});
    // 0.5 s at 10 per second makes 5 segments, so waypoints lie 0.2 apart in normalised time.
    const Vector3 first = Oscillation::Punch(punch, 0.5f, 10.0f, 10.0f, 0.2f);  // the first waypoint
    EXPECT_FLOAT_EQ(first.x, 1.2f);
    const Vector3 back = Oscillation::Punch(punch, 0.5f, 10.0f, 10.0f, 0.4f);  // elasticity 10 is taken as 1
    EXPECT_FLOAT_EQ(back.x, -1.2f * 0.75f);
    const Vector3 stiff = Oscillation::Punch(punch, 0.5f, 10.0f, 0.0f, 0.4f);
    EXPECT_FLOAT_EQ(stiff.x, 0.0f);  // no overshoot past the start
}

class ShakeAndPunchTest : public TweenFixture {};

TEST_F(ShakeAndPunchTest, ACameraShakeJittersAndEndsOnItsStartAngles) {
    t.SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
    engine::Tween shake = tweens.ShakeRotation(
        t, {.strength = {3.0f, 0.0f, 3.0f}, .vibrato = 50.0f, .randomness = 90.0f, .fadeOut = true},
        {.duration = 0.7f, .ease = Ease::Linear, .id = 1, .autoKill = false, .paused = true});
    // The second round shows that the kept tween finds its start angles again and no drift is left
    // from the first.
    for (int round = 0; round < 2; ++round) {
        shake.Restart();
        bool moved = false;
        for (int i = 0; i < 10; ++i) {
            e.Frame(0.05f);
            const Vector3 a = t.LocalEulerAngles();
            moved = moved || std::abs(a.x) > 0.1f || std::abs(a.z - 10.0f) > 0.1f;
            EXPECT_EQ(a.y, 0.0f);
        }
        EXPECT_TRUE(moved);
        // The two loops together cover 1 s, well past the 0.7 s duration.
        for (int i = 0; i < 10; ++i) e.Frame(0.05f);
        EXPECT_EQ(t.LocalEulerAngles(), (Vector3{0.0f, 0.0f, 10.0f})) << round;
        EXPECT_TRUE(shake.IsComplete());
    }
}

TEST_F(ShakeAndPunchTest, APunchOvershootsAndEndsOnItsStartScale) {
    t.SetLocalScale({1.2f, 1.2f, 1.0f});
    bool done = false;
    tweens.PunchScale(t, {.punch = {1.2f, 1.2f, 1.0f}, .vibrato = 10.0f, .elasticity = 10.0f},
                      {.duration = 0.5f, .onComplete = [&] { done = true; }});
    float largest = 0.0f;
    float smallest = 10.0f;
    // Frames of 1/64 s sample the swing finely enough to catch its peaks; 20 of them cover 0.3125
    // s of the 0.5 s.
    for (int i = 0; i < 20 && !done; ++i) {
        e.Frame(1.0f / 64.0f);
        largest = std::max(largest, t.LocalScale().x);
        smallest = std::min(smallest, t.LocalScale().x);
    }
    Run(0.5f);
    EXPECT_TRUE(done);
    // Start 1.2 plus a full punch of 1.2 would be 2.4, so 1.8 asks for more than half of it.
    EXPECT_GT(largest, 1.8f);
    EXPECT_LT(smallest, 1.2f);
    EXPECT_EQ(t.LocalScale(), (Vector3{1.2f, 1.2f, 1.0f}));
}

}  // namespace

namespace {

// The same seed shakes the same way, run after run; another seed shakes another way.
std::vector<engine::Vector3> ShakePath(std::uint64_t seed) {
    engine::Engine e;
    // The last argument seeds the service; each call builds a new engine, so nothing but the seed
    // differs between two paths.
    auto& tweens = e.AddService<engine::TweenService>(e.GetTime(), seed);
    engine::Transform& t = e.GetScenes().Persistent().CreateObject("camera")->transform();
    tweens.ShakeRotation(t, {.strength = {3.0f, 0.0f, 3.0f}, .vibrato = 50.0f}, {.duration = 0.7f});
    std::vector<engine::Vector3> path;
    for (int i = 0; i < 10; ++i) {
        e.Frame(0.05f);
        path.push_back(t.LocalEulerAngles());
    }
    return path;
}

TEST(ShakeDeterminismTest, ASeedGivesOneShake) {
    EXPECT_EQ(ShakePath(11), ShakePath(11));
    EXPECT_NE(ShakePath(11), ShakePath(12));
}

}  // namespace
