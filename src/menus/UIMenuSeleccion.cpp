#include "menus/UIMenuSeleccion.h"

#include "audio/AudioManagerSO.h"
#include "level/LevelManagerSO.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/RectTransform.h"

void UIMenuSeleccion::Awake() {
    // On creation rather than before the first frame: the command line's start choice (a level
    // to open directly) is applied once this scene is created, and must not be undone.
    LevelManagerSO::nivel = 0;
    _musicaYsonido->SetAnchoredPosition({_musicaYsonido->Width(), _musicaYsonido->AnchoredPosition().y});
    _salir->SetAnchoredPosition({-_salir->Width(), _salir->AnchoredPosition().y});
}

void UIMenuSeleccion::Start() {
    // Already being replaced before its first frame (the command line's jump to another scene):
    // nobody sees an entrance, and tweens made now would only take tween slots from the scene
    // that follows, changing the order its own tweens run in.
    if (GetEngine().GetScenes().IsLoading()) return;
    auto* tweens = engine::TweenService::Of(gameObject());
    if (!tweens) return;
    tweens->AnchorPosX(*_musicaYsonido, 0.0f, {.duration = kTiempoEntrada});
    tweens->AnchorPosX(*_salir, 0.0f, {.duration = kTiempoEntrada});
    for (engine::RectTransform* juego : _juegosUI)
        tweens->Scale(juego->transform(), kPulso,
                      {.duration = kTiempoPulso, .loops = engine::kEndlessLoops, .loopType = engine::LoopType::Yoyo});
}

void UIMenuSeleccion::BotoneSalir() {
    AudioManagerSO::AudiosUI(1);
    GetEngine().Quit();
}

void UIMenuSeleccion::AudioUI(int tipo) { AudioManagerSO::AudiosUI(tipo); }
