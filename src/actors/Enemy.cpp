#include "actors/Enemy.h"

#include "level/TiposDeEnemigosSo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/FrictionJoint2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// The standing animation starts somewhere in its last 70 %, never at its very beginning.
constexpr float kInicioMinimo = 0.3f;
constexpr float kInicioMaximo = 1.0f;

}  // namespace

void Enemy::Start() {
    if (_particula) _particula->gameObject().SetActive(false);
}

void Enemy::Entrada() {
    _colisionado = false;
    ActivarComponentes();
    _transform->SetLocalEulerAngles({});
    for (engine::SpriteRenderer* r : {_spriteRenderer, _spriteRendererOjos}) {
        r->SetEnabled(true);
        r->SetColor(engine::Color::White());
    }
    _spriteRenderer->SetSprite(tiposDeEnemigosSo->spriteEnemigos[TiposDeEnemigosSo::kSpriteCuerpo]);
    _spriteRendererOjos->SetSprite(tiposDeEnemigosSo->spriteEnemigos[TiposDeEnemigosSo::kSpriteOjos]);
    _spriteRenderRamo->SetEnabled(true);
    _spriteRenderRamo->SetSprite(tiposDeEnemigosSo->spriteRamo);
    _spriteRenderRamo->transform().SetLocalPosition({tiposDeEnemigosSo->posicionRamo.x, tiposDeEnemigosSo->posicionRamo.y, 0});
    if (_textoPopup) {
        _textoPopup->transform().SetLocalPosition({});
        _textoPopup->transform().SetLocalScale({1, 1, 1});
        _textoPopup->SetActive(false);
    }
    _rb->SetBodyType(engine::BodyType2D::Dynamic);
}

void Enemy::ActivarComponentes() {
    _rb->Sleep();
    _circleCollider2D->SetEnabled(tiposDeEnemigosSo->circleCollider2D);
    _polygonCollider2D->SetEnabled(tiposDeEnemigosSo->polygonCollider2D);
    _frictionJoint2D->SetEnabled(true);
    if (_circleCollider2D->Enabled()) _circleCollider2D->SetRadius(tiposDeEnemigosSo->sizeCircleCollider);
    else _polygonCollider2D->SetPoints(tiposDeEnemigosSo->sizePoligonCollider2D);
}

void Enemy::ActivarAnimator() {
    _animacion = tiposDeEnemigosSo->animator;
    _animatorEnabled = true;
    _animacionInicio = engine::Engine::Current()->GetRandom().Range(kInicioMinimo, kInicioMaximo);
}

void Enemy::DesactivarComponentes() {
    _animatorEnabled = false;
    _circleCollider2D->SetEnabled(false);
    _polygonCollider2D->SetEnabled(false);
    _frictionJoint2D->SetEnabled(false);
    if (_particula) _particula->gameObject().SetActive(false);
    _rb->SetBodyType(engine::BodyType2D::Kinematic);
    _rb->Sleep();
}
