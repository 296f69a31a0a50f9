#pragma once

#include "platform/assets/AssetReader.h"
#include "platform/core/Vector3.h"

// One enemy of a level layout.
struct PosicionesEnemigos {
    engine::Vector3 posicionesEnemigos{};     // local position under the enemy pool's parent
    engine::Vector3 sizeEnemigos{1, 1, 1};    // local scale
    int tipoDeEnemigo = 0;                    // index into the enemy pool's kinds

    void Load(engine::AssetReader& r) {
        r.Field("posicionesEnemigos", posicionesEnemigos);
        r.Optional("sizeEnemigos", sizeEnemigos);
        r.Field("tipoDeEnemigo", tipoDeEnemigo);
    }
};
