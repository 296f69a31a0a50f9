#include "platform/physics/EdgeCollider2D.h"

#include <algorithm>

#include "platform/physics/PhysicsConvert.h"

namespace engine {

void EdgeCollider2D::SetPoints(const std::vector<Vector2>& points) {
    for (Vector2 p : points)
        if (!Finite(p)) return ReportShapeProblem("a point is not a finite number");
    points_ = points;
    ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    if (!Finite(radius)) return ReportShapeProblem("edge radius is not a finite number");
    edgeRadius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeSink& sink, Vector2 offset, Vector2 scale) const {
    if (points_.size() < 2) {
        ReportShapeProblem("an edge needs at least 2 points");
        return;
    }
    // Separate two-sided segments rather than a Box2D chain: chains collide from one side only,
    // and a terrain outline must hold things on whichever side they land.
    const float radius = std::max(edgeRadius_ * MaxOf(Abs(scale)), b2_polygonRadius);
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const b2Vec2 a = ToB2(Scaled(points_[i], scale) + offset);
        const b2Vec2 b = ToB2(Scaled(points_[i + 1], scale) + offset);
        if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(a, b);
        edge.m_radius = radius;
        sink.Add(edge);
    }
}

}  // namespace engine
