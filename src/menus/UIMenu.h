#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class RectTransform;
}

class TweenIDSo;

// The main menu's entrance: the right panel slides in from the right edge, the left panel from
// the left edge and the balances from above the top, each in 1 s. Its back button returns to the
// choice of game.
//
// `_panelDerecha` sits against the right edge with its pivot on its right side, `_panelIzquierda`
// against the left edge with its pivot on its left side, `_monedasYDiamantes` against the top
// with its pivot on its top side.
class UIMenu : public engine::Behaviour {
public:
    static constexpr float kTiempoEntrada = 1.0f;

    // Authored.
    engine::RectTransform* _panelIzquierda = nullptr;
    engine::RectTransform* _panelDerecha = nullptr;
    engine::RectTransform* _monedasYDiamantes = nullptr;
    TweenIDSo* _tweenIDSo = nullptr;  // what the back button's kill-all spares

    // Back to the choice of game: every running tween the group does not spare is killed
    // (not completed), the back sound, the curtain to scene 0.
    void BotonAtras();
    // For controls bound in the scene.
    void AudioUI(int tipo);

protected:
    void Awake() override;
    void Start() override;
};
