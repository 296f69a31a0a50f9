#pragma once

#include "level/TipoPersonaje.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Vector2.h"

// One character of a level: where it waits on the ground and its type.
struct PosicionesPersonajes {
    engine::Vector2 posicionPersonaje{};
    TipoPersonaje tipoPersonaje = TipoPersonaje::PajaroAmarillo;

    void Load(engine::AssetReader& r) {
        r.Field("posicionPersonaje", posicionPersonaje);
        r.Field("tipoPersonaje", tipoPersonaje);
    }
};
