/*
 * Ties a graphic to the rectangle on its object and gives subclasses the two things they draw
 * with: the final colour and the rectangle's corners in screen pixels.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

namespace engine {

void Graphic::Awake() {
    rect_ = gameObject().GetComponent<RectTransform>();
    if (!rect_) rect_ = gameObject().AddComponent<RectTransform>();
    rect_->graphic_ = this;
}

void Graphic::OnDestroy() {
    // Clears the slot only while it still points here, so a graphic registered later stays.
    if (rect_ && rect_->graphic_ == this) rect_->graphic_ = nullptr;
}

Color Graphic::DrawnColor(float groupAlpha) const {
    Color c = color_ * tint_;
    c.a *= groupAlpha;
    return c;
}

void Graphic::PixelCorners(const UIDrawContext& context, Vector2 out[4]) const {
    const Vector2 min = rect_->LocalMin(), size = rect_->Size();
    const Transform& t = transform();
    // Each corner goes through the transform by itself, so a turned or scaled element is drawn
    // turned or scaled.
    out[0] = context.ToPixels(t.TransformPoint({min.x, min.y, 0}));
    out[1] = context.ToPixels(t.TransformPoint({min.x + size.x, min.y, 0}));
    out[2] = context.ToPixels(t.TransformPoint({min.x + size.x, min.y + size.y, 0}));
    out[3] = context.ToPixels(t.TransformPoint({min.x, min.y + size.y, 0}));
}

}  // namespace engine
