/*
 * Starts one endless back-and-forth scale tween per authored glow image and withdraws the shared
 * instance pointer on destruction.
 */
#include "progression/SistemaMejoras.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"

void SistemaMejoras::Start() {
    auto* tweens = engine::TweenService::Of(gameObject());
    if (!tweens) return;
    for (engine::Image* imagen : {imagePersonajeMejora, hondaUI})
        if (imagen)
            tweens->Scale(imagen->transform(), kEscala,
                          {.duration = kDuracion, .loops = engine::kEndlessLoops, .loopType = engine::LoopType::Yoyo,
                           .target = &imagen->gameObject()});
}

void SistemaMejoras::OnDestroy() {
    // A newer instance may already have replaced this one; its pointer must survive.
    if (sistemaMejoras == this) sistemaMejoras = nullptr;
}
