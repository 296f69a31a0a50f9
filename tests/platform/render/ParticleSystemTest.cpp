/*
 * Checks the emission and lifetime rules of a particle system by counting particles, without
 * drawing a frame. Make puts a system on an object of a bare engine, and Run then advances it in
 * fixed steps through Simulate, so the tests decide exactly how much time passes. Bursts, rate,
 * looping and the pool limit are covered by a table of cases; the other tests follow the life of
 * one system through playing, stopping, clearing, hiding and prewarming.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace {

using engine::ParticleBurst;
using engine::ParticleSystem;
using engine::ParticleSystemDef;

constexpr float kStep = 1.0f / 60.0f;

// One particle system on an object of a bare engine; the test advances it by hand.
class ParticleSystemTest : public testing::Test {
protected:
    // Owns the object and its particle system, so the pointers returned by Make last as long as
    // the fixture.
    engine::Engine e;

    ParticleSystem* Make(ParticleSystemDef def) {
        // The fixed seed makes random draws repeat from run to run; it replaces whatever seed the
        // caller's def held.
        def.seed = 7;
        return e.CreateObject("Particles")->AddComponent<ParticleSystem>(def);
    }
    static void Run(ParticleSystem* ps, float seconds) {
        // The small margin absorbs rounding in the summed time: 0.1 s is six steps, and without it
        // a sum just below 0.1 would add a seventh.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kStep) ps->Simulate(kStep, kStep);
    }
};

// One emission set-up, how long to run it, and how many particles should exist afterwards.
struct EmissionCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must differ
    // between cases.
    const char* name;
    std::vector<ParticleBurst> bursts;
    float rate;
    bool looping;
    float seconds;
    int expected;
};

// The base is already a testing::Test, so only the parameter interface is mixed in; TestWithParam
// would bring in a second Test base.
class ParticleEmissionTest : public ParticleSystemTest, public testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmissionTest, EmitsTheBurstsAndTheRate) {
    ParticleSystemDef def;
    def.duration = 1.0f;
    def.bursts = GetParam().bursts;
    def.rateOverTime = GetParam().rate;
    def.looping = GetParam().looping;
    def.startLifetime = 100.0f;  // nobody dies during the count
    // Above the count of every case but the last, which asks for 5000 to reach this limit.
    def.maxParticles = 1000;
    ParticleSystem* ps = Make(def);
    Run(ps, GetParam().seconds);
    EXPECT_EQ(ps->ParticleCount(), GetParam().expected);
}

// Looping for 2.5 s with a one-second cycle fires the burst at 0, 1 and 2 s, hence 30. A burst
// placed exactly at the cycle's end still counts, and without looping neither bursts nor rate go
// on past one second.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleEmissionTest,
                         testing::Values(EmissionCase{"BurstAtStart", {{0.0f, 30}}, 0.0f, false, 0.1f, 30},
                                         EmissionCase{
                                             "LaterBurstNotYet", {{0.0f, 10}, {0.5f, 5}}, 0.0f, false, 0.4f, 10},
                                         EmissionCase{"LaterBurstDone", {{0.0f, 10}, {0.5f, 5}}, 0.0f, false, 0.6f, 15},
                                         EmissionCase{"BurstAtTheVeryEnd", {{1.0f, 4}}, 0.0f, false, 1.0f, 4},
                                         EmissionCase{"OnceWithoutLooping", {{0.0f, 10}}, 0.0f, false, 3.5f, 10},
                                         EmissionCase{"EveryCycleWhenLooping", {{0.0f, 10}}, 0.0f, true, 2.5f, 30},
                                         EmissionCase{"RateOverOneSecond", {}, 50.0f, false, 1.0f, 50},
                                         EmissionCase{"RateStopsAtTheEnd", {}, 50.0f, false, 2.0f, 50},
                                         EmissionCase{"RateGoesOnWhenLooping", {}, 20.0f, true, 2.0f, 40},
                                         EmissionCase{"PoolIsTheLimit", {{0.0f, 5000}}, 0.0f, false, 0.1f, 1000}),
                         [](const testing::TestParamInfo<EmissionCase>& info) { return info.param.name; });

TEST_F(ParticleSystemTest, ParticlesExpireAfterTheirLifetimeAndThenTheSystemIsDead) {
    ParticleSystemDef def;
    def.bursts = {{0.0f, 10}};
    def.startLifetime = 0.5f;
    // Shorter than the lifetime, which leaves a span from 0.2 to 0.5 s where the system no longer
    // plays but is still alive.
    def.duration = 0.2f;
    ParticleSystem* ps = Make(def);
    Run(ps, 0.4f);
    EXPECT_EQ(ps->ParticleCount(), 10);
    EXPECT_FALSE(ps->IsPlaying());  // the cycle is over...
    EXPECT_TRUE(ps->IsAlive());     // ...but its particles still fly
    Run(ps, 0.2f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, LifetimesDrawnFromARangeEndInsideIt) {
    ParticleSystemDef def;
    def.bursts = {{0.0f, 200}};
    def.startLifetime = {0.5f, 1.0f};
    ParticleSystem* ps = Make(def);
    // 0.45 s is below the shortest lifetime, so nobody may be gone yet. The later checks fall at
    // 0.75 s, amid the range, and at 1.05 s, past its upper end.
    Run(ps, 0.45f);
    EXPECT_EQ(ps->ParticleCount(), 200);
    Run(ps, 0.3f);
    EXPECT_GT(ps->ParticleCount(), 0);
    EXPECT_LT(ps->ParticleCount(), 200);
    Run(ps, 0.3f);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ClearRemovesEveryParticleAndStopEndsOnlyTheEmission) {
    ParticleSystemDef def;
    def.looping = true;
    def.rateOverTime = 100.0f;
    def.startLifetime = 5.0f;
    ParticleSystem* ps = Make(def);
    Run(ps, 0.5f);
    const int before = ps->ParticleCount();
    // 100 per second for half a second; one particle of slack allows for rounding in the
    // accumulated rate.
    EXPECT_NEAR(before, 50, 1);
    ps->Stop();
    Run(ps, 0.5f);
    // The five-second lifetime rules out deaths here, so an unchanged count shows that emission
    // has ended.
    EXPECT_EQ(ps->ParticleCount(), before);
    EXPECT_TRUE(ps->IsAlive());
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, PlayingAgainWhilePlayingFiresTheBurstAnew) {
    ParticleSystemDef def;
    def.bursts = {{0.0f, 10}};
    def.duration = 2.0f;
    def.startLifetime = 5.0f;
    ParticleSystem* ps = Make(def);
    Run(ps, 0.5f);
    ASSERT_TRUE(ps->IsPlaying());
    // Play restarts the cycle without removing particles: the ten old ones, well within their five
    // seconds, join ten new ones. The cycle time near zero confirms the restart.
    ps->Play();
    Run(ps, kStep);
    EXPECT_EQ(ps->ParticleCount(), 20);
    EXPECT_LT(ps->CycleTime(), 0.1f);
}

TEST_F(ParticleSystemTest, HidingClearsAndShowingPlaysAgain) {
    ParticleSystemDef def;
    def.bursts = {{0.0f, 10}};
    def.startLifetime = 5.0f;
    ParticleSystem* ps = Make(def);
    Run(ps, 0.1f);
    ps->gameObject().SetActive(false);
    // No step runs in between: deactivating the object removes the particles at once.
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    ps->gameObject().SetActive(true);
    Run(ps, 0.1f);
    // Ten and not twenty, as the earlier burst did not survive the hiding.
    EXPECT_EQ(ps->ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, WithoutPlayOnEnableNothingHappensUntilPlay) {
    ParticleSystemDef def;
    def.playOnEnable = false;
    def.bursts = {{0.0f, 3}};
    ParticleSystem* ps = Make(def);
    Run(ps, 0.5f);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    // A single step is enough for a burst at time 0.
    Run(ps, kStep);
    EXPECT_EQ(ps->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, PrewarmStartsAFullLoop) {
    ParticleSystemDef def;
    def.looping = true;
    def.prewarm = true;
    def.rateOverTime = 30.0f;
    def.duration = 2.0f;
    def.startLifetime = 10.0f;
    ParticleSystem* ps = Make(def);
    // Read before any step: one full cycle of 2 s at 30 per second is already there, and the
    // ten-second lifetime means none of it has expired.
    EXPECT_NEAR(ps->ParticleCount(), 60, 1);
}

}  // namespace
