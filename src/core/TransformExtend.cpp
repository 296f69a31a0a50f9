/*
 * Places an object by polar coordinates around a pivot.
 */
#include "core/TransformExtend.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace TransformExtend {

namespace {
constexpr float kDegToRad = 0.017453292f;
}

void RotateAroundDistance2D(engine::Transform& current, engine::Vector3 pivot, float degress, float distance) {
    // std::cos and std::sin take radians: 90 degrees becomes about 1.5708, which puts the object
    // `distance` above the pivot.
    const float theta = degress * kDegToRad;
    current.SetPosition({pivot.x + std::cos(theta) * distance, pivot.y + std::sin(theta) * distance, pivot.z});
}

}  // namespace TransformExtend
