#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

// A breakable tuft of grass: tinted and sized by the grass pool, it bursts when a character or
// a blast passes through.
class GrassInteractive : public engine::Behaviour {
public:
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::BoxCollider2D* _boxCollider2D = nullptr;  // trigger box
    engine::Transform* _transform = nullptr;
    engine::ParticleSystem* particula = nullptr;  // the burst
};
