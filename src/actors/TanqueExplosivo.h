#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class GameObject;
class PointEffector2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

// An explosive tank: whole until a hard knock, then a blast that pushes everything around away.
// Placed, readied and emptied by the tank pool.
class TanqueExplosivo : public engine::Behaviour {
public:
    engine::CircleCollider2D* _collider2d = nullptr;  // blast area, off while the tank is whole
    engine::BoxCollider2D* _boxCollider2D = nullptr;  // solid shape of the whole tank
    engine::PointEffector2D* _pointEffector2D = nullptr;
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::GameObject* _particulaExplosion = nullptr;
    bool _explosion = false;  // detonated: contacts are ignored
    engine::Transform* _transform = nullptr;
    engine::Rigidbody2D* _rb = nullptr;
    int _index = 0;  // mission slot counted on detonation
    int _id = 0;     // requirement id the slot must carry

    // Whole again: sprite and solid shape on, blast off.
    void Entrada();
    // Emptied and switched off: what the pool calls before a rebuild.
    void Salida() { DesactivarGameObject(); }
    void DesactivarGameObject();

protected:
    void Awake() override;
};
