#pragma once

#include <algorithm>

#include "platform/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle in world units (x, y); what a renderer covers on its plane.
struct Bounds {
    Vector2 min{};
    Vector2 max{};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    void Encapsulate(Vector2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

}  // namespace engine
