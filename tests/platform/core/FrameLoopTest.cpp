/*
 * Runs whole frames by hand and checks what time and placement come out of them. A counting
 * behaviour sits in a freshly loaded scene, so its number of fixed steps shows how much scaled
 * time the frames simulated. The other tests read the engine's time directly, or check parent and
 * child transforms in the persistent scene, which needs no load.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

class FixedCounter : public engine::Behaviour {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

struct Case {
    float timeScale;
    int frames;
    int expectedSteps;
};

class FixedStepTest : public ::testing::TestWithParam<Case> {};

TEST_P(FixedStepTest, StepsFollowScaledTime) {
    engine::Engine e;
    e.GetScenes().Register(0, "s", [](engine::Scene& s) { s.CreateObject("o")->AddComponent<FixedCounter>(); });
    ASSERT_TRUE(e.GetScenes().LoadAsync(0));
    // The load completes at the end of the first frame and the new object joins the second. Both
    // last zero seconds, so no step is owed when the timed frames begin.
    e.Frame(0);
    e.Frame(0);
    auto* counter = e.GetScenes().Active()->Find("o")->GetComponent<FixedCounter>();
    e.GetTime().SetTimeScale(GetParam().timeScale);
    for (int i = 0; i < GetParam().frames; ++i) e.Frame(1.0f / 60);
    EXPECT_EQ(counter->steps, GetParam().expectedSteps);
}

// At 1/60 s per frame and 0.02 s per step: one second is 50 steps at scale 1, 25 at 0.5, none at 0.
INSTANTIATE_TEST_SUITE_P(TimeScales, FixedStepTest,
                         ::testing::Values(Case{1.0f, 60, 50}, Case{0.5f, 60, 25}, Case{0.0f, 60, 0}));

TEST(FrameLoopTest, ALongFrameSimulatesAtMostTheMaximumDelta) {
    engine::Engine e;
    e.GetScenes().Register(0, "s", [](engine::Scene& s) { s.CreateObject("o")->AddComponent<FixedCounter>(); });
    ASSERT_TRUE(e.GetScenes().LoadAsync(0));
    e.Frame(0);
    e.Frame(0);
    auto* counter = e.GetScenes().Active()->Find("o")->GetComponent<FixedCounter>();
    // Of these 5 s only 1/3 s is simulated: 0.333 / 0.02 = 16.67, which leaves 16 whole steps
    // instead of 250.
    e.Frame(5.0f);
    EXPECT_EQ(counter->steps, 16);  // 1/3 s of 0.02 s steps
}

TEST(FrameLoopTest, TimeAdvancesScaledAndUnscaled) {
    engine::Engine e;
    e.GetTime().SetTimeScale(0.5f);
    for (int i = 0; i < 10; ++i) e.Frame(0.1f);
    EXPECT_NEAR(e.GetTime().unscaledTime, 1.0, 1e-6);
    EXPECT_NEAR(e.GetTime().time, 0.5, 1e-6);
    EXPECT_EQ(e.GetTime().frameCount, 10);
    // A negative scale is stored as 0, so scaled time can stand still but not run backwards.
    e.GetTime().SetTimeScale(-3.0f);
    EXPECT_EQ(e.GetTime().TimeScale(), 0.0f);
}

TEST(TransformTest, WorldAndLocalFollowTheParent) {
    engine::Engine e;
    engine::Scene& s = e.GetScenes().Persistent();
    engine::GameObject* parent = s.CreateObject("parent");
    engine::GameObject* child = s.CreateObject("child", &parent->transform());
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then translation: (1, 0) grows to (2, 0), turns to (0, 2)
    // and lands at (10, 2).
    const engine::Vector3 p = child->transform().Position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    child->transform().SetPosition({0, 0, 0});
    // The same path backwards: (0, 0) less (10, 0) is (-10, 0), turned back by 90 degrees it is
    // (0, 10), and halved (0, 5).
    const engine::Vector3 local = child->transform().LocalPosition();
    EXPECT_NEAR(local.x, 0, 1e-5);
    EXPECT_NEAR(local.y, 5, 1e-5);
    // Re-parenting keeps the world placement.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().Position().x, 0, 1e-5);
    EXPECT_NEAR(child->transform().EulerAngles().z, 90, 1e-5);
    EXPECT_EQ(s.Find("child"), child);
    EXPECT_EQ(parent->transform().ChildCount(), 0);
}

}  // namespace
