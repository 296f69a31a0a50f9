#pragma once

#include <vector>

#include "platform/core/Vector2.h"

namespace engine {

// Cuts simple polygons into pieces Box2D can collide.
class Triangulator {
public:
    // Twice the signed area: positive for counter-clockwise outlines.
    static float SignedArea2(const std::vector<Vector2>& outline);
    static bool IsConvex(const std::vector<Vector2>& outline);
    // Ear clipping: appends three indices per triangle to `out` (counter-clockwise) and returns
    // how many triangles it made. A self-intersecting outline yields what could be cut.
    static int Triangulate(const std::vector<Vector2>& outline, std::vector<int>& out);
};

}  // namespace engine
