#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"

namespace engine {

class Button;
class Input;
class RectTransform;
class Slider;

// Routes the primary pointer to the interface: before game behaviours update, it hit-tests the
// pointer against the raycast targets of every canvas, topmost first; a press and a release on
// the same interactable button click it; a press on a slider drags it.
//
// The test runs on the frames the pointer acts: it moves, goes down, is held, comes up, a finger
// touches, the wheel turns, or the screen changes size. On the other frames nothing can press,
// drag or click, so the answer of the last test stands and the canvases are not walked.
//
// Switching it off (deactivating its object or disabling it) blocks all interface input: no
// clicks, no drags, and the pointer counts as over nothing.
class UIInputHandler : public Behaviour {
public:
    static constexpr int kExecutionOrder = -1000;

    // The pointer is over a raycast target of an interface element. Exact on every frame the
    // pointer acts, also when asked before this handler's update (a press on a collider is
    // delivered at the frame's start); on a frame it rests, the last test's answer.
    bool IsPointerOverUI() const { return Hovered() != nullptr; }
    // The element under the pointer, or null; the same rule.
    RectTransform* Hovered() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Whether this frame's input calls for a test (see the class comment).
    bool PointerActs(const Input& input) const;
    // Tests now and keeps the answer for this frame.
    void Test() const;
    // The topmost hit over all canvases (higher sorting order first).
    RectTransform* HitTest(Vector2 pixel, bool& interactable) const;
    void Press(RectTransform& target);
    void Drag(Slider& slider, Vector2 pixel);
    void Click(Button& button);
    void Release();

    // The last test: what it found, where and for which screen, and on which frame (-1: none
    // since the handler was switched on). A query may test, so these change behind const.
    mutable Ref<RectTransform> over_;
    mutable bool overInteractable_ = true;
    mutable Vector2 testedAt_{};
    mutable int testedWidth_ = 0, testedHeight_ = 0;
    mutable std::int64_t testedFrame_ = -1;
    Ref<Button> pressed_;
    Ref<Slider> dragging_;
};

}  // namespace engine
