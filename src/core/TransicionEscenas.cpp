/*
 * Drives a scene change as a chain of callbacks: TransicionEntrada slides the curtain in, its
 * completion calls CargandoEscena, and the finished load calls Carga, which slides it out.
 * _escenaACargar carries the target index from the first step to the second. _entradaDesactivada
 * remembers the input object that was switched off, so that a refused load can switch it back on.
 */
#include "core/TransicionEscenas.h"

#include <nlohmann/json.hpp>

#include "core/TweenIDSo.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIInputHandler.h"

namespace {

// The interface input handler of the loaded scene that is taking input now, if any.
engine::UIInputHandler* CurrentInputHandler(engine::Engine& engine) {
    engine::Scene* scene = engine.GetScenes().Active();
    if (!scene) return nullptr;
    engine::UIInputHandler* current = nullptr;
    scene->ForEachObject([&current](engine::GameObject& object) {
        if (current) return;
        auto* handler = object.GetComponent<engine::UIInputHandler>();
        if (handler && handler->IsActiveAndEnabled()) current = handler;
    });
    return current;
}

}  // namespace

void TransicionEscenas::Awake() {
    transicionEscenas = this;
    GetEngine().GetScenes().DontDestroyOnLoad(gameObject());
    if (_canvas) _canvas->SetActive(false);
}

void TransicionEscenas::OnDestroy() {
    // Clears the pointer only while it still names this instance, so destroying an older one
    // leaves a newer one published.
    if (transicionEscenas == this) transicionEscenas = nullptr;
}

void TransicionEscenas::TransicionEntrada(int escena) {
    engine::Engine& engine = GetEngine();
    // Must come before the curtain's tween is created below, or the kill could take that too;
    // false stops tweens without jumping to their end.
    if (_tweenIDSoGeneric) _tweenIDSoGeneric->TweenKillAll(false);
    if (engine::UIInputHandler* input = CurrentInputHandler(engine)) {
        _entradaDesactivada = &input->gameObject();
        input->gameObject().SetActive(false);
    }
    if (_canvas) _canvas->SetActive(true);
    _escenaACargar = escena;
    engine::LogEvent("transition", {{"to", escena}});
    engine::TweenService::Of(engine)->AnchorPosX(
        *_spriteTransicion, kCubierta,
        {.duration = kDeslizar, .ease = engine::Ease::Linear, .target = this, .onComplete = [this] {
             CargandoEscena();
         }});
}

void TransicionEscenas::CargandoEscena() {
    // On success Carga runs from the load's callback; on refusal it is called directly below, so
    // the curtain opens either way.
    if (GetEngine().GetScenes().LoadAsync(_escenaACargar, [this] { Carga(); })) return;
    // A scene index that is not registered is a content fault: say so, and give the player the
    // scene they were in back instead of leaving them behind a curtain with no input.
    engine::ReportError("TransicionEscenas", "TransicionEntrada(" + std::to_string(_escenaACargar) + ")",
                        "no scene has that index");
    if (engine::GameObject* input = _entradaDesactivada.Get()) input->SetActive(true);
    Carga();
}

void TransicionEscenas::Carga() {
    engine::GameObject* canvas = _canvas;
    // The 0.3 s delay and 0.3 s slide hide the overlay about 0.6 s after the load; a curtain 800
    // wide ends at x -800.
    engine::TweenService::Of(gameObject())
        ->AnchorPosX(*_spriteTransicion, -_spriteTransicion->Width(),
                     {.duration = kDeslizar,
                      .delay = kPausa,
                      .ease = engine::Ease::Linear,
                      .target = this,
                      .onComplete = [canvas] {
                          if (canvas) canvas->SetActive(false);
                      }});
}
