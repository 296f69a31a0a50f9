#pragma once

#include "platform/core/Vector3.h"

namespace engine {
class Transform;
}

namespace TransformExtend {

// Places `current` on the circle of radius `distance` (world units) around `pivot`, at
// `degress` degrees counter-clockwise from the positive x axis, in the plane z = pivot.z. The
// object's rotation is not changed.
void RotateAroundDistance2D(engine::Transform& current, engine::Vector3 pivot, float degress, float distance);

}  // namespace TransformExtend
