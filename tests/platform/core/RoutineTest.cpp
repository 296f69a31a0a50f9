/*
 * Checks when routines resume and what ends them early. The routines append numbers to a shared
 * vector at each stage, so its content shows how far one has come. The fixture hosts them on an
 * object in the persistent scene and advances time in equal frames, and a routine count of zero
 * shows that nothing is left waiting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

class Host : public engine::Behaviour {};

const engine::WaitForSeconds kTwoSeconds{2.0f};

// Takes the vector by reference across its waits, so the vector must outlive the routine; the
// fixture's member does.
engine::Routine WaitTwice(std::vector<int>& marks) {
    marks.push_back(1);
    co_await kTwoSeconds;
    marks.push_back(2);
    co_await engine::WaitForSecondsRealtime{1.0f};
    marks.push_back(3);
}

engine::Routine Inner(std::vector<int>& marks) {
    marks.push_back(10);
    co_await engine::NextFrame{};
    marks.push_back(11);
}

engine::Routine Outer(std::vector<int>& marks) {
    co_await Inner(marks);
    marks.push_back(12);
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = e.GetScenes().Persistent().CreateObject("host");
        host = object->AddComponent<Host>();
    }
    void Run(float seconds, float frame = 0.1f) {
        // Rounds instead of truncating, since a float quotient can fall just below a whole number
        // and would then lose a frame.
        const int n = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < n; ++i) e.Frame(frame);
    }
    engine::Engine e;
    engine::GameObject* object = nullptr;
    Host* host = nullptr;
    std::vector<int> marks;
};

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenWaitsScaledThenRealTime) {
    host->StartRoutine(WaitTwice(marks));
    EXPECT_EQ(marks, std::vector<int>{1});
    Run(1.9f);
    EXPECT_EQ(marks, std::vector<int>{1});
    // The 19 frames before this make 1.9 s, short of the 2 s wait; this twentieth frame completes
    // it.
    Run(0.1f);
    EXPECT_EQ(marks, (std::vector<int>{1, 2}));
    e.GetTime().SetTimeScale(0.0f);  // real-time waits go on while the game is paused
    Run(1.0f);
    EXPECT_EQ(marks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(e.GetRoutines().Count(), 0);
}

TEST_F(RoutineTest, AScaledWaitStandsStillAtTimeScaleZero) {
    host->StartRoutine(WaitTwice(marks));
    e.GetTime().SetTimeScale(0.0f);
    Run(10.0f);
    // 100 frames pass, but at scale 0 none of them counts towards the 2 s wait.
    EXPECT_EQ(marks, std::vector<int>{1});
    e.GetTime().SetTimeScale(1.0f);
    Run(2.0f);
    EXPECT_EQ(marks, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, StopAndDeactivationEndRoutines) {
    const engine::RoutineId id = host->StartRoutine(WaitTwice(marks));
    host->StopRoutine(id);
    Run(3.0f);
    EXPECT_EQ(marks, std::vector<int>{1});

    marks.clear();
    host->StartRoutine(WaitTwice(marks));
    host->StopAllRoutines();
    Run(3.0f);
    EXPECT_EQ(marks, std::vector<int>{1});

    marks.clear();
    host->StartRoutine(WaitTwice(marks));
    object->SetActive(false);
    // Switching the object back on does not revive the routine: it was ended, not paused.
    object->SetActive(true);
    Run(3.0f);
    EXPECT_EQ(marks, std::vector<int>{1});
    EXPECT_EQ(e.GetRoutines().Count(), 0);
}

TEST_F(RoutineTest, DestroyingTheHostEndsItsRoutines) {
    host->StartRoutine(WaitTwice(marks));
    e.Destroy(object);
    Run(3.0f);
    EXPECT_EQ(marks, std::vector<int>{1});
    EXPECT_EQ(e.GetRoutines().Count(), 0);
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsInsideItsCaller) {
    host->StartRoutine(Outer(marks));
    EXPECT_EQ(marks, std::vector<int>{10});
    e.Frame(0.1f);
    // One frame resumes the inner routine, finishes it and carries on in the outer one, so 11 and
    // 12 arrive together.
    EXPECT_EQ(marks, (std::vector<int>{10, 11, 12}));
}

TEST_F(RoutineTest, ARoutineThatStopsItsOwnHostEndsSafely) {
    auto selfStop = [](Host& h, std::vector<int>& m) -> engine::Routine {
        co_await engine::NextFrame{};
        // Stopping does not cut off the code that is running: 1 is still pushed, and the routine
        // ends at its next wait, so 2 never is.
        h.StopAllRoutines();
        m.push_back(1);
        co_await engine::NextFrame{};
        m.push_back(2);
    };
    host->StartRoutine(selfStop(*host, marks));
    Run(0.5f);
    EXPECT_EQ(marks, std::vector<int>{1});
}

}  // namespace
