/*
 * Handles a loose projectile from activation to deactivation: enabling readies its body, trail and
 * splash, hard contacts end the trail, and water makes it lighter. Touching the level limits
 * deactivates it, which in turn puts the body to sleep until the next activation.
 */
#include "actors/Objectos.h"

#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "core/TagManager.h"
#include "level/ObjectPoolingSo.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/TrailRenderer.h"

void Objectos::OnEnable() {
    _rb->SetKinematic(false);
    _rb->SetMass(1.0f);
    _transform->SetLocalEulerAngles({});
    _trailRenderer->SetEnabled(true);
    _desactivarWater = true;
}

void Objectos::OnDisable() {
    _rb->Sleep();
    _rb->SetKinematic(true);
}

void Objectos::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (_trailRenderer->Enabled() && collision.relativeVelocity.SqrMagnitude() > kSizeApagarTrail)
        _trailRenderer->SetEnabled(false);
}

void Objectos::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(TagManager::TAG_LIMITES)) gameObject().SetActive(false);
    if (other.gameObject().CompareTag(TagManager::TAG_WATER)) {
        _rb->SetMass(kMasaAgua);
        _trailRenderer->SetEnabled(false);
        // The threshold of 25 is a speed of 5 units per second. A slower entry leaves the splash
        // unspent, so a later, faster one can still use it.
        if (_rb->Velocity().SqrMagnitude() >= kSizeSalpica && _desactivarWater) {
            _desactivarWater = false;
            _objectPoolingSo->SpawnParticulas(_transform->LocalPosition().XY());
            if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(4);
        }
    }
}
