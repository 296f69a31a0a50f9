#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class CapsuleCollider2D;
class FrictionJoint2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

class GlobosSo;

// A balloon hanging where its pool placed it, held by its friction joint until it bursts.
class Globos : public engine::Behaviour {
public:
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::Rigidbody2D* _rigidbody2D = nullptr;
    engine::CapsuleCollider2D* _capsuleCollider2D = nullptr;         // solid shape
    engine::CapsuleCollider2D* _capsuleCollider2DTrigger = nullptr;  // touch area
    engine::FrictionJoint2D* _frictionJoint2D = nullptr;
    engine::ParticleSystem* _particulaGlobo = nullptr;  // the burst
    GlobosSo* globosSo = nullptr;                       // set by the pool before Entrada()
    engine::Transform* _transform = nullptr;
    bool _explosion = false;  // burst already: contacts are ignored

    // Readies the balloon for its kind: whole, upright, held fast.
    void Entrada();

protected:
    void Start() override;
};
