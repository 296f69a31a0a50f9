#pragma once

#include "platform/assets/AssetReader.h"
#include "platform/core/Vector3.h"

// One collectible of a level layout; its record index is its number within the level (the
// saved collected flag and the HUD slot).
struct PosicionesObjectosExtras {
    engine::Vector3 posicionesObjectosExtras{};  // local position under the collectible pool's parent
    int tipoDeObjectosExtras = 0;                // index into the collectible pool's kinds

    void Load(engine::AssetReader& r) {
        r.Field("posicionesObjectosExtras", posicionesObjectosExtras);
        r.Field("tipoDeObjectosExtras", tipoDeObjectosExtras);
    }
};
