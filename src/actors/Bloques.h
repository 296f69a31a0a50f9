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
class PoolParticulasSo;
class ScoreSO;

// A block of a structure: shaped by its kind, held or tied by its friction joint, placed and
// emptied by the block pool. The references are wired by the block template.
//
// Contacts are judged on the squared relative speed s of the contact (no mass enters):
//   s > the kind's threshold  breaks it (100 points, debris, mission count);
//   s > 9                     cracks it (the damaged sprite) and frees its joint;
//   s > 0.5                   frees its joint;
//   s >= 25, whatever else    the impact sound, and the joint freed.
// A static kind never reacts, and a broken block ignores every later contact.
class Bloques : public engine::Behaviour {
public:
    static constexpr float kGolpeAgrieta = 9.0f;  // squared speed: a crack needs more than 3 m/s
    static constexpr float kGolpeSuelta = 0.5f;   // squared speed that frees the joint
    static constexpr float kGolpeSonido = 25.0f;  // squared speed of the impact sound (5 m/s)
    static constexpr float kAguaSonido = 25.0f;   // squared speed of the splash sound
    static constexpr float kAguaSalpica = 9.0f;   // squared speed of the splash burst
    static constexpr int kSonidoAgua = 4;

    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::PolygonCollider2D* _polygonCollider = nullptr;
    engine::CircleCollider2D* _circleCollider = nullptr;
    engine::BoxCollider2D* _boxCollider = nullptr;
    engine::ParticleSystem* _particula = nullptr;  // debris, a child of the block while it is whole
    bool _explosion = false;                       // broken: contacts are ignored
    engine::FrictionJoint2D* frictionJoint2D = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    BloquesSo* bloquesSo = nullptr;           // the kind, set by the pool before Entrada()
    PoolParticulasSo* _particulas = nullptr;  // the level's shared splash bursts
    ScoreSO* scoreSO = nullptr;
    engine::Transform* _transform = nullptr;
    int indice = -1;  // its record in the level's block list, set by the pool (event log)

    // Readies the block for its kind: sprite, collider, body type, material and layer. Called
    // by the pool after activating it; `bloquesSo` must be set.
    void Entrada();
    // Empties the block before the pool deactivates it, and unties its joint.
    void Salida();
    // Colliders off, debris back under the block and off, body kinematic and asleep.
    void DesactivarComponentes();
    // Enables the collider shapes the kind asks for, sized by the kind.
    void TipoDeColider();
    // Breaks the block: the debris plays on at the scene root, the block's object goes inactive.
    void BloquesExplosion();

    // The damage table for one contact of squared relative speed `s`.
    void Golpe(float s);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool Reacciona() const;
    void Agrietar();
    void Agua();
};
