/*
 * Turns queued input events into per-frame state for pointer, touches, keys and wheel. BeginFrame
 * clears what lasts one frame, picks the player's or the recorded queue, and feeds each event to
 * Apply in order. One touch at a time may act as the pointer; primaryTouch_ holds its id, or -1
 * when there is none.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace engine {

// The minimum of 1 keeps PointerViewport from dividing by zero.
void Input::SetScreenSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

// Flips y: on an 800 x 600 screen, (200, 150) gives (0.25, 0.75). The result is not clamped.
Vector2 Input::PointerViewport() const {
    return {pointer_.x / static_cast<float>(width_), 1.0f - pointer_.y / static_cast<float>(height_)};
}

// The pointer is valid only until touches_ is next changed in size.
Touch* Input::FindTouch(int id) {
    for (Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void Input::BeginFrame() {
    pressed_ = released_ = false;
    keyPressed_.fill(false);
    wheel_ = 0.0f;
    // Touches that ended last frame go; the rest start the frame still.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.deltaPosition = {};
    }
    playerActed_ = false;
    if (playback_) {
        using T = InputEvent::Type;
        // During playback the player's events are not applied; a press among them only sets
        // playerActed_.
        for (const InputEvent& e : queue_)
            playerActed_ = playerActed_ || e.type == T::PointerDown || e.type == T::TouchDown || e.type == T::KeyDown;
        queue_.clear();
        draining_.swap(recorded_);
    } else {
        draining_.swap(queue_);
    }
    for (const InputEvent& e : draining_) Apply(e);
    draining_.clear();
}

void Input::SetPlayback(bool on) {
    // Without this return, a repeated call would drop presses in progress.
    if (playback_ == on) return;
    playback_ = on;
    recorded_.clear();
    // Neither the recording nor the player may leave a press behind that the other never ends.
    queue_.clear();
    held_ = false;
    primaryTouch_ = -1;
    touches_.clear();
    keyHeld_.fill(false);
}

void Input::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::PointerDown:
            pointer_ = e.position;
            pressed_ = held_ = true;
            primaryTouch_ = -1;
            break;
        case T::PointerMove:
            // While a touch drives the pointer, mouse moves are ignored.
            if (primaryTouch_ < 0) pointer_ = e.position;
            break;
        case T::PointerUp:
            if (primaryTouch_ >= 0) break;
            pointer_ = e.position;
            // A press and release within one frame leaves pressed_ and released_ both true.
            if (held_) released_ = true;
            held_ = false;
            break;
        case T::TouchDown:
            touches_.push_back({e.touchId, e.position, {}, Touch::Phase::Began});
            // A further touch while something is held is only listed.
            if (!held_) {
                primaryTouch_ = e.touchId;
                pointer_ = e.position;
                pressed_ = held_ = true;
            }
            break;
        case T::TouchMove:
            if (Touch* t = FindTouch(e.touchId)) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // Began survives moves in the same frame, so a new touch is not missed.
                if (t->phase != Touch::Phase::Began) t->phase = Touch::Phase::Moved;
            }
            if (e.touchId == primaryTouch_) pointer_ = e.position;
            break;
        case T::TouchUp:
            if (Touch* t = FindTouch(e.touchId)) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // The touch stays listed until the next BeginFrame.
                t->phase = Touch::Phase::Ended;
            }
            if (e.touchId == primaryTouch_) {
                pointer_ = e.position;
                released_ = true;
                held_ = false;
                primaryTouch_ = -1;
            }
            break;
        case T::KeyDown:
            // Repeated downs of a held key do not count as new presses.
            if (!keyHeld_[Index(e.key)]) keyPressed_[Index(e.key)] = true;
            keyHeld_[Index(e.key)] = true;
            break;
        case T::KeyUp:
            keyHeld_[Index(e.key)] = false;
            break;
        case T::Wheel:
            wheel_ += e.wheel;
            break;
    }
}

}  // namespace engine
