#include "play/TutorialJuego.h"

#include "core/TimeCorutines.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenService.h"

void TutorialJuego::Mostrar() {
    const NivelesSo* nivel = _levelManagerSo->NivelActual();
    engine::GameObject& fondo = _fondoTutorial->gameObject();
    if (!nivel || !nivel->spriteTutorial) {
        fondo.SetActive(false);
        return;
    }
    _fondoTutorial->SetColor(engine::Color::White());
    _manoTutorial->GetComponent<engine::SpriteRenderer>()->SetColor(engine::Color::White());
    _fondoTutorial->SetSprite(nivel->spriteTutorial);
    fondo.transform().SetLocalPosition({nivel->posicionTutorial.x, nivel->posicionTutorial.y, 0});
    _manoTutorial->transform().SetLocalPosition({nivel->posicionTutorialMano.x, nivel->posicionTutorialMano.y, 0});
    fondo.SetActive(true);
}

void TutorialJuego::Next() {
    const NivelesSo* nivel = _levelManagerSo->NivelActual();
    if (nivel && nivel->spriteTutorial) StartRoutine(MostrarLuego());
}

engine::Routine TutorialJuego::MostrarLuego() {
    co_await TimeCorutines::Esperar(TimeEnum::T700ms);
    Mostrar();
}

void TutorialJuego::SacarTutorial() {
    engine::GameObject& fondo = _fondoTutorial->gameObject();
    if (!fondo.ActiveSelf()) return;
    auto& tweens = *engine::Engine::Current()->GetService<engine::TweenService>();
    engine::GameObject* objeto = &fondo;
    tweens.Fade(*_fondoTutorial, 0.0f, {.duration = kFundido, .onComplete = [objeto] { objeto->SetActive(false); }});
    tweens.Fade(*_manoTutorial->GetComponent<engine::SpriteRenderer>(), 0.0f, {.duration = kFundido});
}
