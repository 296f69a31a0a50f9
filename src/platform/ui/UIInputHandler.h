#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"

namespace engine {

class Button;
class RectTransform;
class Slider;

// Routes the primary pointer to the interface: every frame, before game behaviours update, it
// hit-tests the pointer against the raycast targets of every canvas, topmost first; a press and
// a release on the same interactable button click it; a press on a slider drags it.
//
// Switching it off (deactivating its object or disabling it) blocks all interface input: no
// clicks, no drags, and the pointer counts as over nothing.
class UIInputHandler : public Behaviour {
public:
    static constexpr int kExecutionOrder = -1000;

    // The pointer is over a raycast target of an interface element this frame.
    bool IsPointerOverUI() const { return IsActiveAndEnabled() && over_.Get() != nullptr; }
    // The element under the pointer this frame, or null.
    RectTransform* Hovered() const { return IsActiveAndEnabled() ? over_.Get() : nullptr; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    // The topmost hit over all canvases (higher sorting order first).
    RectTransform* HitTest(Vector2 pixel, bool& interactable) const;
    void Press(RectTransform& target);
    void Drag(Slider& slider, Vector2 pixel);
    void Click(Button& button);
    void Release();

    Ref<RectTransform> over_;
    Ref<Button> pressed_;
    Ref<Slider> dragging_;
};

}  // namespace engine
