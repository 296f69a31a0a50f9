/*
 * Takes a pooled block from set-up to breaking. Entrada shapes it from `bloquesSo`, and Salida
 * empties it again. In between, collisions go through Reacciona to Golpe, which compares the
 * squared impact speed with rising limits to loosen, crack or break the block, while triggers deal
 * with the play area's edge, water and an ability. BloquesExplosion raises `_explosion`, which
 * shuts out further contacts until Entrada lowers it for the next use.
 */
#include "actors/Bloques.h"

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "core/TagManager.h"
#include "level/BloquesSo.h"
#include "level/PoolParticulasSo.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/FrictionJoint2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "play/ScoreSO.h"
#include "progression/MisionesSo.h"

namespace {

const engine::PhysicsMaterial2D* MaterialDe(const BloquesSo& kind) { return kind.physicsMaterial2D; }

}  // namespace

void Bloques::Entrada() {
    _spriteRenderer->SetSprite(bloquesSo->spriteBase);
    _spriteRenderer->SetEnabled(true);
    _explosion = false;
    // Clears what the last use left before the kind's settings go on. Run any later, it would
    // switch the new colliders off and make a dynamic block kinematic again.
    DesactivarComponentes();
    TipoDeColider();
    rb->SetBodyType(bloquesSo->estadoBloque == EstadoBloque::BloqueDinamico ? engine::BodyType2D::Dynamic
                                                                            : engine::BodyType2D::Kinematic);
    rb->SetMaterial(MaterialDe(*bloquesSo));
    gameObject().SetLayer(bloquesSo->layerMask);
}

void Bloques::Salida() {
    DesactivarComponentes();
    frictionJoint2D->SetConnectedBody(nullptr);
}

void Bloques::DesactivarComponentes() {
    _polygonCollider->SetEnabled(false);
    _circleCollider->SetEnabled(false);
    _boxCollider->SetEnabled(false);
    engine::Transform& debris = _particula->transform();
    // BloquesExplosion leaves the debris detached in the world, so it is brought back and centred
    // on the block here.
    debris.SetParent(_transform, false);
    debris.SetLocalPosition({});
    _particula->gameObject().SetActive(false);
    rb->SetBodyType(engine::BodyType2D::Kinematic);
    rb->Sleep();
}

void Bloques::TipoDeColider() {
    // The flag is passed on whether true or false, so a shape the previous kind used is switched
    // off; its size matters only when it is on.
    _polygonCollider->SetEnabled(bloquesSo->polyColider);
    if (bloquesSo->polyColider) _polygonCollider->SetPoints(bloquesSo->polyColiderSize);
    _circleCollider->SetEnabled(bloquesSo->circleColider);
    if (bloquesSo->circleColider) _circleCollider->SetRadius(bloquesSo->circleColiderSize);
    _boxCollider->SetEnabled(bloquesSo->boxColider);
    if (bloquesSo->boxColider) {
        _boxCollider->SetSize(bloquesSo->boxColiderSize);
        _boxCollider->SetEdgeRadius(bloquesSo->edgeRadius);
    }
}

// A static kind ignores collisions and triggers alike, so it takes no damage and makes no splash.
bool Bloques::Reacciona() const { return bloquesSo->estadoBloque != EstadoBloque::BloqueEstatico && !_explosion; }

void Bloques::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!Reacciona()) return;
    // Squared speed avoids a root, so the limits in Golpe are squared too: a relative velocity of
    // (3, 4) counts as 25, not 5.
    Golpe(collision.relativeVelocity.SqrMagnitude());
}

void Bloques::Golpe(float s) {
    // The kind's own limit comes first, so a kind whose limit is no higher than kGolpeAgrieta
    // breaks without cracking. A hit exactly at the limit does not break the block.
    if (s > static_cast<float>(bloquesSo->damageBloques))
        BloquesExplosion();
    else if (s > kGolpeAgrieta)
        Agrietar();
    else if (s > kGolpeSuelta)
        frictionJoint2D->SetEnabled(false);
    // Also after a break: a hard hit is heard as a hit and as the break.
    if (s >= kGolpeSonido) {
        if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(static_cast<int>(bloquesSo->audioImpacto));
        frictionJoint2D->SetEnabled(false);
    }
}

void Bloques::Agrietar() {
    // Compared before the sprite changes, so repeated hits on a cracked block log the event once.
    if (_spriteRenderer->GetSprite() != bloquesSo->spriteDamage && engine::EventsWanted())
        engine::LogEvent("block_cracked", {{"index", indice}});
    _spriteRenderer->SetSprite(bloquesSo->spriteDamage);
    frictionJoint2D->SetEnabled(false);
}

void Bloques::BloquesExplosion() {
    _explosion = true;
    _spriteRenderer->SetEnabled(false);
    if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(static_cast<int>(bloquesSo->audioexplosion));
    // Must come before the debris is set up below, because it also puts the debris back under the
    // block and switches it off.
    DesactivarComponentes();
    scoreSO->SumarScore(ScoreSO::kPuntosBloque);
    // The debris shows what the block looked like when it went: intact or cracked.
    _particula->SetFirstSpriteFrame(_spriteRenderer->GetSprite());
    // Detached so that deactivating the block at the end does not take the debris with it.
    _particula->transform().SetParent(nullptr, true);
    _particula->gameObject().SetActive(true);
    MisionesSo::Contar(bloquesSo->misionesSo, bloquesSo->Index(), bloquesSo->ID());
    if (engine::EventsWanted()) engine::LogEvent("block_broken", {{"index", indice}});
    gameObject().SetActive(false);
}

void Bloques::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!Reacciona()) return;
    const engine::GameObject& otro = other.gameObject();
    if (otro.CompareTag(TagManager::TAG_LIMITES)) {
        // Out of the play area: gone without score or mission count until the next rebuild.
        _spriteRenderer->SetEnabled(false);
        DesactivarComponentes();
    }
    if (otro.CompareTag(TagManager::TAG_WATER)) Agua();
    if (otro.CompareTag(TagManager::TAG_HABILIDAD5)) frictionJoint2D->SetEnabled(false);
}

void Bloques::Agua() {
    const float v = rb->Velocity().SqrMagnitude();
    // Sound and splash have separate limits on the squared speed, and only the sound depends on
    // the game mode.
    if (v > kAguaSonido && EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(kSonidoAgua);
    if (v > kAguaSalpica) {
        const engine::Vector3 p = _transform->LocalPosition();
        _particulas->Particula({p.x, p.y});
    }
}
