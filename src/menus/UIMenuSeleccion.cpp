#include "menus/UIMenuSeleccion.h"

#include "audio/AudioManagerSO.h"
#include "level/LevelManagerSO.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/RectTransform.h"

void UIMenuSeleccion::Awake() {
    _musicaYsonido->SetAnchoredPosition({_musicaYsonido->Width(), _musicaYsonido->AnchoredPosition().y});
    _salir->SetAnchoredPosition({-_salir->Width(), _salir->AnchoredPosition().y});
}

void UIMenuSeleccion::Start() {
    LevelManagerSO::nivel = 0;
    auto* tweens = gameObject().GetScene().GetEngine().GetService<engine::TweenService>();
    if (!tweens) return;
    tweens->AnchorPosX(*_musicaYsonido, 0.0f, {.duration = kTiempoEntrada});
    tweens->AnchorPosX(*_salir, 0.0f, {.duration = kTiempoEntrada});
    for (engine::RectTransform* juego : _juegosUI)
        tweens->Scale(juego->transform(), kPulso,
                      {.duration = kTiempoPulso, .loops = engine::kEndlessLoops, .loopType = engine::LoopType::Yoyo});
}

void UIMenuSeleccion::BotoneSalir() {
    AudioManagerSO::AudiosUI(1);
    gameObject().GetScene().GetEngine().Quit();
}

void UIMenuSeleccion::AudioUI(int tipo) { AudioManagerSO::AudiosUI(tipo); }
