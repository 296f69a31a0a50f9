#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

// The winning moment's cue. When the continue button arrives a chime sounds, a short banner
// tells the level is cleared and the button pulses until it goes, so the quiet arrow at the
// screen's edge reads as "you won, go on" and not as "resume".
//
// It animates by its own clock in scaled time (so it stands still under the pause), and runs no
// tween: the level's kill-alls and their logged counts are the same with it as without.
class AvisoGanar : public engine::Behaviour {
public:
    static constexpr float kCartel = 1.6f;     // seconds the banner shows, fade included
    static constexpr float kEntrada = 0.25f;   // seconds it takes to grow to full size
    static constexpr float kSalida = 0.4f;     // seconds of its fade at the end
    static constexpr float kPeriodo = 0.9f;    // seconds of one pulse of the button
    static constexpr float kPulso = 0.12f;     // how much larger the button gets at its pulse's top

    // Authored.
    engine::Transform* _boton = nullptr;          // the continue button
    engine::GameObject* _cartel = nullptr;        // the banner, hidden
    engine::CanvasGroup* _cartelAlpha = nullptr;  // on the banner: its fade

    // The continue button arrives: chime, banner, pulse.
    void Mostrar();
    // It goes (the result, a restart, the next level): no banner, the button at rest.
    void Ocultar();
    bool Activo() const { return _activo; }

protected:
    void Update() override;

private:
    void Cartel(float t);

    bool _activo = false;
    float _t = 0.0f;  // seconds since the cue began
};
