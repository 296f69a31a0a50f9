/*
 * Drives a dropped bomb through one of three endings. Lanzar restores the falling state and throws
 * it; a solid contact then detonates it, while a trigger contact with the limits or water ends the
 * drop without a blast. `_explosion` is set by whichever ending comes first and blocks the others
 * until Lanzar clears it.
 */
#include "actors/ExplosionHabilidad2.h"

#include "actors/Camara.h"
#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "core/TagManager.h"
#include "core/TimeCorutines.h"
#include "level/ObjectPoolingSo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/TweenService.h"
#include "play/HudPoderes.h"

namespace {

void Efecto(int n) {
    if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(n);
}

}  // namespace

void ExplosionHabilidad2::Start() { _particulaExplosion->SetActive(false); }

void ExplosionHabilidad2::Lanzar() {
    _explosion = false;
    _rb->Sleep();
    // Detonar leaves the body kinematic, and a kinematic body would not respond to the impulse at
    // the end of this method.
    _rb->SetKinematic(false);
    _col->SetTrigger(false);
    _col->SetRadius(kRadio);
    _col->SetUsedByEffector(false);
    _col->SetEnabled(true);
    _pointEffector2D->SetEnabled(false);
    _trailRenderer->SetEnabled(true);
    _particulaExplosion->SetActive(false);
    _spriteRenderer->SetEnabled(true);
    const float escala = HudPoderes::PoderActivo(HudPoderes::kPoderGrande) ? 1.3f : 1.0f;
    _transform->SetLocalScale({escala, escala, 0.0f});
    _transform->SetLocalEulerAngles({0.0f, 0.0f, 15.0f});
    _rb->AddForce({-3.0f, -25.0f}, engine::ForceMode2D::Impulse);
}

void ExplosionHabilidad2::OnCollisionEnter2D(const engine::Collision2D&) {
    if (!_explosion) Detonar();
}

void ExplosionHabilidad2::Detonar() {
    _explosion = true;
    _rb->Sleep();
    // Holds the bomb where it hit, while the trigger setting lets the growing circle overlap
    // bodies instead of colliding with them.
    _rb->SetKinematic(true);
    _col->SetTrigger(true);
    _col->SetRadius(0.0f);
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    // Grows linearly from 0, so the radius is 1.25 after a quarter of a second.
    tweens.Float([c = _col] { return c->Radius(); }, [c = _col](float r) { c->SetRadius(r); }, kRadioExplosion,
                 {.duration = 0.5f, .ease = engine::Ease::Linear, .target = this, .onComplete = [c = _col] {
                      // Ends the push at full size; the object stays active for the particles
                      // until the routine switches it off.
                      c->SetEnabled(false);
                  }});
    _col->SetUsedByEffector(true);
    _pointEffector2D->SetEnabled(true);
    _trailRenderer->SetEnabled(false);
    _particulaExplosion->SetActive(true);
    _spriteRenderer->SetEnabled(false);
    _transform->SetLocalEulerAngles({});
    StartRoutine(DesactivarGameObject());
    Efecto(2);
    Camara::camara->Shake();
    Camara::camara->EfectoTiempo();
}

void ExplosionHabilidad2::OnTriggerEnter2D(engine::Collider2D& other) {
    // The blast is itself a trigger, so whatever it reaches can call this too.
    if (_explosion) return;
    if (other.gameObject().CompareTag(TagManager::TAG_LIMITES)) {
        _explosion = true;
        gameObject().SetActive(false);
        return;
    }
    if (other.gameObject().CompareTag(TagManager::TAG_WATER)) {
        // Keeps a later contact under water from detonating the bomb.
        _explosion = true;
        _trailRenderer->SetEnabled(false);
        Efecto(2);
        // Squared speed against 9, so the splash needs a speed of at least 3.
        if (_rb->Velocity().SqrMagnitude() >= kSizeSalpica)
            _objectPoolingSo->SpawnParticulas(_transform->LocalPosition().XY());
    }
}

engine::Routine ExplosionHabilidad2::DesactivarGameObject() {
    co_await TimeCorutines::Esperar(TimeEnum::T1s500ms);
    gameObject().SetActive(false);
}
