#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class TweenIDSo;

// The one persistent behaviour of the run that changes scenes behind a sliding curtain, and
// the host on which data assets (which have no frames of their own) run their timed routines:
//
//     TransicionEscenas::transicionEscenas->StartRoutine(Reconstruir());
//
// A scene change: every running tween but those of the generic group is killed, the leaving
// scene's interface input is switched off, the curtain slides in (0.3 s, linear, to anchored
// x 200), the next scene loads in the background, and 0.3 s after it has loaded the curtain
// slides out to the left (0.3 s, to minus its own width) and the overlay is hidden. The new
// scene's behaviours start while the curtain still covers the screen.
//
// Routines hosted here are not stopped by a scene change: the level flow stops them itself.
class TransicionEscenas : public engine::Behaviour {
public:
    // The instance, published when it is created; null before the start-up and after it goes.
    static inline TransicionEscenas* transicionEscenas = nullptr;
    static void ResetStatics() { transicionEscenas = nullptr; }

    // Authored by the template. The curtain, the overlay holding it (shown only during a
    // transition) and the tweens spared at the start of each transition.
    engine::RectTransform* _spriteTransicion = nullptr;
    engine::GameObject* _canvas = nullptr;
    TweenIDSo* _tweenIDSoGeneric = nullptr;
    // The scene being loaded.
    int _escenaACargar = 0;

    // Changes to the registered scene `escena`. Logs a `transition` event.
    void TransicionEntrada(int escena);
    // End of the slide in: starts the background load.
    void CargandoEscena();
    // End of the load: the pause, then the slide out.
    void Carga();

    // Anchored x of the curtain while it covers the screen, and the slide and pause times.
    static constexpr float kCubierta = 200.0f;
    static constexpr float kDeslizar = 0.3f;
    static constexpr float kPausa = 0.3f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The leaving scene's input handler, switched off by the last transition.
    engine::Ref<engine::GameObject> _entradaDesactivada;
};
