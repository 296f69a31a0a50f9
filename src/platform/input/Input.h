#pragma once

#include <array>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/input/InputEvent.h"
#include "platform/input/Key.h"

namespace engine {

// A finger on the screen.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    int id = 0;
    Vector2 position{};       // pixels, origin top left
    Vector2 deltaPosition{};  // pixels moved since the previous frame
    Phase phase = Phase::Began;
};

// The state of the pointer, touches and keys for the current frame. Events pushed during a
// frame take effect at the start of the next (BeginFrame), so every behaviour of a frame
// sees the same input.
//
// The primary pointer is the mouse's left button or the first touch, whichever acts.
class Input {
public:
    void Push(const InputEvent& event) { queue_.push_back(event); }
    // Drains the queue into this frame's state. Called by the frame loop only.
    void BeginFrame();

    // While recorded input plays, the game sees only the events pushed with PushRecorded; what
    // the player does is dropped, and a press, a touch or a key going down is noted instead
    // (PlayerActed), so the player can stop the playing. Switching playback off drops the
    // recorded events not yet taken and lifts the pointer, touches and keys it left down.
    void SetPlayback(bool on);
    bool Playback() const { return playback_; }
    void PushRecorded(const InputEvent& event) { recorded_.push_back(event); }
    // During playback: the player pressed, touched or hit a key this frame.
    bool PlayerActed() const { return playerActed_; }

    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }

    Vector2 PointerPosition() const { return pointer_; }
    // 0..1 across the screen, origin at the bottom left.
    Vector2 PointerViewport() const;
    bool PointerPressed() const { return pressed_; }    // went down this frame
    bool PointerHeld() const { return held_; }          // is down now
    bool PointerReleased() const { return released_; }  // went up this frame

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[static_cast<size_t>(index)]; }

    bool KeyPressed(Key key) const { return keyPressed_[Index(key)]; }
    bool KeyHeld(Key key) const { return keyHeld_[Index(key)]; }
    // Wheel notches this frame.
    float Wheel() const { return wheel_; }

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }
    void Apply(const InputEvent& e);
    Touch* FindTouch(int id);

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> recorded_;
    std::vector<InputEvent> draining_;
    bool playback_ = false;
    bool playerActed_ = false;
    std::vector<Touch> touches_;
    Vector2 pointer_{};
    bool pressed_ = false, held_ = false, released_ = false;
    int primaryTouch_ = -1;  // id of the touch that drives the pointer, -1 for the mouse
    std::array<bool, static_cast<size_t>(Key::Count)> keyPressed_{};
    std::array<bool, static_cast<size_t>(Key::Count)> keyHeld_{};
    float wheel_ = 0.0f;
    int width_ = 1280, height_ = 720;
};

}  // namespace engine
