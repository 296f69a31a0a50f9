#include "menus/UIMenuPrincipalAnimaciones.h"

#include <cstdint>

#include "menus/AnimacionPersonajeMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"

namespace {
constexpr std::uint64_t kSemillaMenu = 0x6D656E7573ull;  // mixed into the run's seed
}

void UIMenuPrincipalAnimaciones::CambiarSpritePersonajeOjos(engine::Image& image, int index) {
    AnimacionPersonajeMenu::Ojos(image, _personajes, index);
}

void UIMenuPrincipalAnimaciones::Start() {
    // Already being replaced before its first frame (the command line's jump to another scene):
    // nobody sees an entrance, and tweens made now would only take tween slots from the scene
    // that follows, changing the order its own tweens run in.
    if (GetEngine().GetScenes().IsLoading()) return;
    auto* tweens = engine::TweenService::Of(gameObject());
    if (!tweens) return;
    tweens->ScaleX(_personajeImageJuego1->transform(), 0.97f,
                   {.duration = 0.5f,
                    .ease = engine::Ease::Linear,
                    .loops = engine::kEndlessLoops,
                    .loopType = engine::LoopType::Yoyo});
    // The blink's two moments are drawn once: every loop blinks at the same times. They come
    // from a stream of their own, so that passing through the menus leaves the draws of the
    // levels (and their replays) as they are.
    engine::Random azar(GetEngine().Def().seed ^ kSemillaMenu);
    const float cierra = azar.Range(1.0f, 1.5f);
    const float abre = azar.Range(2.0f, 2.5f);
    engine::Image* ojos1 = _personajeImageOjosJuego1;
    // Its only children are callbacks: the target ends it with this behaviour's object.
    engine::Sequence parpadeo = tweens->CreateSequence({.loops = engine::kEndlessLoopsMax, .target = &gameObject()});
    parpadeo.InsertCallback(
        cierra, [this, ojos1] { CambiarSpritePersonajeOjos(*ojos1, AnimacionPersonajeMenu::kOjosParpadeo); });
    parpadeo.InsertCallback(
        abre, [this, ojos1] { CambiarSpritePersonajeOjos(*ojos1, AnimacionPersonajeMenu::kOjosAbiertos); });
    AnimacionPersonajeMenu::SaltoYGiro(*tweens, *_personajeImageJuego2, *_personajeImageOjosJuego2, _personajes);
}
