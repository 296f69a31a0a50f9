#pragma once

// Between the engine's vectors and Box2D's; physics .cpp files only.
#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/Vector2.h"

namespace engine {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline Vector2 Abs(Vector2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }
inline Vector2 Scaled(Vector2 v, Vector2 s) { return {v.x * s.x, v.y * s.y}; }
inline float MaxOf(Vector2 v) { return v.x > v.y ? v.x : v.y; }

}  // namespace engine
