#pragma once

// Between the engine's vectors and Box2D's; physics .cpp files only.
#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Vector2.h"

namespace engine {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline Vector2 Abs(Vector2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }
inline Vector2 Scaled(Vector2 v, Vector2 s) { return {v.x * s.x, v.y * s.y}; }
inline float MaxOf(Vector2 v) { return v.x > v.y ? v.x : v.y; }
inline bool Finite(float f) { return std::isfinite(f); }
inline bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Where a new body goes: the transform's placement, or the origin when that is not finite
// (Box2D asserts on it; the caller reports the problem).
inline bool PlaceBody(b2BodyDef& def, Vector2 position, float degrees) {
    const bool finite = Finite(position) && Finite(degrees);
    def.position = finite ? ToB2(position) : b2Vec2_zero;
    def.angle = finite ? degrees * mathf::kDeg2Rad : 0.0f;
    return finite;
}

// Whether the fixture's shape (skin included) holds the world point.
inline bool FixtureHoldsPoint(const b2Fixture& f, b2Vec2 p) {
    const b2Shape& shape = *f.GetShape();
    b2CircleShape dot;
    dot.m_radius = 0.0f;
    dot.m_p = p;
    b2Transform identity;
    identity.SetIdentity();
    for (int child = 0; child < shape.GetChildCount(); ++child)
        if (b2TestOverlap(&shape, child, &dot, 0, f.GetBody()->GetTransform(), identity)) return true;
    return false;
}

}  // namespace engine
