#pragma once

#include <optional>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

class GameObject;

// What a service that knows the screen can tell the rest of the engine (the headless runner,
// the physics' pointer presses): where a world point
// appears, and where to put the pointer to press an object (the centre of its UI rectangle or
// of its collider), so that a script's click goes through the same hit tests as a finger.
// Services that can answer derive from it too; empty answers mean "not mine".
class ScreenLocator {
public:
    virtual ~ScreenLocator() = default;
    // Pixels, origin top left; the point on the plane of `world.z` through the main camera.
    virtual std::optional<Vector2> WorldToScreen(Vector3 world) const { return std::nullopt; }
    virtual std::optional<Vector2> ScreenPointOf(GameObject& object) const { return std::nullopt; }
    // The world point on the plane z = `depth` under a screen pixel, through the main camera
    // (what a press on an object's collider is tested against).
    virtual std::optional<Vector3> ScreenToWorld(Vector2 screen, float depth = 0.0f) const { return std::nullopt; }
};

}  // namespace engine
