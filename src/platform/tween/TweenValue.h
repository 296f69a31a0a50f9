#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

// The animated value of a tween, whatever its type: up to four floats (a float, a vector, a
// colour), so one update loop serves every target.
struct TweenValue {
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};

    constexpr TweenValue() = default;
    constexpr explicit TweenValue(float x) : v{x, 0.0f, 0.0f, 0.0f} {}
    constexpr TweenValue(Vector2 p) : v{p.x, p.y, 0.0f, 0.0f} {}
    constexpr TweenValue(Vector3 p) : v{p.x, p.y, p.z, 0.0f} {}
    constexpr TweenValue(Color c) : v{c.r, c.g, c.b, c.a} {}

    constexpr float X() const { return v[0]; }
    constexpr Vector2 ToVector2() const { return {v[0], v[1]}; }
    constexpr Vector3 ToVector3() const { return {v[0], v[1], v[2]}; }
    constexpr Color ToColor() const { return {v[0], v[1], v[2], v[3]}; }
};

}  // namespace engine
