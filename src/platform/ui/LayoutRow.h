#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine {

struct LayoutRowDef {
    float spacing = 0.0f;  // canvas units between neighbours
    float padding = 0.0f;  // canvas units kept free at the left end
    bool centered = true;  // the row as a whole is centred in the rectangle, else it starts at the left
};

// Children side by side, left to right in sibling order, each at its own size, vertically centred.
class LayoutRow : public LayoutGroup {
public:
    explicit LayoutRow(const LayoutRowDef& def = {}) : def_(def) {}
    void Arrange(RectTransform& self) override;

private:
    LayoutRowDef def_;
};

}  // namespace engine
