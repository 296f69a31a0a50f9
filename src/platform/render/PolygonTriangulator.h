#pragma once

#include <span>
#include <vector>

#include "platform/core/Vector2.h"

namespace engine {

// Cuts a simple polygon (no holes, either winding) into triangles by ear clipping: O(n²) in the
// corners, which is fine for terrain outlines of a few hundred corners built once per level.
// Repeated corners and corners on a straight run are skipped. A self-crossing outline gets
// triangles too (never a hang), though they may overlap.
class PolygonTriangulator {
public:
    // Twice the signed area: positive when the corners run anticlockwise.
    static float SignedArea2(std::span<const Vector2> polygon);

    // Appends the triangles, as corner indices into `polygon` (three per triangle, anticlockwise),
    // to `triangles`. Uses the triangulator's own scratch storage, kept between calls.
    void Triangulate(std::span<const Vector2> polygon, std::vector<int>& triangles);

private:
    bool IsEar(std::span<const Vector2> polygon, int prev, int at, int next) const;

    std::vector<int> ring_;  // corners not yet cut off, anticlockwise
};

}  // namespace engine
