/*
 * Switches the tank's parts between two states. Whole has the sprite and box on and the blast
 * circle and effector off; emptied has box, circle and effector off and the object inactive.
 * `Entrada()` neither activates the object nor changes its body type.
 */
#include "actors/TanqueExplosivo.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

void TanqueExplosivo::Awake() {
    if (_particulaExplosion) _particulaExplosion->SetActive(false);
}

void TanqueExplosivo::Entrada() {
    _explosion = false;
    _spriteRenderer->SetEnabled(true);
    _boxCollider2D->SetEnabled(true);
    _collider2d->SetEnabled(false);
    _pointEffector2D->SetEnabled(false);
    _spriteRenderer->SetColor(engine::Color::White());
    _particulaExplosion->SetActive(false);
}

void TanqueExplosivo::DesactivarGameObject() {
    _spriteRenderer->SetEnabled(true);
    _boxCollider2D->SetEnabled(false);
    // A kinematic body ignores gravity and forces, so the emptied tank is not pushed about.
    _rb->SetBodyType(engine::BodyType2D::Kinematic);
    _rb->Sleep();
    _collider2d->SetEnabled(false);
    _pointEffector2D->SetEnabled(false);
    _transform->SetLocalScale({1, 1, 1});
    _particulaExplosion->SetActive(false);
    gameObject().SetActive(false);
}
