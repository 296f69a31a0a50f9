#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

class RectTransform;

struct ShrinkToFitDef {
    float margin = 0.0f;  // canvas units kept free on each side, between the element and its parent's edges
};

// Scales its element uniformly, never above 1, so that its width fits its parent's width less
// `margin` (unscaled) on either side: a row laid out for a wide screen still shows whole, with room for what
// sits beside it, on a 4:3 one. Follows a resized window at once; the element and its parent
// need rectangles.
class ShrinkToFit : public Behaviour {
public:
    explicit ShrinkToFit(const ShrinkToFitDef& def = {}) : def_(def) {}
    // The scale for an element `width` wide in a parent `parentWidth` wide (canvas units).
    static float ScaleFor(float width, float parentWidth, float margin);

protected:
    void Awake() override;
    void Update() override;

private:
    ShrinkToFitDef def_;
    RectTransform* rect_ = nullptr;
};

}  // namespace engine
