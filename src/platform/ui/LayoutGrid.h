#pragma once

#include "platform/core/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

struct LayoutGridDef {
    Vector2 cellSize{100.0f, 100.0f};  // canvas units; every child is given this size
    Vector2 spacing{0.0f, 0.0f};       // canvas units between cells
    int columns = 4;                   // cells per row, at least 1
};

// Children in rows of `columns` cells, from the top left, in sibling order; the block of cells
// is centred in the rectangle.
class LayoutGrid : public LayoutGroup {
public:
    explicit LayoutGrid(const LayoutGridDef& def = {}) : def_(def) {}
    void Arrange(RectTransform& self) override;

private:
    LayoutGridDef def_;
};

}  // namespace engine
