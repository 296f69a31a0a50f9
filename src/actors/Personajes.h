#pragma once

#include <vector>

#include "platform/assets/AssetReader.h"
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

// The looks of one character type: body and eyes in play, picture and eyes in menus. Eye
// sprites are indexed 0 rest, 1 flight, 2 blink and launch, 3 hit; play needs all four.
struct Personajes {
    static constexpr int kOjos = 4;

    const engine::Sprite* spritesCuerpo = nullptr;
    std::vector<const engine::Sprite*> spritesOjos;
    engine::Color colorTrailRenderStart =
        engine::Color::White();  // kept for the authored look; play uses the template's
    engine::Color colorTrailRenderEnd = engine::Color::White();
    const engine::Sprite* spritePersonajeUI = nullptr;
    std::vector<const engine::Sprite*> spritesOjosUI;

    void Load(engine::AssetReader& r) {
        r.Field("spritesCuerpo", spritesCuerpo);
        r.Field("spritesOjos", spritesOjos);
        r.Optional("colorTrailRenderStart", colorTrailRenderStart);
        r.Optional("colorTrailRenderEnd", colorTrailRenderEnd);
        r.Optional("spritePersonajeUI", spritePersonajeUI);
        r.Optional("spritesOjosUI", spritesOjosUI);
    }
};
