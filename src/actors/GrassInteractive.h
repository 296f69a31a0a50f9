#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

// A grass tuft that bursts into particles of its own colour when a launched character, an
// explosion or the ability-5 area passes through it. It reacts once: it switches itself off.
class GrassInteractive : public engine::Behaviour {
public:
    static constexpr int kSonidoGrass = 14;

    engine::SpriteRenderer* _spriteRenderer = nullptr;  // tinted by the layout
    engine::BoxCollider2D* _boxCollider2D = nullptr;    // trigger box, sized by the kind
    engine::Transform* _transform = nullptr;
    engine::ParticleSystem* particula = nullptr;  // the burst

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
