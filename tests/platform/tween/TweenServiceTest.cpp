/*
 * Drives the tween service through the engine's frame loop and checks where values land, which
 * callbacks run and when handles go dead. A test starts tweens or sequences on `tweens`, advances
 * time with Run or a single Frame, then reads back the transform or a captured local. Where a
 * midpoint is checked, the easing is usually set to linear, so the expected number is start plus
 * distance times the elapsed fraction. Callbacks and setters capture test locals by reference, so
 * those locals have to outlive the last frame in which the tween can still run.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "TweenFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/Mathf.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenDef;
using engine::Vector3;

// TEST_F uses its first argument both as the fixture class and as the suite name, so an empty
// subclass gives these tests a suite of their own on the shared fixture.
class TweenServiceTest : public TweenFixture {};

// Records what the frame's phases see of a tweened value.
class Watcher : public engine::Behaviour {
public:
    explicit Watcher(const float& value) : value_(value) {}
    void Update() override { inUpdate = value_; }
    void LateUpdate() override { inLateUpdate = value_; }
    // -1 lies outside the tween's range of 0 to 8, so a phase that did not run cannot pass for one
    // that saw the start value.
    float inUpdate = -1.0f;
    float inLateUpdate = -1.0f;

private:
    // A reference, so that each phase reads the value as it stands at that moment. The float must
    // live for as long as frames are run with this component.
    const float& value_;
};

TEST_F(TweenServiceTest, TweensMoveAfterTheUpdatesAndBeforeTheLateUpdates) {
    float value = 0.0f;
    auto* watcher = object->AddComponent<Watcher>(value);
    tweens.Float([&] { return value; }, [&](float v) { value = v; }, 8.0f, {.duration = 1.0f, .ease = Ease::Linear});
    e.Frame(kFrame);
    // One linear frame moves the value by 8 * 0.125 = 1. Update still sees 0 and LateUpdate
    // already sees 1, which places the tween step between the two.
    EXPECT_FLOAT_EQ(watcher->inUpdate, 0.0f);
    EXPECT_FLOAT_EQ(watcher->inLateUpdate, 1.0f);
}

TEST_F(TweenServiceTest, FloatThroughGetterAndSetterReachesItsEndAndDies) {
    float value = 2.0f;
    int completes = 0;
    Tween tween = tweens.Float([&] { return value; }, [&](float v) { value = v; }, 10.0f,
                               {.duration = 1.0f, .ease = Ease::Linear, .onComplete = [&] { ++completes; }});
    EXPECT_TRUE(tween.IsPlaying());
    Run(0.5f);
    // Halfway from the start of 2, which came from the getter, to 10: 2 + 8 * 0.5 = 6.
    EXPECT_FLOAT_EQ(value, 6.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());  // auto-killed
    // Time runs on after the end so that a second completion would show in the count.
    Run(0.5f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenServiceTest, VectorsAndColoursThroughGettersAndSettersMoveEveryComponent) {
    engine::Vector2 offset{0.0f, 0.0f};
    Vector3 tint3{0.0f, 0.0f, 0.0f};
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    // A getter and setter pair names no object, so the target is given by hand. It is what lets
    // KillByTarget find these tweens at the end of the test.
    const TweenDef def{.duration = 1.0f, .ease = Ease::Linear, .target = object};
    tweens.Value([&] { return offset; }, [&](engine::Vector2 v) { offset = v; }, engine::Vector2{2.0f, -4.0f}, def);
    tweens.Value([&] { return tint3; }, [&](Vector3 v) { tint3 = v; }, Vector3{1.0f, 2.0f, 3.0f}, def);
    tweens.Value([&] { return color; }, [&](engine::Color c) { color = c; }, engine::Color::White(), def);
    Run(0.5f);
    EXPECT_EQ(offset, (engine::Vector2{1.0f, -2.0f}));
    EXPECT_EQ(tint3, (Vector3{0.5f, 1.0f, 1.5f}));
    EXPECT_EQ(color, (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Only half of the second has passed, so the three are still active and get counted.
    EXPECT_EQ(tweens.KillByTarget(*object), 3);
}

TEST_F(TweenServiceTest, ADeadTweenDropsWhatItsCallbacksHeld) {
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    // The two tweens cover both ways to die: this one is killed by hand, the other runs to its
    // end. One holds its capture in onComplete, the other in onUpdate.
    Tween tween = tweens.LocalMoveX(t, 1.0f, {.duration = 0.25f, .onComplete = [held] {}});
    tweens.LocalMoveY(t, 1.0f, {.duration = 0.25f, .onUpdate = [held] {}});
    // From here the captured copies are the only owners, so `watch` expires once both tweens have
    // let go of their callbacks.
    held.reset();
    EXPECT_FALSE(watch.expired());
    tween.Kill();
    Run(0.5f);  // the other one completes and dies
    EXPECT_TRUE(watch.expired());
}

TEST_F(TweenServiceTest, WithoutAnEasingTheDefaultOutQuadIsUsed) {
    tweens.LocalMoveX(t, 8.0f, {.duration = 1.0f});
    Run(0.5f);
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75 of the way, where linear would give 0.5.
    EXPECT_FLOAT_EQ(X(), 8.0f * 0.75f);
}

TEST_F(TweenServiceTest, TheStartIsCapturedWhenTheDelayEnds) {
    tweens.LocalMoveX(t, 10.0f, {.duration = 1.0f, .delay = 0.5f, .ease = Ease::Linear});
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    t.SetLocalPosition({4.0f, 0.0f, 0.0f});  // moved by someone else during the delay
    Run(0.25f);
    // The 0.5 s delay is just used up and no tween time has passed yet, so the object still stands
    // where it was put.
    EXPECT_FLOAT_EQ(X(), 4.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 7.0f);  // halfway from the captured 4 to 10
}

TEST_F(TweenServiceTest, AGivenStartIsWrittenAtOnceAndHeldThroughTheDelay) {
    tweens.LocalMoveX(t, 10.0f, {.duration = 1.0f, .delay = 0.5f, .ease = Ease::Linear}).From(2.0f);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    t.SetLocalPosition({4.0f, 0.0f, 0.0f});
    // 0.5 s of delay and 0.5 s of movement: 2 + (10 - 2) * 0.5 = 6. The position set by hand
    // during the delay is overwritten.
    Run(1.0f);
    EXPECT_FLOAT_EQ(X(), 6.0f);  // from 2, not from 4
}

TEST_F(TweenServiceTest, YoyoWithTwoLoopsReturnsToTheStartAndCompletesOnce) {
    int completes = 0;
    int steps = 0;
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    tweens.Scale(t, 1.2f,
                 {.duration = 0.25f,
                  .ease = Ease::Linear,
                  .loops = 2,
                  .loopType = LoopType::Yoyo,
                  .onComplete = [&] { ++completes; },
                  .onStepComplete = [&] { ++steps; }});
    // The first loop ends here at 1.2. The next 0.125 s is half of the way back, 1.1, and the last
    // 0.125 s ends the second loop at exactly 1.
    Run(0.25f);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.2f);
    Run(0.125f);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.1f);
    Run(0.125f);
    EXPECT_EQ(t.LocalScale(), (Vector3{1.0f, 1.0f, 1.0f}));
    Run(1.0f);
    EXPECT_EQ(completes, 1);
    // onStepComplete runs at the end of both loops, the last one included, while onComplete runs
    // just once.
    EXPECT_EQ(steps, 2);
}

TEST_F(TweenServiceTest, EndlessLoopsNeverComplete) {
    // Both values mean endless: -1 and the largest int have to behave alike.
    for (int loops : {-1, INT_MAX}) {
        engine::GameObject* o = NewObject("endless");
        int completes = 0;
        int steps = 0;
        Tween tween = tweens.LocalMoveX(o->transform(), 1.0f,
                                        {.duration = 0.5f,
                                         .ease = Ease::Linear,
                                         .loops = loops,
                                         .onComplete = [&] { ++completes; },
                                         .onStepComplete = [&] { ++steps; }});
        // 10.25 s is 20 full loops of 0.5 s plus 0.25 s, which leaves the 21st loop halfway.
        Run(10.25f);
        EXPECT_TRUE(tween.IsPlaying()) << loops;
        EXPECT_EQ(completes, 0) << loops;
        EXPECT_EQ(steps, 20) << loops;
        EXPECT_FLOAT_EQ(o->transform().LocalPosition().x, 0.5f) << loops;  // restarted, halfway again
        // The callbacks refer to this iteration's counters. Left alive, the tween would write to
        // them after they are gone, as soon as the next iteration runs its frames.
        tween.Kill();
    }
}

TEST_F(TweenServiceTest, PlayingBackwardsFromTheEndGoesBackToTheStartAndStops) {
    int completes = 0;
    // With autoKill off the tween stays usable after its end. Otherwise it would be dead before
    // PlayBackwards could act on it.
    Tween tween = tweens.LocalMoveX(
        t, 8.0f, {.duration = 1.0f, .ease = Ease::Linear, .autoKill = false, .onComplete = [&] { ++completes; }});
    Run(1.0f);
    ASSERT_TRUE(tween.IsComplete());
    tween.PlayBackwards();
    EXPECT_TRUE(tween.IsBackwards());
    EXPECT_TRUE(tween.IsPlaying());
    Run(0.25f);
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_FLOAT_EQ(X(), 6.0f);
    // Only 0.75 s of the way back is left, so this also checks that the tween stops at its start
    // and does not run past it. It stops playing there but stays active.
    Run(1.0f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completes, 1);  // only forwards completes
    tween.PlayForward();
    EXPECT_FALSE(tween.IsBackwards());
    Run(1.0f);
    EXPECT_FLOAT_EQ(X(), 8.0f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenServiceTest, TheDirectionFlagOfAFreshPausedTweenIsItsShownOrHiddenState) {
    // A slide-in button: built hidden (backwards), shown by playing forwards, hidden again backwards.
    t.SetLocalPosition({-50.0f, 0.0f, 0.0f});
    Tween slide = tweens.LocalMoveX(t, 0.0f, {.duration = 0.25f, .autoKill = false, .paused = true});
    // The tween is still at position zero, so there is nothing to play backwards. The call just
    // sets the direction flag, and the object must not move.
    slide.PlayBackwards();
    EXPECT_TRUE(slide.IsBackwards());
    EXPECT_FALSE(slide.IsPlaying());  // already at its start
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), -50.0f);
    slide.PlayForward();
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    slide.PlayBackwards();
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), -50.0f);
    EXPECT_TRUE(slide.IsBackwards());
}

TEST_F(TweenServiceTest, FlipReversesAPlayingTween) {
    Tween tween = tweens.LocalMoveX(t, 8.0f, {.duration = 1.0f, .ease = Ease::Linear, .autoKill = false});
    Run(0.5f);
    tween.Flip();
    EXPECT_TRUE(tween.IsBackwards());
    EXPECT_TRUE(tween.IsPlaying());
    // Back from 4 by a quarter of the 8 units: 4 - 2 = 2.
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    tween.Pause();
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    tween.Flip();
    // The tween was paused before this second Flip, so Play follows to get it moving again: 2 + 8
    // * 0.25 = 4.
    tween.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 4.0f);
}

TEST_F(TweenServiceTest, RewindWithItsDelayWaitsAgainAndWithoutStartsAtOnce) {
    Tween tween =
        tweens.LocalMoveX(t, 8.0f, {.duration = 1.0f, .delay = 0.5f, .ease = Ease::Linear, .autoKill = false});
    // 0.5 s of delay plus the 1 s duration puts the tween exactly on its end.
    Run(1.5f);
    ASSERT_FLOAT_EQ(X(), 8.0f);

    tween.Rewind();
    EXPECT_FLOAT_EQ(X(), 0.0f);  // at once
    EXPECT_FALSE(tween.IsPlaying());
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 0.0f);  // rewound tweens wait paused
    tween.Play();
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 0.0f);  // the delay again
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 4.0f);

    // Passing false skips the delay, so the same 0.5 s that was spent waiting above now covers
    // half of the distance.
    tween.Rewind(false);
    tween.Play();
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 4.0f);  // no delay this time
}

TEST_F(TweenServiceTest, RestartReplaysAPausedKeptTweenEveryTime) {
    int completes = 0;
    Tween tween = tweens.LocalMoveX(
        t, 8.0f,
        {.duration = 0.5f, .delay = 0.25f, .ease = Ease::Linear, .autoKill = false, .paused = true, .onComplete = [&] {
             ++completes;
         }});
    Run(1.0f);
    EXPECT_FLOAT_EQ(X(), 0.0f);  // paused: neither the delay nor the tween runs
    // Each round takes 0.25 s of delay with the value back at 0, then 0.25 s to the middle at 4,
    // then 0.5 s, of which the first half finishes the tween. Three rounds show that a finished
    // tween can be replayed more than once.
    for (int round = 1; round <= 3; ++round) {
        tween.Restart();
        EXPECT_TRUE(tween.IsPlaying());
        Run(0.25f);
        EXPECT_FLOAT_EQ(X(), 0.0f) << round;
        Run(0.25f);
        EXPECT_FLOAT_EQ(X(), 4.0f) << round;
        Run(0.5f);
        EXPECT_EQ(completes, round);
        EXPECT_TRUE(tween.IsActive());
    }
    // Without the delay the midpoint comes after 0.25 s instead of 0.5 s.
    tween.Restart(false);
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 4.0f);
}

TEST_F(TweenServiceTest, RestartPlaysForwardsEvenAfterPlayingBackwards) {
    Tween tween = tweens.LocalMoveX(t, 8.0f, {.duration = 1.0f, .ease = Ease::Linear, .autoKill = false});
    Run(1.0f);
    tween.PlayBackwards();
    Run(0.5f);
    // The tween is at 4 and moving backwards at this point. Restart has to jump to the start and
    // also turn the direction round.
    tween.Restart();
    EXPECT_FALSE(tween.IsBackwards());
    EXPECT_FLOAT_EQ(X(), 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 4.0f);
}

TEST_F(TweenServiceTest, CompleteJumpsToTheEndOfTheLastLoop) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    // With Yoyo the parity of the loop count decides the end: after an even number of loops the
    // value is back at its start, after an odd number at its target. With Restart it is the target
    // for any count.
    const Case cases[] = {
        {1, LoopType::Restart, 8.0f}, {2, LoopType::Yoyo, 0.0f}, {3, LoopType::Yoyo, 8.0f},
        {-1, LoopType::Yoyo, 8.0f},  // endless counts as 2147483647 loops: odd, so the end value
        {4, LoopType::Restart, 8.0f},
    };
    for (const Case& c : cases) {
        engine::GameObject* o = NewObject("complete");
        int completes = 0;
        Tween tween = tweens.LocalMoveX(
            o->transform(), 8.0f,
            {.duration = 1.0f, .delay = 2.0f, .loops = c.loops, .loopType = c.type, .onComplete = [&] {
                 ++completes;
             }});
        // One frame is far less than the 2 s delay, so Complete is called before the movement has
        // begun and must still land on the end value.
        Run(0.125f);
        tween.Complete();
        EXPECT_FLOAT_EQ(o->transform().LocalPosition().x, c.end) << c.loops;
        EXPECT_EQ(completes, 1) << c.loops;
        EXPECT_FALSE(tween.IsActive()) << c.loops;
    }
}

TEST_F(TweenServiceTest, KillLeavesTheValueOrCompletesItWhenAsked) {
    int completes = 0;
    Tween a = tweens.LocalMoveX(t, 8.0f, {.duration = 1.0f, .ease = Ease::Linear, .onComplete = [&] { ++completes; }});
    Run(0.5f);
    a.Kill();
    Run(0.5f);
    // Killed halfway, the value stays at 4 even though more time passes.
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(a.IsActive());
    Tween b = tweens.LocalMoveX(t, 10.0f, {.duration = 1.0f, .onComplete = [&] { ++completes; }});
    // No frame has run since this tween was made. Kill(true) moves the value from 4 straight to 10
    // and runs onComplete before the tween dies.
    b.Kill(true);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(completes, 1);
}

// One set of inputs for KillAllTest. `name` becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct KillAllCase {
    const char* name;
    bool complete;
    float killedEnds;  // where the killed ones end up
};

// Joins the fixture with the parameter interface, so that a TEST_P body can use both `tweens` and
// GetParam.
class KillAllTest : public TweenServiceTest, public ::testing::WithParamInterface<KillAllCase> {};

TEST_P(KillAllTest, SparesListedIdsOnlyAndHonoursTheCompletionFlag) {
    const KillAllCase& c = GetParam();
    engine::GameObject* noId = NewObject("noId");
    engine::GameObject* other = NewObject("otherId");
    int completes = 0;
    auto def = [&](int id) {
        return TweenDef{.duration = 1.0f, .ease = Ease::Linear, .id = id, .onComplete = [&] { ++completes; }};
    };
    Tween spared = tweens.LocalMoveX(t, 8.0f, def(6));
    Tween anonymous = tweens.LocalMoveX(noId->transform(), 8.0f, def(0));
    Tween unlisted = tweens.LocalMoveX(other->transform(), 8.0f, def(9));
    Run(0.5f);
    // 6 matches a running tween and 7 matches none, which does no harm. The tween with id 0 counts
    // as having no id and is killed like the unlisted 9.
    const std::array<int, 2> spare{6, 7};
    EXPECT_EQ(tweens.KillAll(c.complete, spare), 2);
    EXPECT_TRUE(spared.IsActive());
    EXPECT_FALSE(anonymous.IsActive());
    EXPECT_FALSE(unlisted.IsActive());
    // The kill comes at half time, so an end of 4 means left in place and 8 means completed first.
    EXPECT_FLOAT_EQ(noId->transform().LocalPosition().x, c.killedEnds);
    EXPECT_FLOAT_EQ(other->transform().LocalPosition().x, c.killedEnds);
    // Checked before time runs on, because the spared tween adds a completion of its own when it
    // reaches 8.
    EXPECT_EQ(completes, c.complete ? 2 : 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 8.0f);  // the spared one played on
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Flags, KillAllTest,
                         ::testing::Values(KillAllCase{"KeepWhereTheyAre", false, 4.0f},
                                           KillAllCase{"CompleteFirst", true, 8.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenServiceTest, AKillAllSparingAnAbsentIdKillsEverythingAndIsLogged) {
    std::vector<nlohmann::json> lines;
    e.GetEvents().AddListener([&](std::string_view event, const nlohmann::json& line) {
        // Other events are passed over, so the number of lines is the number of KillAll reports.
        if (event == "tweens_killed") lines.push_back(line);
    });
    tweens.LocalMoveX(t, 8.0f, {.id = 3});
    tweens.CreateSequence({.id = 4});
    // Neither the tween with id 3 nor the sequence with id 4 is listed. The count of 2 shows that
    // sequences are included.
    EXPECT_EQ(tweens.KillAll(false, {5}), 2);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["killed"], 2);
    // The log names the ids the caller asked to spare, even though nothing carried them.
    EXPECT_EQ(lines[0]["spared"], nlohmann::json::array({5}));
    EXPECT_EQ(lines[0]["complete"], false);
}

TEST_F(TweenServiceTest, KillByIdAndByTarget) {
    engine::GameObject* other = NewObject("other");
    Tween a = tweens.LocalMoveX(t, 1.0f, {.id = 5});
    Tween b = tweens.Scale(t, 2.0f, {});
    Tween c = tweens.LocalMoveX(other->transform(), 1.0f, {.id = 5});
    Tween d = tweens.Scale(other->transform(), 2.0f, {});
    engine::Sequence holding = tweens.CreateSequence();
    // Once appended, the tween belongs to the sequence. KillByTarget finds the sequence through it
    // and counts the two as one.
    holding.Append(tweens.LocalMoveY(t, 3.0f, {}));

    EXPECT_EQ(tweens.KillByTarget(t), 3);  // a, b and the sequence that moves t
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(holding.IsActive());
    EXPECT_TRUE(c.IsActive());
    // `a` had id 5 too but is already dead, so only `c` is counted.
    EXPECT_EQ(tweens.KillById(5), 1);
    EXPECT_FALSE(c.IsActive());
    EXPECT_TRUE(d.IsActive());
    EXPECT_EQ(tweens.KillById(0), 0);  // 0 is "no id", never a key
    EXPECT_TRUE(d.IsActive());
    Tween named = tweens.Float([] { return 0.0f; }, [](float) {}, 1.0f, {.target = other});
    EXPECT_EQ(tweens.KillByTarget(*other), 2);  // d and the getter tween given `other` as target
    EXPECT_FALSE(named.IsActive());
}

TEST_F(TweenServiceTest, AnUnscaledTweenRunsWhileTimeStandsStill) {
    engine::GameObject* other = NewObject("scaled");
    tweens.LocalMoveX(t, 8.0f, {.duration = 1.0f, .ease = Ease::Linear, .unscaledTime = true});
    tweens.LocalMoveX(other->transform(), 8.0f, {.duration = 1.0f, .ease = Ease::Linear});
    e.GetTime().SetTimeScale(0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_FLOAT_EQ(other->transform().LocalPosition().x, 0.0f);
    // At double speed a frame of 0.125 s is 0.25 s of scaled time: the scaled tween goes from 0 to
    // 2, while the unscaled one moves on by its usual 1 to 5.
    e.GetTime().SetTimeScale(2.0f);
    Run(0.125f);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_FLOAT_EQ(other->transform().LocalPosition().x, 2.0f);
}

TEST_F(TweenServiceTest, TheTimeScaleDipSlowsItselfOnScaledTime) {
    tweens.TimeScale(0.5f, {.duration = 0.25f, .ease = Ease::Linear, .loops = 2, .loopType = LoopType::Yoyo});
    // The first frame still runs at full speed and takes the tween halfway from 1 to 0.5, which is
    // 0.75. Later frames are shortened by the value the tween itself has set.
    Run(0.125f);
    EXPECT_FLOAT_EQ(e.GetTime().TimeScale(), 0.75f);
    // The scale stays at 0.5 or above, so 2 s of frames give at least 1 s of scaled time, more
    // than the 0.375 s that both loops still need.
    Run(2.0f);
    EXPECT_FLOAT_EQ(e.GetTime().TimeScale(), 1.0f);
}

TEST_F(TweenServiceTest, RotationTurnsTheShortWayOrPast360AsAsked) {
    engine::GameObject* spin = NewObject("spin");
    t.SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    tweens.LocalRotate(t, {0.0f, 0.0f, 10.0f}, {.duration = 1.0f, .ease = Ease::Linear});
    // A target of -360 is the same orientation as 0, so the short way would be no turn at all.
    // Beyond360 keeps the full turn, with -180 at half time.
    tweens.LocalRotate(spin->transform(), {0.0f, 0.0f, -360.0f}, {.duration = 1.0f, .ease = Ease::Linear},
                       engine::RotateMode::Beyond360);
    Run(0.5f);
    // From 350 to 10 the short way is +20 degrees. The angle is not wrapped, so it reads 360 at
    // the middle and 370 at the end.
    EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, 360.0f);
    EXPECT_FLOAT_EQ(spin->transform().LocalEulerAngles().z, -180.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, 370.0f);
    EXPECT_FLOAT_EQ(spin->transform().LocalEulerAngles().z, -360.0f);
}

TEST_F(TweenServiceTest, WorldPositionAndSingleAxes) {
    engine::GameObject* child = NewObject("child");
    child->transform().SetParent(&t, false);
    t.SetLocalPosition({10.0f, 0.0f, 0.0f});
    tweens.Move(child->transform(), {12.0f, 4.0f, 0.0f}, {.duration = 1.0f, .ease = Ease::Linear});
    engine::GameObject* other = NewObject("other");
    tweens.ScaleY(other->transform(), 3.0f, {.duration = 1.0f, .ease = Ease::Linear});
    Run(1.0f);
    EXPECT_FLOAT_EQ(child->transform().Position().x, 12.0f);
    EXPECT_FLOAT_EQ(child->transform().Position().y, 4.0f);
    // Move works in world space: with the parent at 10, a world x of 12 is a local x of 2.
    EXPECT_FLOAT_EQ(child->transform().LocalPosition().x, 2.0f);
    EXPECT_EQ(other->transform().LocalScale(), (Vector3{1.0f, 3.0f, 1.0f}));
}

TEST_F(TweenServiceTest, ADestroyedTargetKillsItsTweensSafely) {
    engine::GameObject* doomed = NewObject("doomed");
    engine::Transform& d = doomed->transform();
    int updates = 0;
    Tween playing = tweens.LocalMoveX(d, 8.0f, {.duration = 1.0f, .onUpdate = [&] { ++updates; }});
    // A paused tween does not advance, yet it too must be dropped when its object goes.
    Tween paused = tweens.Scale(d, 2.0f, {.paused = true});
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.LocalMoveY(d, 2.0f, {.duration = 1.0f}));
    Run(0.25f);
    e.Destroy(doomed);
    e.Frame(kFrame);  // the object goes at the end of this frame
    // Taken after the frame that removes the object, so a further onUpdate call would show up as a
    // difference.
    const int seen = updates;
    e.Frame(kFrame);
    EXPECT_FALSE(playing.IsActive());
    EXPECT_FALSE(paused.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(updates, seen);
    paused.Restart();  // handles of dead tweens do nothing
    playing.Complete();
    Run(0.5f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenServiceTest, CallbacksMayKillCreateAndRestartDuringTheUpdate) {
    // The callbacks capture both handles by reference, so they see the tweens that are assigned to
    // them later.
    Tween second;
    int restarts = 0;
    Tween first;
    first = tweens.LocalMoveX(t, 1.0f, {.duration = 0.25f, .autoKill = false, .onComplete = [&] {
                                            // The first two completions restart the tween and the
                                            // third creates `second`, which makes 3 in all.
                                            // `second` then kills itself from its own first
                                            // update.
                                            if (restarts++ < 2)
                                                first.Restart();
                                            else
                                                second = tweens.LocalMoveY(
                                                    t, 1.0f, {.duration = 0.25f, .onUpdate = [&] { second.Kill(); }});
                                        }});
    Run(2.0f);
    EXPECT_EQ(restarts, 3);
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(first.IsActive());
}

TEST_F(TweenServiceTest, AThrowingCallbackIsReportedAndTheFrameGoesOn) {
    // The error count is shared by the whole process, so it is cleared before the test and again
    // after it to keep other tests apart.
    engine::ResetReportedErrors();
    tweens.LocalMoveX(t, 1.0f, {.duration = 0.25f, .onComplete = [] { throw std::runtime_error("boom"); }});
    // Made after the throwing tween and twice as long, so it only reaches 1 if updates go on after
    // the exception.
    Tween after = tweens.LocalMoveY(t, 1.0f, {.duration = 0.5f});
    Run(0.5f);
    EXPECT_EQ(engine::ReportedErrorCount(), 1);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 1.0f);
    engine::ResetReportedErrors();
}

TEST_F(TweenServiceTest, ReservedCapacityIsUsedBeforeThePoolsGrow) {
    tweens.Reserve(300, 60);
    EXPECT_GE(tweens.TweenCapacityReserved(), 300);
    EXPECT_GE(tweens.SequenceCapacityReserved(), 60);
    // The pool may hold more than was asked for, so later checks compare with the real size and
    // not with 300.
    const int reserved = tweens.TweenCapacityReserved();
    for (int round = 0; round < 3; ++round) {
        // 300 tweens live at once and end within the round, 900 over the three rounds. The
        // capacity can stay the same because their slots are used again.
        for (int i = 0; i < 300; ++i) tweens.LocalMoveX(t, 1.0f, {.duration = 0.125f});
        Run(0.25f);
    }
    EXPECT_EQ(tweens.TweenCapacityReserved(), reserved);  // killed slots came back
    tweens.Reserve(10, 1);                                // never shrinks
    EXPECT_EQ(tweens.TweenCapacityReserved(), reserved);
    // The earlier tweens are all dead by now, so one more than the capacity is just enough to
    // force growth.
    for (int i = 0; i < reserved + 1; ++i) tweens.LocalMoveX(t, 1.0f, {});
    EXPECT_GT(tweens.TweenCapacityReserved(), reserved);  // past the reservation they grow
}

TEST_F(TweenServiceTest, HandlesOutliveTheirService) {
    Tween kept;
    {
        engine::Engine other;
        auto& service = other.AddService<engine::TweenService>(other.GetTime());
        engine::GameObject* o = other.GetScenes().Persistent().CreateObject("o");
        kept = service.LocalMoveX(o->transform(), 1.0f, {});
    }
    // The engine, its service and the object were destroyed at the brace above. The handle must
    // notice this, and Restart and Kill must return without touching them.
    EXPECT_FALSE(kept.IsActive());
    kept.Restart();
    kept.Kill();
}

}  // namespace

namespace {

using engine::Ease;

class TweenEdgeTest : public TweenFixture {};

TEST_F(TweenEdgeTest, AZeroLengthTweenLandsOnItsEndAtItsFirstUpdate) {
    int completes = 0;
    // Endless loops of zero length would have no moment at which to end, so a zero duration
    // overrides the loop count and the tween completes once.
    tweens.LocalMoveX(t, 5.0f, {.duration = 0.0f, .loops = -1, .onComplete = [&] { ++completes; }});
    e.Frame(kFrame);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenEdgeTest, AKillAllFromInsideACallbackEndsTheOthersMidFrame) {
    engine::GameObject* other = NewObject("other");
    // Made first and so updated first: its callback kills `later` before that one takes its step.
    // Without the kill, `later` would stand at 0.125 after this frame.
    tweens.LocalMoveX(t, 1.0f, {.duration = 0.125f, .onComplete = [&] { tweens.KillAll(); }});
    engine::Tween later = tweens.LocalMoveX(other->transform(), 1.0f, {.duration = 1.0f, .ease = Ease::Linear});
    e.Frame(kFrame);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_FALSE(later.IsActive());
    EXPECT_FLOAT_EQ(other->transform().LocalPosition().x, 0.0f);  // killed before its turn this frame
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenEdgeTest, ATweenMadeInACallbackStartsOnTheNextFrame) {
    engine::Tween made;
    tweens.LocalMoveX(t, 1.0f, {.duration = 0.125f, .onComplete = [&] {
                                    made = tweens.LocalMoveY(t, 1.0f, {.duration = 0.25f, .ease = Ease::Linear});
                                }});
    // The new tween is playing after this frame but has not moved. The next frame brings it to
    // 0.125 / 0.25 = 0.5.
    e.Frame(kFrame);
    EXPECT_TRUE(made.IsPlaying());
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 0.0f);
    e.Frame(kFrame);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 0.5f);
}

TEST_F(TweenEdgeTest, ACompletingKillAllSparesWhatTheCompletionsMake) {
    engine::Tween made;
    tweens.LocalMoveX(t, 1.0f, {.onComplete = [&] { made = tweens.LocalMoveY(t, 1.0f, {}); }});
    // Completing the first tween creates a second one during the call. KillAll deals with the
    // tweens that existed when it was called, hence a count of 1 and a live `made`.
    EXPECT_EQ(tweens.KillAll(true), 1);
    EXPECT_TRUE(made.IsActive());
}

TEST_F(TweenEdgeTest, ASequenceCallbackMayKillItsOwnSequence) {
    engine::Sequence s = tweens.CreateSequence();
    int after = 0;
    // The second callback sits directly behind the one that kills the sequence. Neither it nor the
    // movement after it may run, even if they fall within the same frame.
    s.Append(tweens.LocalMoveX(t, 1.0f, {.duration = 0.25f}))
        .AppendCallback([&] { s.Kill(); })
        .AppendCallback([&] { ++after; })
        .Append(tweens.LocalMoveY(t, 1.0f, {.duration = 0.25f}));
    Run(1.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(after, 0);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 0.0f);
}

TEST_F(TweenEdgeTest, TweensOnTheObjectsOfAnUnloadedSceneDie) {
    e.GetScenes().Register(1, "One", [](engine::Scene& scene) { scene.CreateObject("thing"); });
    e.GetScenes().Register(2, "Two", [](engine::Scene&) {});
    e.GetScenes().LoadAsync(1);
    // Loading is asynchronous, so frames have to pass before the scene is active and its object
    // can be found.
    Run(0.25f);
    ASSERT_NE(e.GetScenes().Active(), nullptr);
    engine::GameObject* thing = e.GetScenes().Active()->Find("thing");
    ASSERT_NE(thing, nullptr);
    // At 10 s the tween is far from its end when it is checked, so only the unloading of its scene
    // can have ended it.
    engine::Tween tween = tweens.LocalMoveX(thing->transform(), 1.0f, {.duration = 10.0f});
    e.GetScenes().LoadAsync(2);
    Run(0.5f);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
