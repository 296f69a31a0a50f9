#pragma once

#include "core/TipoDeJuego.h"
#include "platform/core/Behaviour.h"

namespace content {

// A game button of the provisional first scene: it chooses its variant, loads that variant's
// saved records (once per run) and goes to the gameplay scene at level 0 behind the curtain.
// The real game-selection screen, with its animations and sound, replaces it.
class EleccionJuegoProvisional : public engine::Behaviour {
public:
    TipoDeJuegoEnum _tipoDeJuegoEnum = TipoDeJuegoEnum::Juego1;
    int _sceneIndex = 0;

    // What a click does.
    void Accion();
};

}  // namespace content
