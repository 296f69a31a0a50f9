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

// A balloon hanging where its pool placed it, held by its friction joint until it bursts:
// at the lightest touch (squared relative speed 0.3 on contact, or its own squared speed 0.3
// as a contact ends), or inside an explosion, the ability-5 area or a launched character.
class Globos : public engine::Behaviour {
public:
    static constexpr float kToque = 0.3f;              // squared speed that bursts it
    static constexpr float kFuerzaJunta = 1000000.0f;  // the joint holds it in place
    static constexpr int kSonidoGlobo = 15;

    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::Rigidbody2D* _rigidbody2D = nullptr;
    engine::CapsuleCollider2D* _capsuleCollider2D = nullptr;         // solid shape
    engine::CapsuleCollider2D* _capsuleCollider2DTrigger = nullptr;  // touch area
    engine::FrictionJoint2D* _frictionJoint2D = nullptr;
    engine::ParticleSystem* _particulaGlobo = nullptr;  // the burst
    GlobosSo* globosSo = nullptr;                       // set by the pool before Entrada()
    engine::Transform* _transform = nullptr;
    bool _explosion = false;  // burst already: contacts are ignored

    // Readies the balloon for its kind (called by the pool after activating it).
    void Entrada();
    // The burst: mission count, colliders and picture off, particles; gone 1.5 s later.
    void Explosion();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Start() override;

private:
    engine::Routine DesactivarGameObject();
};
