/*
 * Drives Input by hand, without an engine: Push queues events and BeginFrame applies them and
 * starts a new frame's state. Pressed and released flags last one frame, while held spans the
 * frames between them. Mouse and touch feed the same primary pointer, and in playback the events
 * come from PushRecorded instead of Push.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::Vector2;

// A mouse event can leave the touch id at 0; for touches the id ties a down, its moves and its up
// together.
InputEvent Event(InputEvent::Type type, Vector2 at, int touch = 0) {
    InputEvent e;
    e.type = type;
    e.position = at;
    e.touchId = touch;
    return e;
}

TEST(InputTest, TheMouseDrivesThePrimaryPointerOneFrameAtATime) {
    Input input;
    // The viewport position is relative to this size: 250 / 1000 = 0.25 across and 1 - 100 / 500 =
    // 0.8 up.
    input.SetScreenSize(1000, 500);
    input.Push(Event(InputEvent::Type::PointerDown, {250, 100}));
    EXPECT_FALSE(input.PointerPressed());  // events take effect at the start of the next frame
    input.BeginFrame();
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vector2(250, 100));
    EXPECT_NEAR(input.PointerViewport().x, 0.25f, 1e-6f);
    EXPECT_NEAR(input.PointerViewport().y, 0.8f, 1e-6f);  // 0 at the bottom
    // A frame without events still matters: it ends the press but not the hold.
    input.BeginFrame();
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    // Both events land in one frame, and the pointer ends where the later one, the release, puts
    // it.
    input.Push(Event(InputEvent::Type::PointerMove, {300, 120}));
    input.Push(Event(InputEvent::Type::PointerUp, {310, 130}));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vector2(310, 130));
    input.BeginFrame();
    EXPECT_FALSE(input.PointerReleased());
}

TEST(InputTest, TheFirstTouchIsThePrimaryPointerAndTouchesReportTheirMoves) {
    Input input;
    // GetTouch takes an index in order of arrival, not an id: finger 7 is touch 0 and finger 9 is
    // touch 1.
    input.Push(Event(InputEvent::Type::TouchDown, {100, 100}, 7));
    input.Push(Event(InputEvent::Type::TouchDown, {400, 100}, 9));
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_EQ(input.PointerPosition(), Vector2(100, 100));
    // The deltas add up within a frame: (10, -10) twice gives (20, -20). y is not flipped here,
    // unlike in the viewport position.
    input.Push(Event(InputEvent::Type::TouchMove, {110, 90}, 7));
    input.Push(Event(InputEvent::Type::TouchMove, {120, 80}, 7));
    input.Push(Event(InputEvent::Type::TouchMove, {380, 100}, 9));
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(20, -20));  // both moves of the frame
    EXPECT_EQ(input.GetTouch(1).deltaPosition, Vector2(-20, 0));
    EXPECT_EQ(input.PointerPosition(), Vector2(120, 80));  // the second finger does not steer it
    // With no move in the frame the delta falls back to zero instead of repeating the last one.
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(0, 0));
    // Lifting the second finger leaves the pointer held; lifting the first releases it.
    input.Push(Event(InputEvent::Type::TouchUp, {380, 100}, 9));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.TouchCount(), 2);  // an ended touch is seen for one frame
    input.Push(Event(InputEvent::Type::TouchUp, {120, 80}, 7));
    input.BeginFrame();
    // Finger 9, counted in the frame it ended, is gone by now; finger 7 has just ended and is the
    // one left.
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_TRUE(input.PointerReleased());
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, AKeyIsPressedOnceAndHeldUntilReleased) {
    Input input;
    InputEvent down;
    down.type = InputEvent::Type::KeyDown;
    down.key = engine::Key::Escape;
    input.Push(down);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressed(engine::Key::Escape));
    EXPECT_FALSE(input.KeyPressed(engine::Key::F11));
    input.Push(down);  // a repeat while held is no new press
    input.BeginFrame();
    EXPECT_FALSE(input.KeyPressed(engine::Key::Escape));
    EXPECT_TRUE(input.KeyHeld(engine::Key::Escape));
    // Copied from the press so that it carries the same key.
    InputEvent up = down;
    up.type = InputEvent::Type::KeyUp;
    input.Push(up);
    input.BeginFrame();
    EXPECT_FALSE(input.KeyHeld(engine::Key::Escape));
}


TEST(InputTest, DuringPlaybackOnlyTheRecordingReachesTheGameAndThePlayersPressIsNoted) {
    Input input;
    input.SetPlayback(true);
    input.PushRecorded(Event(InputEvent::Type::PointerDown, {100, 100}));
    // Let through, this would lift the pointer the recording holds and move it to (500, 400).
    input.Push(Event(InputEvent::Type::PointerUp, {500, 400}));  // the player's: dropped
    input.BeginFrame();
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vector2(100, 100));
    EXPECT_FALSE(input.PlayerActed());  // a release alone is no request
    for (InputEvent::Type press : {InputEvent::Type::PointerDown, InputEvent::Type::TouchDown,
                                   InputEvent::Type::KeyDown}) {
        input.Push(Event(press, {500, 400}, 7));
        input.BeginFrame();
        EXPECT_TRUE(input.PlayerActed());
        // The player's touch is noted as an act but does not become a touch the game can see.
        EXPECT_EQ(input.TouchCount(), 0);
        EXPECT_FALSE(input.KeyPressed(engine::Key::Escape));
        input.BeginFrame();
        EXPECT_FALSE(input.PlayerActed());  // for one frame
    }
    // Handing the input back lifts what the recording held down and drops what it had queued.
    input.PushRecorded(Event(InputEvent::Type::PointerMove, {120, 100}));
    // Takes effect at once: the pointer is up before the next BeginFrame.
    input.SetPlayback(false);
    EXPECT_FALSE(input.PointerHeld());
    input.BeginFrame();
    // The queued move to (120, 100) was dropped, so the position is still that of the recorded
    // press.
    EXPECT_EQ(input.PointerPosition(), Vector2(100, 100));
    input.Push(Event(InputEvent::Type::PointerDown, {300, 300}));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerPressed());
    // Outside playback a press is ordinary input and does not count as the player acting.
    EXPECT_FALSE(input.PlayerActed());
}

}  // namespace
