#pragma once

#include "platform/core/Component.h"

namespace engine {

class RectTransform;

// Places the active children of its element (a row of map buttons, a grid of level buttons).
// The canvas asks it to arrange them every frame before they are laid out, so children shown,
// hidden or reordered take their places at once.
class LayoutGroup : public Component {
public:
    virtual void Arrange(RectTransform& self) = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    RectTransform* rect_ = nullptr;
};

}  // namespace engine
