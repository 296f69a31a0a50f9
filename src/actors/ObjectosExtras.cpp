/*
 * Takes a collectible from placement to pick-up. Entrada restores its look, reads the sprite and
 * collider shapes from objectosExtrasSo and starts the endless tweens. The first contact during
 * play goes through Explosion, which reports the item, swaps it for particles and a fading glow,
 * and deactivates the object when the fade ends. objectosExtrasSo must be set before Entrada, and
 * _colisionado keeps one placement from counting twice.
 */
#include "actors/ObjectosExtras.h"

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "level/ObjectosExtrasSo.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenService.h"
#include "play/HudColeccionables.h"
#include "play/UIManagerJuego.h"

namespace {

constexpr float kEscalaMinima = 0.9f;
constexpr float kEscalaMaxima = 1.1f;
constexpr float kTiempoPulso = 0.7f;
constexpr float kTiempoGiro = 7.0f;
constexpr float kTiempoRecogida = 0.5f;
constexpr float kTiempoFundido = 1.0f;

}  // namespace

// Also undoes what an earlier pick-up left behind: the hidden sprite, the faded glow, the disabled
// colliders and the active particles.
void ObjectosExtras::Entrada() {
    _colisionado = false;
    _spriteRenderer->SetEnabled(true);
    _spriteRenderer->SetColor(engine::Color::White());
    _spriteRendererEfecto->SetColor(engine::Color::White());
    _transform->SetLocalScale({1, 1, 1});
    _spriteRenderer->SetSprite(objectosExtrasSo->spriteBase);
    _particula->SetActive(false);
    TipoDeColider();
    _transform->SetLocalScale({kEscalaMinima, kEscalaMinima, 1});
    auto& tweens = *engine::TweenService::Of(gameObject());
    // A collectible placed again without being picked up must not pulse twice as hard.
    tweens.KillByTarget(*_transform);
    tweens.KillByTarget(_spriteRendererEfecto->transform());
    // The swell starts from the 0.9 set above and, as a yoyo, takes 0.7 s up to 1.1 and 0.7 s
    // back.
    tweens.Scale(*_transform, engine::Vector3{kEscalaMaxima, kEscalaMaxima, kEscalaMaxima},
                 {.duration = kTiempoPulso, .loops = engine::kEndlessLoopsMax, .loopType = engine::LoopType::Yoyo});
    tweens.LocalRotate(_spriteRendererEfecto->transform(), {0, 0, 360},
                       {.duration = kTiempoGiro, .ease = engine::Ease::Linear, .loops = engine::kEndlessLoopsMax},
                       engine::RotateMode::Beyond360);
}

void ObjectosExtras::TipoDeColider() {
    _circleCollider->SetEnabled(objectosExtrasSo->circleColider);
    _circleCollider->SetRadius(objectosExtrasSo->circleColiderSize);
    _boxCollider->SetEnabled(objectosExtrasSo->boxColider);
    _boxCollider->SetSize(objectosExtrasSo->boxColiderSize);
}

void ObjectosExtras::OnTriggerEnter2D(engine::Collider2D&) {
    if (!_colisionado) Explosion();
}

// Outside play this returns before _colisionado is set, so a later contact can still collect the
// item.
void ObjectosExtras::Explosion() {
    if (!EstadoJuegos::ModoEnJuego()) return;
    _colisionado = true;
    _circleCollider->SetEnabled(false);
    _boxCollider->SetEnabled(false);
    auto& tweens = *engine::TweenService::Of(gameObject());
    // The endless pulse must end first, or it would keep driving the same scale as the tween
    // below.
    tweens.KillByTarget(*_transform);
    UIManagerJuego::uI->hudColeccionables->Coleccionables(carameloColeccion);
    AudioManagerSO::AudioEfectos(kSonidoColeccionable);
    tweens.Scale(*_transform, 1.0f, {.duration = kTiempoRecogida});
    _spriteRenderer->SetEnabled(false);
    // The object stays active until this fade is over; deactivating it at once would hide the glow
    // and the particles.
    tweens.Fade(*_spriteRendererEfecto, 0.0f,
                {.duration = kTiempoFundido, .onComplete = [this] { DesactivarGameObject(); }});
    _particula->SetActive(true);
    if (engine::EventsWanted()) engine::LogEvent("collectible", {{"index", carameloColeccion}});
}

void ObjectosExtras::DesactivarGameObject() { gameObject().SetActive(false); }
