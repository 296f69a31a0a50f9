#pragma once

#include "platform/assets/AssetReader.h"
#include "platform/core/Vector3.h"

// One balloon of a level layout.
struct PosicionesGlobos {
    engine::Vector3 posicionesGlobos{};  // local position under the balloon pool's parent
    int tipoDeGlobo = 0;                 // index into the balloon pool's kinds

    void Load(engine::AssetReader& r) {
        r.Field("posicionesGlobos", posicionesGlobos);
        r.Field("tipoDeGlobo", tipoDeGlobo);
    }
};
