#include "actors/Bloques.h"

#include "level/BloquesSo.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/FrictionJoint2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

void Bloques::Entrada() {
    _spriteRenderer->SetSprite(bloquesSo->spriteBase);
    _spriteRenderer->SetEnabled(true);
    _explosion = false;
    DesactivarComponentes();
    TipoDeColider();
    rb->SetBodyType(bloquesSo->estadoBloque == EstadoBloque::BloqueDinamico ? engine::BodyType2D::Dynamic
                                                                          : engine::BodyType2D::Kinematic);
    rb->SetMaterial(bloquesSo->physicsMaterial2D);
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
    debris.SetParent(_transform, false);
    debris.SetLocalPosition({});
    _particula->gameObject().SetActive(false);
    rb->SetBodyType(engine::BodyType2D::Kinematic);
    rb->Sleep();
}

void Bloques::TipoDeColider() {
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
