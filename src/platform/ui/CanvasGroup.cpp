/*
 * Registers a canvas group with the rectangle on its object, adding one if missing, so that the
 * canvas walk can read it from there.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void CanvasGroup::Awake() {
    rect_ = gameObject().GetComponent<RectTransform>();
    if (!rect_) rect_ = gameObject().AddComponent<RectTransform>();
    rect_->group_ = this;
}

void CanvasGroup::OnDestroy() {
    // Another group may have taken the slot since, and must keep it.
    if (rect_ && rect_->group_ == this) rect_->group_ = nullptr;
}

}  // namespace engine
