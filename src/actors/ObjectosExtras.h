#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

class ObjectosExtrasSo;

// A collectible that pulses and whose glow turns until anything touches it; then the level's
// collectibles HUD records it. It becomes permanent only when the level is won. Touched while
// the game is paused, it stays where it is, uncollected.
class ObjectosExtras : public engine::Behaviour {
public:
    static constexpr int kSonidoColeccionable = 13;

    engine::CircleCollider2D* _circleCollider = nullptr;
    engine::BoxCollider2D* _boxCollider = nullptr;
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::SpriteRenderer* _spriteRendererEfecto = nullptr;  // the glow behind it; it turns
    engine::GameObject* _particula = nullptr;                 // pick-up particles
    ObjectosExtrasSo* objectosExtrasSo = nullptr;             // set by the pool before Entrada()
    engine::Transform* _transform = nullptr;
    bool _colisionado = false;  // collected: contacts are ignored
    int carameloColeccion = 0;  // its number within the level (the layout record index)

    // Readies it for its kind and starts its endless pulse and turn (the pool calls it).
    void Entrada();
    // Both pick-up shapes sized by the kind, each enabled as the kind says.
    void TipoDeColider();
    // The pick-up, in play only.
    void Explosion();
    void DesactivarGameObject();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
