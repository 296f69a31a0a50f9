/*
 * Plays whole scene transitions in steps of 0.01 s and checks where the curtain stands, when the
 * next scene is built and who receives input meanwhile. Scene 0 instantiates the transition
 * object, which is then reached through its static pointer, and a listener collects the target of
 * each "transition" event. The remaining tests cover a failed load, the object's survival across
 * scenes and the routines it hosts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/ResetGameStatics.h"
#include "content/TransicionTemplate.h"
#include "core/TransicionEscenas.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIInputHandler.h"

namespace {

constexpr float kFrame = 0.01f;

// An endless routine that counts once per frame, so a number that stops growing means the routine
// has stopped.
class Counter : public engine::Behaviour {
public:
    int ticks = 0;
    engine::Routine Tick() {
        for (;;) {
            co_await engine::NextFrame{};
            ++ticks;
        }
    }
};

class TransicionEscenasTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::ResetGameStatics();
        content::RegisterTransicionTemplate(engine);
        // The input object belongs to scene 0, so the tests read this pointer only while that
        // scene is still loaded.
        engine.GetScenes().Register(0, "Leaving", [this](engine::Scene& scene) {
            input = scene.CreateObject("EventSystem")->AddComponent<engine::UIInputHandler>();
            engine.Instantiate("TransicionEscenas");
        });
        engine.GetScenes().Register(1, "Next", [this](engine::Scene& scene) {
            ++nextBuilt;
            scene.CreateObject("EventSystem")->AddComponent<engine::UIInputHandler>();
        });
        engine.GetEvents().AddListener([this](std::string_view event, const nlohmann::json& line) {
            if (event == "transition") transitions.push_back(line["to"]);
        });
        ASSERT_TRUE(engine.GetScenes().LoadAsync(0));
        // The static pointer is read after this frame because the load is finished by the engine's
        // frame, not by the request.
        Run(kFrame);
        transicion = TransicionEscenas::transicionEscenas;
        ASSERT_NE(transicion, nullptr);
    }
    void TearDown() override { content::ResetGameStatics(); }

    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame count. 0.15 / 0.01 may come out just under 15 in
        // floating point, and plain truncation would then lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.Frame(kFrame);
    }
    float CurtainX() const { return transicion->_spriteTransicion->AnchoredPosition().x; }
    bool OverlayShown() const { return transicion->_canvas->ActiveSelf(); }

    engine::Engine engine;
    // Declared after the engine because its initialiser adds the service to it.
    engine::TweenService& tweens = engine.AddService<engine::TweenService>(engine.GetTime(), 1);
    engine::UIInputHandler* input = nullptr;
    TransicionEscenas* transicion = nullptr;
    int nextBuilt = 0;
    std::vector<int> transitions;
};

TEST_F(TransicionEscenasTest, SlidesInLoadsPausesSlidesOutAndHidesTheOverlay) {
    EXPECT_FALSE(OverlayShown());
    const float hidden = CurtainX();
    transicion->TransicionEntrada(1);
    EXPECT_EQ(transitions, std::vector<int>{1});
    EXPECT_TRUE(OverlayShown());
    EXPECT_FALSE(input->gameObject().ActiveSelf()) << "the leaving scene takes no more input";

    Run(0.15f);
    // The slide lasts 0.3 s, so at 0.15 s a linear one is at the midpoint; the tolerance of 15
    // allows for a small offset in timing.
    EXPECT_NEAR(CurtainX(), (hidden + TransicionEscenas::kCubierta) / 2, 15.0f) << "linear";
    EXPECT_EQ(nextBuilt, 0);
    Run(0.2f);  // arrived at 0.3 s, the load is under way and completes
    EXPECT_FLOAT_EQ(CurtainX(), TransicionEscenas::kCubierta);
    EXPECT_EQ(nextBuilt, 1);
    EXPECT_EQ(TransicionEscenas::transicionEscenas, transicion) << "kept across the load";

    Run(0.25f);  // the pause: still covering
    EXPECT_FLOAT_EQ(CurtainX(), TransicionEscenas::kCubierta);
    EXPECT_TRUE(OverlayShown());
    Run(0.45f);
    EXPECT_FALSE(OverlayShown());
    // After 1.05 s in all, the curtain is parked one full width to the negative side.
    EXPECT_FLOAT_EQ(CurtainX(), -transicion->_spriteTransicion->Width());
}

TEST_F(TransicionEscenasTest, AnUnknownSceneIsReportedAndTheLeavingSceneGetsItsInputBack) {
    // The error count outlives a single engine, so it is cleared first to make the expected 1
    // exact, and again at the end for later tests.
    engine::ResetReportedErrors();
    // Only scenes 0 and 1 are registered. The failure shows up once the slide in has ended at 0.3
    // s, hence the 0.35 s run before the checks.
    transicion->TransicionEntrada(7);
    Run(0.35f);
    EXPECT_EQ(engine::ReportedErrorCount(), 1);
    EXPECT_TRUE(input->gameObject().ActiveSelf());
    Run(0.7f);
    EXPECT_FALSE(OverlayShown());
    engine::ResetReportedErrors();
}

TEST_F(TransicionEscenasTest, TheStartUpMakesItOnceAndItOutlivesTheSceneThatMadeIt) {
    ASSERT_TRUE(engine.GetScenes().LoadAsync(1));
    Run(kFrame * 2);
    EXPECT_EQ(TransicionEscenas::transicionEscenas, transicion);
    EXPECT_EQ(&transicion->gameObject().GetScene(), &engine.GetScenes().Persistent());
}

TEST_F(TransicionEscenasTest, RoutinesHostedOnItOutliveTheSceneChange) {
    auto* counter = transicion->gameObject().AddComponent<Counter>();
    // The routine is Counter's, but StartRoutine is called on the transition object, which makes
    // that object the host whose StopAllRoutines ends it below.
    transicion->StartRoutine(counter->Tick());
    transicion->TransicionEntrada(1);
    // Longer than the 1.05 s in which a full transition finishes, so the count is sampled well
    // after the scene change.
    Run(1.5f);
    const int ticks = counter->ticks;
    Run(0.1f);
    EXPECT_GT(counter->ticks, ticks);
    transicion->StopAllRoutines();
    const int atStop = counter->ticks;
    Run(0.1f);
    EXPECT_EQ(counter->ticks, atStop);
}

}  // namespace
