/*
 * Runs an enemy from its preparation to its defeat. Entrada restores everything a previous defeat
 * changed and dresses the enemy from `tiposDeEnemigosSo`, which must be set by then. A hard enough
 * collision, or a trigger with one of four tags, leads to Enemigo, which shuts the body down,
 * shows the burst and points, and then updates the score, the win check and the enemy counter in
 * that order. `_colisionado` links the two halves: defeat sets it, both contact handlers test it
 * and Entrada clears it.
 */
#include "actors/Enemy.h"

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "core/TagManager.h"
#include "level/TiposDeEnemigosSo.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/FrictionJoint2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/tween/TweenService.h"
#include "play/HudEnemigos.h"
#include "play/ScoreSO.h"
#include "play/UIManagerJuego.h"

namespace {

// The standing animation starts somewhere in its last 70 %, never at its very beginning.
constexpr float kInicioMinimo = 0.3f;
constexpr float kInicioMaximo = 1.0f;

constexpr float kPopupSubida = 3.0f;  // world units the points rise
constexpr float kPopupTiempo = 0.7f;
constexpr float kPopupEscala = 1.5f;
constexpr float kPopupFundido = 0.5f;

}  // namespace

void Enemy::Start() {
    if (_particula) _particula->gameObject().SetActive(false);
}

void Enemy::Entrada() {
    _colisionado = false;
    ActivarComponentes();
    _transform->SetLocalEulerAngles({});
    // Enemigo disables these renderers, so a reused enemy would stay invisible without this.
    for (engine::SpriteRenderer* r : {_spriteRenderer, _spriteRendererOjos}) {
        r->SetEnabled(true);
        r->SetColor(engine::Color::White());
    }
    _spriteRenderer->SetSprite(tiposDeEnemigosSo->spriteEnemigos[TiposDeEnemigosSo::kSpriteCuerpo]);
    _spriteRendererOjos->SetSprite(tiposDeEnemigosSo->spriteEnemigos[TiposDeEnemigosSo::kSpriteOjos]);
    _spriteRenderRamo->SetEnabled(true);
    _spriteRenderRamo->SetSprite(tiposDeEnemigosSo->spriteRamo);
    _spriteRenderRamo->transform().SetLocalPosition(
        {tiposDeEnemigosSo->posicionRamo.x, tiposDeEnemigosSo->posicionRamo.y, 0});
    // Popup leaves the text raised, enlarged and faded to alpha 0; each of those is put back here,
    // or the next points would start displaced and unseen.
    engine::Transform& popup = _textoPopup->transform();
    popup.SetLocalPosition({});
    popup.SetLocalScale({1, 1, 1});
    _textoPopup->SetColor(engine::Color::White());
    _textoPopup->gameObject().SetActive(false);
    // Undoes the kinematic type set by DesactivarComponentes; a body left kinematic would not fall
    // or react to hits.
    _rb->SetBodyType(engine::BodyType2D::Dynamic);
}

void Enemy::ActivarComponentes() {
    _rb->Sleep();
    _circleCollider2D->SetEnabled(tiposDeEnemigosSo->circleCollider2D);
    _polygonCollider2D->SetEnabled(tiposDeEnemigosSo->polygonCollider2D);
    _frictionJoint2D->SetEnabled(true);
    // Only the shape in use is sized. A kind without the circle is taken to be a polygon, so it
    // needs its points filled in.
    if (_circleCollider2D->Enabled())
        _circleCollider2D->SetRadius(tiposDeEnemigosSo->sizeCircleCollider);
    else
        _polygonCollider2D->SetPoints(tiposDeEnemigosSo->sizePoligonCollider2D);
}

void Enemy::ActivarAnimator() {
    engine::Engine& e = GetEngine();
    if (_animator == nullptr) return;  // a template without animation stands still
    _animator->SetAnimation(e.GetAssets().Get<engine::SpriteAnimation>(tiposDeEnemigosSo->animator));
    _animator->SetEnabled(true);
    _animator->Play(e.GetRandom().Range(kInicioMinimo, kInicioMaximo));
}

void Enemy::DesactivarComponentes() {
    if (_animator) _animator->SetEnabled(false);
    _circleCollider2D->SetEnabled(false);
    _polygonCollider2D->SetEnabled(false);
    _frictionJoint2D->SetEnabled(false);
    // Enemigo switches the burst on after this call; in the opposite order the burst would be
    // hidden at once.
    _particula->gameObject().SetActive(false);
    // Kinematic keeps gravity from pulling the defeated enemy away while its burst and points are
    // showing.
    _rb->SetBodyType(engine::BodyType2D::Kinematic);
    _rb->Sleep();
}

void Enemy::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (_colisionado) return;
    // Both sides are squared speeds, which saves a square root; an impact exactly at the threshold
    // does not defeat.
    if (collision.relativeVelocity.SqrMagnitude() > kGolpeDerrota) Enemigo();
}

void Enemy::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_colisionado) return;
    const engine::GameObject& o = other.gameObject();
    // These defeat at any speed, unlike a collision.
    if (o.CompareTag(TagManager::TAG_LIMITES) || o.CompareTag(TagManager::TAG_WATER) ||
        o.CompareTag(TagManager::TAG_HABILIDAD5) || o.CompareTag(TagManager::TAG_EXPLOSIONES))
        Enemigo();
}

void Enemy::Enemigo() {
    // Set before anything else, so that further contacts cannot score the same enemy twice.
    _colisionado = true;
    DesactivarComponentes();
    for (engine::SpriteRenderer* r : {_spriteRenderer, _spriteRendererOjos, _spriteRenderRamo}) r->SetEnabled(false);
    _particula->gameObject().SetActive(true);
    _particula->SetStartColor(engine::MinMaxGradient(tiposDeEnemigosSo->colorExplosion));
    // Read before SumarScore runs; only the event log uses it.
    const int puntos = _scoreSO->PuntosEnemigo();
    // Takes its text from `_scoreSO` before SumarScore is called below, so moving it after that
    // call could change the number shown.
    Popup();
    if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(kSonidoDerrota);
    // Leave the pool's parent first: the win check counts the enemies still under it.
    _transform->SetParent(nullptr, true);
    _scoreSO->SumarScore();
    UIManagerJuego::uI->Ganar();
    HudEnemigos& hud = *UIManagerJuego::uI->hudEnemigos;
    // Comes before the log entry, whose "left" value is read from the counter afterwards.
    hud.RestarEnemigos();
    if (engine::EventsWanted())
        engine::LogEvent("enemy_defeated", {{"index", indice}, {"points", puntos}, {"left", hud.Restantes()}});
}

void Enemy::Popup() {
    engine::GameObject& popup = _textoPopup->gameObject();
    popup.SetActive(true);
    _textoPopup->SetText(_scoreSO->GetSumarScore());
    auto& tweens = *engine::TweenService::Of(gameObject());
    engine::Transform& t = popup.transform();
    engine::GameObject* objeto = &popup;
    // The fade waits out the 0.7 s rise and then lasts 0.5 s, so the text object is switched off
    // about 1.2 s after the defeat.
    tweens.Fade(*_textoPopup, 0.0f, {.duration = kPopupFundido, .delay = kPopupTiempo, .onComplete = [objeto] {
                                         objeto->SetActive(false);
                                     }});
    // Upright and rising straight up whatever way the enemy was knocked over: in its frame the
    // points of a toppled enemy would slide sideways, tilted.
    t.SetEulerAngles({});
    // The goal is a fixed world height taken now: points starting at y = 2 stop at y = 5.
    tweens.MoveY(t, t.Position().y + kPopupSubida, {.duration = kPopupTiempo, .ease = engine::Ease::Linear});
    tweens.Scale(t, engine::Vector3{kPopupEscala, kPopupEscala, 1.0f},
                 {.duration = kPopupTiempo, .ease = engine::Ease::Linear});
}
