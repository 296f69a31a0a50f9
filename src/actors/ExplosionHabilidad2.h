#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace engine {
class CircleCollider2D;
class GameObject;
class PointEffector2D;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
class Transform;
}  // namespace engine
class ObjectPoolingSo;

// The bomb that ability 2 drops: it falls, and on its first contact detonates like a small
// tank, its blast growing to 2.5 over half a second and pushing everything inside away. In
// water it fizzles (the sound, no blast); out of bounds it simply goes. It reacts once per drop.
class ExplosionHabilidad2 : public engine::Behaviour {
public:
    static constexpr float kRadio = 0.4f;  // solid radius while falling
    static constexpr float kRadioExplosion = 2.5f;
    static constexpr float kSizeSalpica = 9.0f;  // squared speed for a splash

    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::Rigidbody2D* _rb = nullptr;
    engine::CircleCollider2D* _col = nullptr;
    engine::PointEffector2D* _pointEffector2D = nullptr;
    engine::TrailRenderer* _trailRenderer = nullptr;
    engine::Transform* _transform = nullptr;
    ObjectPoolingSo* _objectPoolingSo = nullptr;  // the level's shared splashes
    engine::GameObject* _particulaExplosion = nullptr;

    // Readies and throws the bomb from where the roster placed it.
    void Lanzar();
    bool Explotada() const { return _explosion; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Start() override;

private:
    void Detonar();
    engine::Routine DesactivarGameObject();

    bool _explosion = false;
};
