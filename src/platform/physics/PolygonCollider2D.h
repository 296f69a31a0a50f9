#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

struct PolygonCollider2DDef : Collider2DDef {
    // The outline, metres in the object's frame (scaled by the transform), either winding, at
    // least 3 points, convex or not, not self-intersecting.
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// A solid polygon. Concave outlines are cut into triangles (convex outlines of up to 8 points
// stay one piece); enter and exit still come once per pair of colliders. Setting the points
// rebuilds the shape, which ends its contacts and starts them again on the next step.
class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(const PolygonCollider2DDef& def = {}) : Collider2D(def), points_(def.points) {}

    const std::vector<Vector2>& Points() const { return points_; }
    // An outline of fewer than 3 usable points is reported and leaves the collider without a shape.
    void SetPoints(const std::vector<Vector2>& points);

protected:
    void BuildShapes(ShapeSink& sink, Vector2 offset, Vector2 scale) const override;

private:
    std::vector<Vector2> points_;
    mutable std::vector<Vector2> scratch_;  // scaled outline, kept to avoid allocating per rebuild
    mutable std::vector<int> triangles_;
};

}  // namespace engine
