/*
 * Follows InputPlayback from text to frames. Parse turns lines of JSON into steps, or gives an
 * error that names the source; Play starts the steps at a given frame length, and calls to
 * engine.Frame then carry them out. What they do is observed through the engine's Input, which
 * stays in playback after the steps are done or have failed, until Stop.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/input/Input.h"
#include "platform/input/InputPlayback.h"

namespace {

using engine::InputPlayback;

TEST(InputPlaybackTest, ReadsTheStepsOfAReplay) {
    auto steps = InputPlayback::Parse(R"(# plumazo replay {"seed":1}
{"until":"slingshot_ready","timeout":8.0}

{"wait":0.4}
{"drag":{"from":[-7.0,-0.3],"to":[-9.9,0.2],"seconds":0.4},"world":true}
{"press":[640,260]}
{"release":[640,260]}
{"click":"BotonSiguiente"}
)",
                                      "level_000.jsonl");
    ASSERT_TRUE(steps) << steps.error();
    // The header line and the blank line give no step, so eight lines yield six.
    ASSERT_EQ(steps->size(), 6u);
    using K = InputPlayback::Step::Kind;
    EXPECT_EQ((*steps)[0].kind, K::Until);
    EXPECT_EQ((*steps)[0].text, "slingshot_ready");
    EXPECT_EQ((*steps)[0].line, 2);
    EXPECT_EQ((*steps)[2].kind, K::Drag);
    EXPECT_TRUE((*steps)[2].world);
    EXPECT_FLOAT_EQ((*steps)[2].to.x, -9.9f);
    EXPECT_EQ((*steps)[3].kind, K::Press);
    EXPECT_EQ((*steps)[5].kind, K::Click);
}

TEST(InputPlaybackTest, RefusesWhatItCannotPlayNamingTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{\"wait\":1}\n{\"wait\":", "r.jsonl line 2: not JSON"},
        {"{\"wait\":-1}", "r.jsonl line 1: \"wait\" must be 0 to 86400 seconds"},
        {"{\"until\":\"win_ready\"}", "r.jsonl line 1: \"until\" needs an event name and a \"timeout\""},
        {"{\"drag\":{\"from\":[1,2],\"to\":[3],\"seconds\":0.4}}", "r.jsonl line 1: \"drag\" needs"},
        {"{\"press\":[1,2,3]}", "r.jsonl line 1: \"press\" needs a point"},
        {"{\"screenshot\":\"a.png\"}", "r.jsonl line 1: not a step a replay can play"},
        {"[1,2]", "r.jsonl line 1: not a JSON object"},
        {"# only a header\n", "r.jsonl: no steps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto steps = InputPlayback::Parse(c.text, "r.jsonl");
        ASSERT_FALSE(steps);
        // Compares the start of the message, so the "drag" case need not spell out the full list
        // of what the step needs.
        EXPECT_EQ(steps.error().rfind(c.message, 0), 0u) << steps.error();
    }
}

// The frames each step takes are the headless runner's: a wait of 0.05 s at 1/60 is 3 frames, a
// press one, an `until` none once its event has been logged.
TEST(InputPlaybackTest, PlaysAtTheHeadlessRunnersFramesAndHoldsTheInputUntilStopped) {
    engine::Engine engine;
    // Added as a service of the engine, so that the engine.Frame calls below move the playback on.
    auto& playback = engine.AddService<InputPlayback>(engine);
    auto steps = InputPlayback::Parse("{\"wait\":0.05}\n{\"press\":[10,20]}\n{\"until\":\"ping\",\"timeout\":1}\n"
                                      "{\"release\":[10,20]}",
                                      "t");
    ASSERT_TRUE(steps);
    playback.Play(*steps, 1.0f / 60.0f);
    const float dt = 1.0f / 60.0f;
    // This frame does not count towards the wait, so three more pass before the press.
    engine.Frame(dt);  // the frame it was started in
    for (int i = 0; i < 3; ++i) {
        engine.Frame(dt);
        EXPECT_FALSE(engine.GetInput().PointerHeld()) << i;
    }
    engine.Frame(dt);  // the press
    EXPECT_TRUE(engine.GetInput().PointerPressed());
    // Two frames with no "ping" logged: the steps stay at the until, and its timeout of 1 s, 60
    // frames, is far off.
    engine.Frame(dt);
    engine.Frame(dt);
    EXPECT_TRUE(playback.Playing());  // waiting for "ping"
    engine.GetEvents().Log("ping");
    engine.Frame(dt);  // at its end the until sees "ping" and queues the release, with no frame of its own
    // The release is queued but not yet applied, so the pointer is still down until the next
    // frame.
    EXPECT_TRUE(engine.GetInput().PointerHeld());
    engine.Frame(dt);
    EXPECT_TRUE(engine.GetInput().PointerReleased());
    EXPECT_EQ(playback.GetState(), InputPlayback::State::Done);
    // Being done does not hand the input back; Stop does.
    EXPECT_TRUE(engine.GetInput().Playback());
    playback.Stop();
    EXPECT_FALSE(engine.GetInput().Playback());
}

TEST(InputPlaybackTest, AnEventThatNeverComesFailsTheLineAndKeepsThePlayerOut) {
    engine::Engine engine;
    auto& playback = engine.AddService<InputPlayback>(engine);
    auto steps = InputPlayback::Parse("{\"wait\":0}\n{\"until\":\"win_ready\",\"timeout\":0.1}", "t");
    ASSERT_TRUE(steps);
    playback.Play(*steps, 1.0f / 60.0f);
    // 0.1 s at 1/60 is 6 frames, so 12 leave room for the starting frame and the wait of 0.
    for (int i = 0; i < 12; ++i) engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(playback.GetState(), InputPlayback::State::Failed);
    EXPECT_EQ(playback.Error().rfind("line 2: no \"win_ready\" event", 0), 0u) << playback.Error();
    // A failed replay keeps hold of the input just as a finished one does.
    EXPECT_TRUE(engine.GetInput().Playback());
}

}  // namespace
