/*
 * Places the active children of a rectangle in a grid of equal cells. Arrange counts them first,
 * because the block's size must be known before it can be centred, then sets each child's anchors,
 * size and position.
 */
#include "platform/ui/LayoutGrid.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void LayoutGrid::Arrange(RectTransform& self) {
    const int columns = std::max(1, def_.columns);
    Transform& t = self.transform();
    int count = 0;
    for (int i = 0; i < t.ChildCount(); ++i)
        if (t.GetChild(i)->gameObject().ActiveSelf()) ++count;
    if (count == 0) return;
    const int usedColumns = std::min(columns, count);
    // Rounds up: 5 children in 4 columns give (5 + 3) / 4 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    const float blockW = usedColumns * def_.cellSize.x + (usedColumns - 1) * def_.spacing.x;
    const float blockH = rows * def_.cellSize.y + (rows - 1) * def_.spacing.y;
    int index = 0;
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (!child.ActiveSelf()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        const int col = index % columns, row = index / columns;
        // Advances before the rectangle check to match the count above, so an active child without
        // a rectangle leaves its cell empty.
        ++index;
        if (!rect) continue;
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(def_.cellSize);
        const float cx = -blockW * 0.5f + col * (def_.cellSize.x + def_.spacing.x) + def_.cellSize.x * 0.5f;
        const float cy = blockH * 0.5f - row * (def_.cellSize.y + def_.spacing.y) - def_.cellSize.y * 0.5f;
        const Vector2 p = rect->Pivot();
        // The position places the pivot, so a pivot away from the middle is offset by its share of
        // the cell.
        rect->SetAnchoredPosition({cx + (p.x - 0.5f) * def_.cellSize.x, cy + (p.y - 0.5f) * def_.cellSize.y});
    }
}

}  // namespace engine
