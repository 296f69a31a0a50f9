#pragma once

#include "core/TipoDeJuego.h"
#include "platform/core/Behaviour.h"

namespace engine {
class Button;
}

// A game button of the choice of game: chooses its variant, loads that variant's saved records
// (once per run), plays the button sound and goes to the variant's menu scene behind the
// curtain. Each variant has its own kind of button; they differ only in what is authored.
class BotonSeleccionJuegoBase : public engine::Behaviour {
public:
    // Authored.
    engine::Button* _botonSeleccionJuego = nullptr;
    int _sceneIndex = 0;  // the variant's menu scene
    TipoDeJuegoEnum _tipoDeJuegoEnum = TipoDeJuegoEnum::Juego1;

    // What a click does.
    void Accion();

protected:
    BotonSeleccionJuegoBase() = default;
    void Start() override;
};

class BotonSeleccionJuego1 : public BotonSeleccionJuegoBase {};
class BotonSeleccionJuego2 : public BotonSeleccionJuegoBase {};
