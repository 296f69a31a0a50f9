#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

namespace engine {

class RectTransform;
struct UIDrawContext;

// Something an interface element shows in its rectangle (an image, a text). Needs a
// RectTransform on the same object (one is added if missing). Drawn in the canvas's order:
// parents before children, siblings first to last.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Whether the pointer stops on this graphic: hit tests see only raycast targets, so a
    // decoration with it off lets presses through to what lies below.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // A second colour a button multiplies in for its states (pressed, dimmed), apart from the
    // colour that game code and tweens set.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    RectTransform* Rect() const { return rect_; }
    // The colour drawn: colour × tint, with the alpha of the groups above.
    Color DrawnColor(float groupAlpha) const;

    // Adds this frame's triangles. Called by the canvas.
    virtual void DrawUI(UIDrawContext& context, float groupAlpha) = 0;

protected:
    Graphic(Color color, bool raycastTarget) : color_(color), raycastTarget_(raycastTarget) {}
    void Awake() override;
    void OnDestroy() override;
    // The rectangle's corners in screen pixels: bottom left, bottom right, top right, top left.
    void PixelCorners(const UIDrawContext& context, Vector2 out[4]) const;

private:
    Color color_;
    bool raycastTarget_;
    Color tint_ = Color::White();
    RectTransform* rect_ = nullptr;
};

}  // namespace engine
