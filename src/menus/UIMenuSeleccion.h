#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace engine {
class RectTransform;
}

// The choice of game: the quit control slides in from the left edge and the music-and-sound
// controls from the right edge, while the game panels pulse. Creating this scene also takes the
// run back to level 0.
//
// `_salir` sits against the left edge with its pivot on its left side, `_musicaYsonido` against
// the right edge with its pivot on its right side: an anchored x of 0 shows them, their own
// width out hides them.
class UIMenuSeleccion : public engine::Behaviour {
public:
    static constexpr float kTiempoEntrada = 1.0f;  // the slides in, seconds
    static constexpr float kPulso = 1.1f;          // the game panels' scale at the top of a pulse
    static constexpr float kTiempoPulso = 0.5f;

    // Authored.
    engine::RectTransform* _salir = nullptr;
    engine::RectTransform* _musicaYsonido = nullptr;
    std::vector<engine::RectTransform*> _juegosUI;  // one per game panel

    // The quit control.
    void BotoneSalir();
    // For controls bound in the scene.
    void AudioUI(int tipo);

protected:
    void Awake() override;
    void Start() override;
};
