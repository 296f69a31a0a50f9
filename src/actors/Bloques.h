#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class FrictionJoint2D;
class ParticleSystem;
class PolygonCollider2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

class BloquesSo;
class ObjectPoolingSo;

// A block of a structure: shaped by its kind, held or tied by its friction joint, placed and
// emptied by the block pool. The references are wired by the block template.
class Bloques : public engine::Behaviour {
public:
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::PolygonCollider2D* _polygonCollider = nullptr;
    engine::CircleCollider2D* _circleCollider = nullptr;
    engine::BoxCollider2D* _boxCollider = nullptr;
    engine::ParticleSystem* _particula = nullptr;  // debris, a child of the block while it is whole
    bool _explosion = false;                       // broken: contacts are ignored
    engine::FrictionJoint2D* frictionJoint2D = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    BloquesSo* bloquesSo = nullptr;            // the kind, set by the pool before Entrada()
    ObjectPoolingSo* objectPoolingSo = nullptr;  // its burst pool makes the splashes
    engine::Transform* _transform = nullptr;

    // Readies the block for its kind: sprite, collider, body type, material and layer. Called
    // by the pool after activating it; `bloquesSo` must be set.
    void Entrada();
    // Empties the block before the pool deactivates it, and unties its joint.
    void Salida();
    // Colliders off, debris back under the block and off, body kinematic and asleep.
    void DesactivarComponentes();
    // Enables the one collider shape the kind asks for, sized by the kind.
    void TipoDeColider();
};
