/*
 * Registers a layout with the rectangle on its object, adding one if missing, so that the canvas
 * walk can arrange the children before visiting them.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Awake() {
    rect_ = gameObject().GetComponent<RectTransform>();
    if (!rect_) rect_ = gameObject().AddComponent<RectTransform>();
    rect_->layout_ = this;
}

void LayoutGroup::OnDestroy() {
    // A layout registered later keeps the slot.
    if (rect_ && rect_->layout_ == this) rect_->layout_ = nullptr;
}

}  // namespace engine
