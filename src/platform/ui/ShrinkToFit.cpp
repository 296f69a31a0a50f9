#include "platform/ui/ShrinkToFit.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float ShrinkToFit::ScaleFor(float width, float parentWidth, float margin) {
    // The margins stay at full size (what sits in them, page arrows, does not shrink): only the
    // element gives way.
    const float room = parentWidth - 2.0f * margin;
    if (width <= 0.0f || room <= 0.0f) return 1.0f;
    return std::min(1.0f, room / width);
}

void ShrinkToFit::Awake() { rect_ = gameObject().GetComponent<RectTransform>(); }

void ShrinkToFit::Update() {
    Transform* parent = transform().Parent();
    const RectTransform* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!rect_ || !parentRect) return;
    const float s = ScaleFor(rect_->Width(), parentRect->Width(), def_.margin);
    if (transform().LocalScale().x != s) transform().SetLocalScale({s, s, 1.0f});
}

}  // namespace engine
