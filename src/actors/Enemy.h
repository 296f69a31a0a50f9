#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class CircleCollider2D;
class FrictionJoint2D;
class ParticleSystem;
class PolygonCollider2D;
class Rigidbody2D;
class SpriteAnimator;
class SpriteRenderer;
class Transform;
class WorldText;
}  // namespace engine

class ScoreSO;
class TiposDeEnemigosSo;

// An enemy: a dynamic body held by its friction joint, dressed by its kind, placed by the enemy
// pool under the pool's parent, whose children are therefore the enemies still standing.
//
// Defeated once, by a contact of squared relative speed above 7 or by entering the bounds,
// water, the ability-5 area or an explosion. The defeat leaves the pool's parent before the
// level flow counts what is left, so the last defeat is the one that starts the win.
class Enemy : public engine::Behaviour {
public:
    static constexpr float kGolpeDerrota = 7.0f;  // squared speed: about 2.65 m/s
    static constexpr int kSonidoDerrota = 12;

    engine::Rigidbody2D* _rb = nullptr;
    engine::SpriteRenderer* _spriteRenderer = nullptr;      // body
    engine::SpriteRenderer* _spriteRendererOjos = nullptr;  // eyes
    engine::SpriteRenderer* _spriteRenderRamo = nullptr;    // decoration
    engine::CircleCollider2D* _circleCollider2D = nullptr;
    engine::PolygonCollider2D* _polygonCollider2D = nullptr;
    engine::FrictionJoint2D* _frictionJoint2D = nullptr;
    engine::ParticleSystem* _particula = nullptr;  // defeat burst
    engine::WorldText* _textoPopup = nullptr;      // the rising points of the defeat
    ScoreSO* _scoreSO = nullptr;
    TiposDeEnemigosSo* tiposDeEnemigosSo = nullptr;  // set by the pool before Entrada()
    engine::Transform* _transform = nullptr;
    bool _colisionado = false;  // defeated: contacts are ignored
    engine::SpriteAnimator* _animator = nullptr;
    int indice = -1;  // its record in the level's enemy list, set by the pool (event log)

    // Readies the enemy for its kind (the pool calls it before activating it).
    void Entrada();
    // Body asleep, the kind's collider on and sized, the joint holding.
    void ActivarComponentes();
    // Plays the kind's animation from a random point, so the enemies of a level are not in step.
    // Called by the pool after activating the enemy.
    void ActivarAnimator();
    // Animation, colliders, joint and burst off; body kinematic and asleep.
    void DesactivarComponentes();
    // The defeat: burst, popup, sound, score, the win check and the HUD count, once.
    void Enemigo();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Start() override;

private:
    void Popup();
};
