/*
 * Builds timelines out of tweens, pauses and callbacks, steps them in frames that are powers of
 * two and compares positions with values worked out by hand. The placement calls fix where a child
 * starts on the timeline; the frames then move the sequence's time along it, forwards or back, and
 * children and callbacks follow. Later tests cover who controls a child once it is appended and
 * which calls are refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/ErrorReport.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::TweenDef;
using engine::Vector3;

// Linear easing keeps the expected numbers plain: half the time is half the way.
TweenDef Linear(float duration) { return {.duration = duration, .ease = Ease::Linear}; }

class SequenceTest : public TweenFixture {};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalPlaceChildrenInSequenceTime) {
    std::vector<float> calls;
    Sequence s = tweens.CreateSequence();
    s.Append(tweens.LocalMoveX(t, 1.0f, Linear(1.0f)))            // 0 .. 1
        .Join(tweens.LocalMoveY(t, 2.0f, Linear(0.5f)))           // 0 .. 0.5
        .AppendInterval(0.5f)                                     // 1 .. 1.5
        .Insert(0.25f, tweens.LocalMoveZ(t, 3.0f, Linear(0.5f)))  // 0.25 .. 0.75
        .InsertCallback(1.25f, [&] { calls.push_back(1.25f); })
        .AppendCallback([&] { calls.push_back(1.5f); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);

    Run(0.25f);
    // At 0.25 x is a quarter of the way, y is halfway through its 0.5 s and z is only about to
    // start.
    EXPECT_EQ(t.LocalPosition(), (Vector3{0.25f, 1.0f, 0.0f}));
    Run(0.25f);
    // z has run 0.25 of its 0.5 s, so it stands at half of 3.
    EXPECT_EQ(t.LocalPosition(), (Vector3{0.5f, 2.0f, 1.5f}));
    Run(0.5f);
    EXPECT_EQ(t.LocalPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(calls.empty());
    Run(0.25f);
    EXPECT_EQ(calls, std::vector<float>{1.25f});
    Run(0.25f);
    EXPECT_EQ(calls, (std::vector<float>{1.25f, 1.5f}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ConsecutiveChildrenStartWhereThePreviousOneEnded) {
    // The slingshot's wobble: five turns, each from where the last one left the frame.
    Sequence wobble = tweens.CreateSequence({.id = 4, .autoKill = false, .paused = true});
    // Each start must be the angle the previous child reaches, not the angle at the moment of
    // building, or every child would start from 0.
    for (float angle : {-10.0f, 10.0f, -5.0f, 5.0f, 0.0f})
        wobble.Append(tweens.LocalRotate(t, {0.0f, 0.0f, angle}, Linear(0.125f), engine::RotateMode::Beyond360));
    EXPECT_FLOAT_EQ(wobble.Duration(), 0.625f);
    for (int round = 0; round < 2; ++round) {
        wobble.Restart();
        e.Frame(0.0625f);
        // Halfway through the first turn from 0 to -10; the second round has to give the same
        // figure after Restart.
        EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, -5.0f) << round;
        e.Frame(0.0625f);
        EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, -10.0f) << round;
        e.Frame(0.125f);
        EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, 10.0f) << round;
        Run(0.375f);
        EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, 0.0f) << round;
        EXPECT_TRUE(wobble.IsComplete());
    }
}

TEST_F(SequenceTest, RestartingLoopsFireTheirCallbacksEveryLoop) {
    // A blink: eyes shut at 0, open at 0.5, over and over.
    std::string eyes;
    // With no tweens inside, the last callback at 0.5 sets the length of a loop.
    Sequence blink = tweens.CreateSequence({.delay = 0.25f, .loops = engine::kEndlessLoopsMax});
    blink.InsertCallback(0.0f, [&] { eyes += 'S'; }).InsertCallback(0.5f, [&] { eyes += 'O'; });
    Run(0.125f);
    EXPECT_EQ(eyes, "");  // the delay
    Run(0.125f);
    EXPECT_EQ(eyes, "S");  // the delay is over: the sequence is at its time 0
    Run(0.25f);
    EXPECT_EQ(eyes, "S");
    Run(0.25f);
    EXPECT_EQ(eyes, "SOS");  // the end of one loop is the start of the next
    Run(1.0f);
    // Two more loops add "OS" each to "SOS".
    EXPECT_EQ(eyes, "SOSOSOS");
}

TEST_F(SequenceTest, YoyoPlaysTheContentBackAndNestedLoopsShapeTheirChild) {
    // A hop: up and down as a yo-yo inside, the whole sequence repeated.
    Sequence hop = tweens.CreateSequence({.loops = 2, .loopType = LoopType::Yoyo});
    // Two inner loops of 0.25 s fill 0.5 s, and the move along x follows from 0.5 to 1.
    hop.Append(tweens.LocalMoveY(t, 1.0f,
                                 {.duration = 0.25f, .ease = Ease::Linear, .loops = 2, .loopType = LoopType::Yoyo}))
        .Append(tweens.LocalMoveX(t, 4.0f, Linear(0.5f)));
    EXPECT_FLOAT_EQ(hop.Duration(), 1.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 1.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 4.0f);
    Run(0.25f);  // yo-yo: back through the content
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 2.0f);
    Run(0.5f);
    // After 1.75 s the second loop has played back to 0.25, the top of the hop.
    EXPECT_EQ(t.LocalPosition(), (Vector3{0.0f, 1.0f, 0.0f}));
    Run(0.25f);
    EXPECT_EQ(t.LocalPosition(), (Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(hop.IsActive());
}

TEST_F(SequenceTest, ChildDelaysShiftThemAndEndlessChildrenPlayOnce) {
    Sequence s = tweens.CreateSequence();
    // Endless loops would leave no end to append after, so inside a sequence the child counts as
    // one pass: 0.25 of delay plus 0.5, then 0.5 for the next child, gives 1.25.
    s.Append(tweens.LocalMoveX(t, 1.0f, {.duration = 0.5f, .delay = 0.25f, .ease = Ease::Linear, .loops = -1}))
        .Append(tweens.LocalMoveY(t, 1.0f, Linear(0.5f)));
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.5f);
    Run(0.5f);
    EXPECT_EQ(t.LocalPosition(), (Vector3{1.0f, 0.5f, 0.0f}));
}

TEST_F(SequenceTest, PlayBackwardsRewindAndCompleteDriveTheWholeTimeline) {
    std::vector<int> marks;
    Sequence s = tweens.CreateSequence({.autoKill = false});
    s.Append(tweens.LocalMoveX(t, 2.0f, Linear(0.5f)))
        .InsertCallback(0.25f, [&] { marks.push_back(1); })
        .Append(tweens.LocalMoveY(t, 2.0f, Linear(0.5f)));
    Run(0.75f);
    EXPECT_EQ(t.LocalPosition(), (Vector3{2.0f, 1.0f, 0.0f}));
    s.PlayBackwards();
    // From 0.75 back to 0.25, which is the time of the callback, so reaching it is enough to fire
    // it.
    Run(0.5f);
    EXPECT_EQ(t.LocalPosition(), (Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(marks, (std::vector<int>{1, 1}));  // passed again on the way back
    s.Rewind();
    EXPECT_EQ(t.LocalPosition(), (Vector3{0.0f, 0.0f, 0.0f}));
    s.Complete();
    EXPECT_EQ(t.LocalPosition(), (Vector3{2.0f, 2.0f, 0.0f}));
    EXPECT_EQ(marks.size(), 2u);  // completing skips the callbacks in between
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, ChildrenAreOwnedByTheSequence) {
    Tween child = tweens.LocalMoveX(t, 2.0f, Linear(1.0f));
    Sequence s = tweens.CreateSequence();
    s.Append(child);
    child.Pause();  // calls on a nested tween do nothing: the sequence plays it
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_TRUE(child.IsActive());
    // Two tweens exist, but the nested one is not counted by itself.
    EXPECT_EQ(tweens.ActiveCount(), 1);
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, MisusesAreReportedAndLeftOut) {
    // The count is shared beyond this test, so it is cleared before and again at the end.
    engine::ResetReportedErrors();
    Sequence s = tweens.CreateSequence();
    // Created before the Run below so that it is already playing when `other` tries to take it.
    Tween started = tweens.LocalMoveY(t, 1.0f, Linear(1.0f));
    s.Append(tweens.LocalMoveX(t, 1.0f, Linear(0.5f)));
    Run(0.25f);
    Sequence other = tweens.CreateSequence();
    s.Append(tweens.LocalMoveX(t, 1.0f, Linear(0.5f)));  // the sequence has started
    other.Append(started);                               // the tween has started
    other.Append(s);                                     // sequences do not nest
    other.Append(Tween{});                               // a dead handle is simply ignored
    EXPECT_EQ(engine::ReportedErrorCount(), 3);
    // The refused tween has not lengthened the sequence from 0.5 to 1.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    engine::ResetReportedErrors();
}

TEST_F(SequenceTest, AnEmptySequenceCompletesAtItsFirstUpdate) {
    int completes = 0;
    Sequence s = tweens.CreateSequence({.onComplete = [&] { ++completes; }});
    int called = 0;
    // On an empty timeline the callback lands at time 0 of a sequence 0 s long, so a single frame
    // has to both fire it and complete the sequence.
    s.AppendCallback([&] { ++called; });
    Run(0.125f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
