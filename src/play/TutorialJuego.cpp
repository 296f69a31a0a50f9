#include "play/TutorialJuego.h"

#include "core/TimeCorutines.h"
#include "core/TweenIds.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenService.h"
#include "play/InicioNivel.h"

namespace {

// The hand taps where it points: a slow press and release, for as long as the picture shows.
constexpr float kPulsoMano = 0.85f;
constexpr float kTiempoPulsoMano = 0.6f;

}  // namespace

void TutorialJuego::Start() {
    if (InicioNivel::EsReconstruccion() && retirado_) _fondoTutorial->gameObject().SetActive(false);
    else Mostrar();
}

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
    // The levels place the hand where it points in the level, like the picture; as the picture's
    // child (so it hides with it) that place is taken from the picture's.
    const engine::Vector2 mano = nivel->posicionTutorialMano - nivel->posicionTutorial;
    _manoTutorial->transform().SetLocalPosition({mano.x, mano.y, 0});
    fondo.SetActive(true);
    retirado_ = false;
    Pulsar();
}

void TutorialJuego::Pulsar() {
    engine::Transform& mano = _manoTutorial->transform();
    mano.SetLocalScale({1, 1, 1});
    if (!_pulsoMano.IsActive()) {
        auto& tweens = *engine::TweenService::Of(gameObject());
        _pulsoMano = tweens.Scale(mano, engine::Vector3{kPulsoMano, kPulsoMano, 1.0f},
                                  {.duration = kTiempoPulsoMano,
                                   .loops = engine::kEndlessLoopsMax,
                                   .loopType = engine::LoopType::Yoyo,
                                   .id = TweenIds::kManoTutorial,
                                   .autoKill = false,
                                   .paused = true});
    }
    // Shown again on a later level: the one pulse starts over, not a second one.
    _pulsoMano.Restart();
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
    retirado_ = true;
    auto& tweens = *engine::TweenService::Of(gameObject());
    engine::GameObject* objeto = &fondo;
    _pulsoMano.Pause();  // the hand fades still
    tweens.Fade(*_fondoTutorial, 0.0f, {.duration = kFundido, .id = TweenIds::kFundidoTutorial, .onComplete = [objeto] {
                                            objeto->SetActive(false);
                                        }});
    tweens.Fade(*_manoTutorial->GetComponent<engine::SpriteRenderer>(), 0.0f,
                {.duration = kFundido, .id = TweenIds::kFundidoTutorial});
}
