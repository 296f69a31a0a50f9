#include "platform/physics/BoxCollider2D.h"

#include <algorithm>

#include "platform/physics/PhysicsConvert.h"

namespace engine {
namespace {

constexpr float kMinExtent = 0.001f;

// The rounded box is a core rectangle with a skin of `radius` around it, which Box2D collides
// as one shape. Without an edge radius the skin is Box2D's own polygon skin, so a box of size
// (1, 1) touches at exactly 0.5 from its centre either way.
void Fill(b2PolygonShape& box, Vector2 size, float edgeRadius, Vector2 offset, Vector2 scale) {
    const Vector2 half = Scaled(size, Abs(scale)) * 0.5f;
    const float radius = edgeRadius * MaxOf(Abs(scale));
    const float skin = radius > 0.0f ? radius : b2_polygonRadius;
    const float hx = std::max(half.x - (radius > 0.0f ? 0.0f : skin), kMinExtent);
    const float hy = std::max(half.y - (radius > 0.0f ? 0.0f : skin), kMinExtent);
    box.SetAsBox(hx, hy, ToB2(offset), 0.0f);
    box.m_radius = skin;
}

}  // namespace

void BoxCollider2D::SetSize(Vector2 size) {
    if (!Finite(size)) return ReportShapeProblem("size is not a finite number");
    size_ = {std::max(size.x, kMinExtent), std::max(size.y, kMinExtent)};
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    if (!Finite(radius)) return ReportShapeProblem("edge radius is not a finite number");
    edgeRadius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink, Vector2 offset, Vector2 scale) const {
    b2PolygonShape box;
    Fill(box, size_, edgeRadius_, offset, scale);
    sink.Add(box);
}

bool BoxCollider2D::ReshapeInPlace(const std::vector<b2Fixture*>& fixtures, Vector2 offset, Vector2 scale) const {
    if (fixtures.size() != 1 || fixtures[0]->GetType() != b2Shape::e_polygon) return false;
    Fill(*static_cast<b2PolygonShape*>(fixtures[0]->GetShape()), size_, edgeRadius_, offset, scale);
    return true;
}

}  // namespace engine
