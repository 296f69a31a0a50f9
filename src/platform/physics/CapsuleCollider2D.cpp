#include "platform/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "platform/physics/PhysicsConvert.h"

namespace engine {
namespace {

constexpr float kMinExtent = 0.001f;
// Half the thickness of the capsule's core segment. Box2D wants a polygon with area, so the
// segment is a sliver this thin; its skin (the radius) is the capsule's roundness.
constexpr float kCoreHalfThickness = 0.0025f;

struct Outline {
    bool disc;
    float radius;
    float halfCore;
};

Outline OutlineOf(Vector2 size, CapsuleDirection2D direction, Vector2 scale) {
    const Vector2 s = Scaled(size, Abs(scale));
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const float along = std::max(vertical ? s.y : s.x, kMinExtent);
    const float across = std::max(vertical ? s.x : s.y, kMinExtent);
    const float radius = 0.5f * std::min(along, across);
    const float halfCore = 0.5f * along - radius;
    return {halfCore < kCoreHalfThickness, radius, halfCore};
}

// A capsule with no length is a disc; as a sliver it would roll on its corners.
void FillDisc(b2CircleShape& circle, const Outline& o, Vector2 offset) {
    circle.m_radius = o.radius;
    circle.m_p = ToB2(offset);
}

void FillCapsule(b2PolygonShape& shape, const Outline& o, CapsuleDirection2D direction, Vector2 offset) {
    // The sliver lies inside the skin, so the outline is exact to within its thickness.
    const float inner = std::max(o.radius - kCoreHalfThickness, kMinExtent);
    if (direction == CapsuleDirection2D::Vertical) shape.SetAsBox(kCoreHalfThickness, o.halfCore, ToB2(offset), 0.0f);
    else shape.SetAsBox(o.halfCore, kCoreHalfThickness, ToB2(offset), 0.0f);
    shape.m_radius = inner;
}

}  // namespace

void CapsuleCollider2D::SetSize(Vector2 size) {
    if (!Finite(size)) return ReportShapeProblem("size is not a finite number");
    size_ = {std::max(size.x, kMinExtent), std::max(size.y, kMinExtent)};
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(ShapeSink& sink, Vector2 offset, Vector2 scale) const {
    const Outline o = OutlineOf(size_, direction_, scale);
    if (o.disc) {
        b2CircleShape circle;
        FillDisc(circle, o, offset);
        sink.Add(circle);
    } else {
        b2PolygonShape shape;
        FillCapsule(shape, o, direction_, offset);
        sink.Add(shape);
    }
}

bool CapsuleCollider2D::ReshapeInPlace(const std::vector<b2Fixture*>& fixtures, Vector2 offset, Vector2 scale) const {
    const Outline o = OutlineOf(size_, direction_, scale);
    const b2Shape::Type wanted = o.disc ? b2Shape::e_circle : b2Shape::e_polygon;
    if (fixtures.size() != 1 || fixtures[0]->GetType() != wanted) return false;
    if (o.disc) FillDisc(*static_cast<b2CircleShape*>(fixtures[0]->GetShape()), o, offset);
    else FillCapsule(*static_cast<b2PolygonShape*>(fixtures[0]->GetShape()), o, direction_, offset);
    return true;
}

}  // namespace engine
