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

// A collectible: pulses and turns where its pool placed it until something touches it.
class ObjectosExtras : public engine::Behaviour {
public:
    engine::CircleCollider2D* _circleCollider = nullptr;
    engine::BoxCollider2D* _boxCollider = nullptr;
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::SpriteRenderer* _spriteRendererEfecto = nullptr;  // the glow behind it; it turns
    engine::GameObject* _particula = nullptr;                  // pick-up particles
    ObjectosExtrasSo* objectosExtrasSo = nullptr;              // set by the pool before Entrada()
    engine::Transform* _transform = nullptr;
    bool _colisionado = false;   // collected: contacts are ignored
    int carameloColeccion = 0;   // its number within the level (the layout record index)

    // Readies the item for its kind and starts its pulse.
    void Entrada();
    // The kind's pick-up area: its sizes are set whether the shape is on or not.
    void TipoDeColider();

private:
    // The endless swell of the item and turn of its glow while it waits to be collected.
    void Pulsar();
};
