#include "platform/physics/CircleCollider2D.h"

#include <algorithm>

#include "platform/physics/PhysicsConvert.h"

namespace engine {
namespace {

// Box2D cannot collide a disc of radius 0; a blast that starts from nothing starts from a
// speck no one can see.
constexpr float kMinRadius = 0.001f;

void Fill(b2CircleShape& circle, float radius, Vector2 offset, Vector2 scale) {
    circle.m_radius = std::max(radius * MaxOf(Abs(scale)), kMinRadius);
    circle.m_p = ToB2(offset);
}

}  // namespace

void CircleCollider2D::SetRadius(float radius) {
    if (!Finite(radius)) return ReportShapeProblem("radius is not a finite number");
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink, Vector2 offset, Vector2 scale) const {
    b2CircleShape circle;
    Fill(circle, radius_, offset, scale);
    sink.Add(circle);
}

bool CircleCollider2D::ReshapeInPlace(const std::vector<b2Fixture*>& fixtures, Vector2 offset, Vector2 scale) const {
    if (fixtures.size() != 1 || fixtures[0]->GetType() != b2Shape::e_circle) return false;
    Fill(*static_cast<b2CircleShape*>(fixtures[0]->GetShape()), radius_, offset, scale);
    return true;
}

}  // namespace engine
