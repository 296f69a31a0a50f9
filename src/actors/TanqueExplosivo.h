#pragma once

#include "core/IListenerMisionesSo.h"
#include "platform/core/Behaviour.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class DataAsset;
class GameObject;
class PointEffector2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine


// An explosive tank: a knock of squared relative speed above 2.5, or the ability-5 area,
// detonates it once. The blast area grows to 1.5 in 0.2 s and pushes everything inside away;
// the tank swells and goes, the camera shakes, time dips, and the mission slot counts one.
// Falling out of the bounds only removes it.
class TanqueExplosivo : public engine::Behaviour, public IListenerMisionesSo {
public:
    static constexpr float kGolpe = 2.5f;  // squared speed; exactly 2.5 does not detonate
    static constexpr float kRadioExplosion = 1.5f;
    static constexpr float kTiempoExplosion = 0.2f;
    static constexpr float kEscalaFinal = 1.5f;
    static constexpr float kTiempoEscala = 1.5f;
    static constexpr int kSonidoExplosion = 2;

    engine::CircleCollider2D* _collider2d = nullptr;  // blast area, off while the tank is whole
    engine::BoxCollider2D* _boxCollider2D = nullptr;  // solid shape of the whole tank
    engine::PointEffector2D* _pointEffector2D = nullptr;
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::GameObject* _particulaExplosion = nullptr;
    bool _explosion = false;  // detonated: contacts are ignored
    engine::Transform* _transform = nullptr;
    engine::Rigidbody2D* _rb = nullptr;
    engine::DataAsset* misionesSo = nullptr;  // authored: the missions counted (MisionesSo::Contar)
    int _index = 0;                    // mission slot counted on detonation
    int _id = 0;                       // requirement id the slot must carry

    // Readies the tank (called by the pool after activating it).
    void Entrada();
    void Tanque();
    // Back to whole and off: the pool's exit and the end of the detonation.
    void DesactivarGameObject();
    void Salida() { DesactivarGameObject(); }

    void Misiones() override;
    const engine::Sprite* TipoDeSprite() override;
    int Index() const override { return _index; }
    void Index(int value) override { _index = value; }
    int ID() const override { return _id; }
    void ID(int value) override { _id = value; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
};
