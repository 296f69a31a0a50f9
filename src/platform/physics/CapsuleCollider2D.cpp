#include "platform/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "platform/physics/PhysicsConvert.h"

namespace engine {
namespace {

constexpr float kMinExtent = 0.001f;
// Half the thickness of the capsule's core segment. Box2D wants a polygon with area, so the
// segment is a sliver this thin; its skin (the radius) is the capsule's roundness.
constexpr float kCoreHalfThickness = 0.0025f;

void Fill(b2PolygonShape& shape, Vector2 size, CapsuleDirection2D direction, Vector2 offset, Vector2 scale) {
    const Vector2 s = Scaled(size, scale);
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const float along = std::max(vertical ? s.y : s.x, kMinExtent);
    const float across = std::max(vertical ? s.x : s.y, kMinExtent);
    const float radius = 0.5f * std::min(along, across);
    const float halfCore = std::max(0.5f * along - radius, kCoreHalfThickness);
    const float inner = std::max(radius - kCoreHalfThickness, kMinExtent);
    // The sliver lies inside the skin, so the outline is exact to within its thickness.
    if (vertical) shape.SetAsBox(kCoreHalfThickness, halfCore, ToB2(offset), 0.0f);
    else shape.SetAsBox(halfCore, kCoreHalfThickness, ToB2(offset), 0.0f);
    shape.m_radius = inner;
}

}  // namespace

void CapsuleCollider2D::SetSize(Vector2 size) {
    size_ = {std::max(size.x, kMinExtent), std::max(size.y, kMinExtent)};
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(ShapeSink& sink, Vector2 offset, Vector2 scale) const {
    b2PolygonShape shape;
    Fill(shape, size_, direction_, offset, scale);
    sink.Add(shape);
}

bool CapsuleCollider2D::ReshapeInPlace(const std::vector<b2Fixture*>& fixtures, Vector2 offset, Vector2 scale) const {
    if (fixtures.size() != 1 || fixtures[0]->GetType() != b2Shape::e_polygon) return false;
    Fill(*static_cast<b2PolygonShape*>(fixtures[0]->GetShape()), size_, direction_, offset, scale);
    return true;
}

}  // namespace engine
