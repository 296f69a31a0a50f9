#include "actors/Globos.h"

#include "level/GlobosSo.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/FrictionJoint2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// A balloon is held in the air by nothing but its joint: nothing short of a burst moves it.
constexpr float kSujecion = 1000000.0f;

}  // namespace

void Globos::Start() {
    if (_particulaGlobo) _particulaGlobo->gameObject().SetActive(false);
}

void Globos::Entrada() {
    _explosion = false;
    _capsuleCollider2D->SetEnabled(true);
    _capsuleCollider2DTrigger->SetEnabled(true);
    _frictionJoint2D->SetEnabled(true);
    _frictionJoint2D->SetMaxForce(kSujecion);
    _frictionJoint2D->SetMaxTorque(kSujecion);
    _transform->SetLocalEulerAngles({});
    _particulaGlobo->gameObject().SetActive(false);
    _spriteRenderer->SetEnabled(true);
    _spriteRenderer->SetSprite(globosSo->spriteGlobo);
    _particulaGlobo->SetFirstSpriteFrame(globosSo->spriteParticula);
}
