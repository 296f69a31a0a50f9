#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace engine {
class CircleCollider2D;
class FrictionJoint2D;
class GameObject;
class ParticleSystem;
class PolygonCollider2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

class ObjectPoolingSo;
class TiposDeEnemigosSo;

// An enemy: a dynamic body held by its friction joint, dressed by its kind, placed by the enemy
// pool under the pool's parent (whose children are the enemies still standing).
class Enemy : public engine::Behaviour {
public:
    engine::Rigidbody2D* _rb = nullptr;
    engine::SpriteRenderer* _spriteRenderer = nullptr;      // body
    engine::SpriteRenderer* _spriteRendererOjos = nullptr;  // eyes
    engine::SpriteRenderer* _spriteRenderRamo = nullptr;    // decoration
    engine::CircleCollider2D* _circleCollider2D = nullptr;
    engine::PolygonCollider2D* _polygonCollider2D = nullptr;
    engine::FrictionJoint2D* _frictionJoint2D = nullptr;
    engine::ParticleSystem* _particula = nullptr;  // defeat burst
    engine::GameObject* _textoPopup = nullptr;     // the score popup's object
    ObjectPoolingSo* _objectPoolingSo = nullptr;
    TiposDeEnemigosSo* tiposDeEnemigosSo = nullptr;  // set by the pool before Entrada()
    engine::Transform* _transform = nullptr;
    bool _colisionado = false;  // defeated: contacts are ignored

    // The standing animation: the kind's animation, started at a random point of it. There is
    // no animation player in the engine yet; these keep what it would be told.
    std::string _animacion;
    float _animacionInicio = 0.0f;  // normalised time, 0.3..1
    bool _animatorEnabled = false;

    // Readies the enemy for its kind (the pool calls it before activating it).
    void Entrada();
    // Body asleep, the kind's collider on and sized, the joint holding.
    void ActivarComponentes();
    // Plays the kind's animation from a random point, so the enemies of a level are not in step.
    void ActivarAnimator();
    // Animation, colliders, joint and burst off; body kinematic and asleep.
    void DesactivarComponentes();

protected:
    void Start() override;
};
