#pragma once

#include <array>

#include "platform/core/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One touching point of a contact, in world units.
struct ContactPoint2D {
    Vector2 point{};
    // Unit normal pointing from the other collider towards the receiver's collider.
    Vector2 normal{};
};

// What a behaviour learns about a collision, from its own side. Valid only during the call.
class Collision2D {
public:
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* ownCollider = nullptr;    // the receiver's collider in this contact
    Rigidbody2D* rigidbody = nullptr;     // the other object's body; null for a static collider
    GameObject* gameObject = nullptr;     // the other object
    // Velocity of the other body minus the receiver's, at the contact point, in m/s, measured
    // before the solver resolved the contact (so a hard hit shows its full closing speed).
    // Zero in an exit.
    Vector2 relativeVelocity{};
    int contactCount = 0;  // 0..2; 0 in an exit
    std::array<ContactPoint2D, 2> contacts{};
};

}  // namespace engine
