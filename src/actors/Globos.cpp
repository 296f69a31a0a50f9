#include "actors/Globos.h"

#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "core/TagManager.h"
#include "core/TimeCorutines.h"
#include "level/GlobosSo.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/FrictionJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/MisionesSo.h"

void Globos::Start() { _particulaGlobo->gameObject().SetActive(false); }

void Globos::Entrada() {
    _explosion = false;
    _capsuleCollider2D->SetEnabled(true);
    _capsuleCollider2DTrigger->SetEnabled(true);
    _frictionJoint2D->SetEnabled(true);
    _frictionJoint2D->SetMaxForce(kFuerzaJunta);
    _frictionJoint2D->SetMaxTorque(kFuerzaJunta);
    _transform->SetLocalEulerAngles({});
    _particulaGlobo->gameObject().SetActive(false);
    _spriteRenderer->SetEnabled(true);
    _spriteRenderer->SetSprite(globosSo->spriteGlobo);
    _particulaGlobo->SetFirstSpriteFrame(globosSo->spriteParticula);
}

void Globos::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!_explosion && collision.relativeVelocity.SqrMagnitude() >= kToque) Explosion();
}

void Globos::OnCollisionExit2D(const engine::Collision2D&) {
    // Pushed slowly, a balloon may never be hit hard enough; it goes when it is left moving.
    if (!_explosion && _rigidbody2D->Velocity().SqrMagnitude() >= kToque) Explosion();
}

void Globos::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_explosion) return;
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(TagManager::TAG_EXPLOSIONES) || o.CompareTag(TagManager::TAG_HABILIDAD5) ||
        o.CompareTag(TagManager::TAG_PERSONAJE))
        Explosion();
}

void Globos::Explosion() {
    _explosion = true;
    MisionesSo::Contar(globosSo->misionesSo, globosSo->Index(), globosSo->ID());
    _capsuleCollider2D->SetEnabled(false);
    _capsuleCollider2DTrigger->SetEnabled(false);
    _spriteRenderer->SetEnabled(false);
    _particulaGlobo->gameObject().SetActive(true);
    StartRoutine(DesactivarGameObject());
    if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(kSonidoGlobo);
    engine::LogEvent("balloon_burst");
}

engine::Routine Globos::DesactivarGameObject() {
    co_await TimeCorutines::Esperar(TimeEnum::T1s500ms);
    gameObject().SetActive(false);
}
