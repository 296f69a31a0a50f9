#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Rigidbody2D;
class TrailRenderer;
class Transform;
}  // namespace engine
class ObjectPoolingSo;

// A loose thrown object (the split character's projectiles): it trails while it flies fast,
// goes when it leaves the level and splashes at most once per activation when it hits water.
class Objectos : public engine::Behaviour {
public:
    static constexpr float kSizeApagarTrail = 2.3f;  // squared contact speed that ends the trail
    static constexpr float kSizeSalpica = 25.0f;     // squared speed for a splash
    static constexpr float kMasaAgua = 0.3f;         // kg once in the water, so it floats about

    engine::Rigidbody2D* _rb = nullptr;
    engine::TrailRenderer* _trailRenderer = nullptr;
    engine::Transform* _transform = nullptr;
    ObjectPoolingSo* _objectPoolingSo = nullptr;  // the level's shared splashes

    bool PuedeSalpicar() const { return _desactivarWater; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _desactivarWater = true;
};
