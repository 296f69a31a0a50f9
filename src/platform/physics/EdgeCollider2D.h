#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

struct EdgeCollider2DDef : Collider2DDef {
    // An open polyline, metres in the object's frame (scaled by the transform), at least 2 points.
    std::vector<Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius = 0.0f;  // metres, >= 0: the thickness on each side of the line
};

// A line of segments that things collide with from either side (terrain outlines). Setting the
// points or the edge radius rebuilds it, which ends its contacts and starts them again on the
// next step. Enter and exit come once per pair of colliders, however many segments touch.
class EdgeCollider2D : public Collider2D {
public:
    explicit EdgeCollider2D(const EdgeCollider2DDef& def = {})
        : Collider2D(def), points_(def.points), edgeRadius_(def.edgeRadius) {}

    const std::vector<Vector2>& Points() const { return points_; }
    // Fewer than 2 points is reported and leaves the collider without a shape.
    void SetPoints(const std::vector<Vector2>& points);
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

protected:
    void BuildShapes(ShapeSink& sink, Vector2 offset, Vector2 scale) const override;

private:
    std::vector<Vector2> points_;
    float edgeRadius_;
};

}  // namespace engine
