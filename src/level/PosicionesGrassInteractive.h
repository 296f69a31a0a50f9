#pragma once

#include "platform/assets/AssetReader.h"
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

// One breakable grass tuft of a level layout.
struct PosicionesGrassInteractive {
    engine::Vector3 posicionesGrassInteractive{};  // local position under the grass pool's parent
    float rotacionZ = 0.0f;                        // degrees about z
    int tipoGrassInteractive = 0;                  // index into the grass pool's kinds
    // Tint of the tuft's sprite, and the colour of its burst when it breaks.
    engine::Color colorSpriteRender = engine::Color::White();

    void Load(engine::AssetReader& r) {
        r.Field("posicionesGrassInteractive", posicionesGrassInteractive);
        r.Optional("rotacionZ", rotacionZ);
        r.Field("tipoGrassInteractive", tipoGrassInteractive);
        r.Optional("colorSpriteRender", colorSpriteRender);
    }
};
