#include "actors/ObjectosExtras.h"

#include "level/ObjectosExtrasSo.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenService.h"

void ObjectosExtras::Entrada() {
    _colisionado = false;
    _spriteRenderer->SetEnabled(true);
    _spriteRenderer->SetColor(engine::Color::White());
    if (_spriteRendererEfecto) _spriteRendererEfecto->SetColor(engine::Color::White());
    _transform->SetLocalScale({1, 1, 1});
    _spriteRenderer->SetSprite(objectosExtrasSo->spriteBase);
    if (_particula) _particula->SetActive(false);
    TipoDeColider();
    // The pulse starts a little small so that it swells from the first frame.
    _transform->SetLocalScale({0.9f, 0.9f, 1});
    Pulsar();
}

void ObjectosExtras::Pulsar() {
    auto* tweens = engine::Engine::Current()->GetService<engine::TweenService>();
    if (!tweens) return;
    // A rebuild readies the item again while its endless tweens still run: they are replaced,
    // not stacked.
    tweens->KillByTarget(*_transform);
    tweens->Scale(*_transform, 1.1f, {.duration = 0.7f, .loops = engine::kEndlessLoopsMax, .loopType = engine::LoopType::Yoyo});
    if (!_spriteRendererEfecto) return;
    engine::Transform& brillo = _spriteRendererEfecto->transform();
    tweens->KillByTarget(brillo);
    brillo.SetLocalEulerAngles({});
    tweens->LocalRotate(brillo, {0, 0, 360}, {.duration = 7.0f, .ease = engine::Ease::Linear, .loops = engine::kEndlessLoopsMax},
                        engine::RotateMode::Beyond360);
}

void ObjectosExtras::TipoDeColider() {
    _circleCollider->SetEnabled(objectosExtrasSo->circleColider);
    _circleCollider->SetRadius(objectosExtrasSo->circleColiderSize);
    _boxCollider->SetEnabled(objectosExtrasSo->boxColider);
    _boxCollider->SetSize(objectosExtrasSo->boxColiderSize);
}
