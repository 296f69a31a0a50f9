/*
 * Takes a tank from whole to exploding to switched off. A hard collision or the ability's trigger
 * calls Tanque, which swaps the solid box for a growing blast circle and starts two tweens; the
 * end of the scaling one calls DesactivarGameObject. _explosion blocks further contacts until
 * Entrada clears it, so Entrada must run before each reuse.
 */
#include "actors/TanqueExplosivo.h"

#include "actors/Camara.h"
#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "core/TagManager.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenService.h"
#include "progression/MisionesSo.h"

void TanqueExplosivo::Awake() { _particulaExplosion->SetActive(false); }

void TanqueExplosivo::Entrada() {
    // DesactivarGameObject leaves this flag as it is, so without this line a reused tank would
    // ignore every contact.
    _explosion = false;
    _spriteRenderer->SetEnabled(true);
    _boxCollider2D->SetEnabled(true);
    _collider2d->SetEnabled(false);
    _pointEffector2D->SetEnabled(false);
    _spriteRenderer->SetColor(engine::Color::White());
    _particulaExplosion->SetActive(false);
}

void TanqueExplosivo::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // A relative velocity of (1.5, 0) squares to 2.25 and is ignored; (1.6, 0) gives 2.56 and
    // detonates.
    if (!_explosion && collision.relativeVelocity.SqrMagnitude() > kGolpe) Tanque();
}

void TanqueExplosivo::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_explosion) return;
    const engine::GameObject& o = other.gameObject();
    // The box is off once the tank has been deactivated, so the ability cannot set it off again
    // before Entrada.
    if (o.CompareTag(TagManager::TAG_HABILIDAD5) && _boxCollider2D->Enabled())
        Tanque();
    else if (o.CompareTag(TagManager::TAG_LIMITES))
        DesactivarGameObject();
}

void TanqueExplosivo::Tanque() {
    if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(kSonidoExplosion);
    // Set early so that contacts arriving from here on are turned away by both callbacks.
    _explosion = true;
    _spriteRenderer->SetEnabled(false);
    _boxCollider2D->SetEnabled(false);
    // The last blast left the radius at 1.5, so it is zeroed before the collider is enabled;
    // otherwise the area would begin at full size.
    _collider2d->SetRadius(0.0f);
    _collider2d->SetEnabled(true);
    _pointEffector2D->SetEnabled(true);
    _rb->SetBodyType(engine::BodyType2D::Kinematic);
    Misiones();
    _rb->Sleep();
    auto& tweens = *engine::TweenService::Of(gameObject());
    engine::CircleCollider2D* blast = _collider2d;
    // Growth is linear, so the radius is 0.75 after 0.1 s. The circle goes off at 0.2 s, long
    // before the 1.5 s swelling ends.
    tweens
        .Float([blast] { return blast->Radius(); }, [blast](float r) { blast->SetRadius(r); }, kRadioExplosion,
               {.duration = kTiempoExplosion,
                .ease = engine::Ease::Linear,
                .target = blast,
                .onComplete = [blast] { blast->SetEnabled(false); }})
        .From(0.0f);
    _transform->SetLocalEulerAngles({});
    _particulaExplosion->SetActive(true);
    // This completion is what ends the detonation: the object stays active until then. It captures
    // this, so the component must still exist when the tween finishes.
    tweens.Scale(
        *_transform, kEscalaFinal,
        {.duration = kTiempoEscala, .ease = engine::Ease::Linear, .onComplete = [this] { DesactivarGameObject(); }});
    Camara::camara->Shake();
    Camara::camara->EfectoTiempo();
    engine::LogEvent("tank_exploded");
}

void TanqueExplosivo::DesactivarGameObject() {
    _spriteRenderer->SetEnabled(true);
    _boxCollider2D->SetEnabled(false);
    _rb->SetBodyType(engine::BodyType2D::Kinematic);
    _rb->Sleep();
    _collider2d->SetEnabled(false);
    _pointEffector2D->SetEnabled(false);
    // Undoes the swelling to 1.5. Entrada does not touch the scale, so the next use would
    // otherwise start enlarged.
    _transform->SetLocalScale({1, 1, 1});
    _particulaExplosion->SetActive(false);
    gameObject().SetActive(false);
}

void TanqueExplosivo::Misiones() { MisionesSo::Contar(misionesSo, _index, _id); }

const engine::Sprite* TanqueExplosivo::TipoDeSprite() { return _spriteRenderer->GetSprite(); }
