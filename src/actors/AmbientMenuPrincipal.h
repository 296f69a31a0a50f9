#pragma once

#include "platform/core/Behaviour.h"

class ShadersMaterials;

// The main menu's clock: the looping time value its scenery's materials sway on, advanced with
// real time every frame and written to entry 0 of `_shadersSo`.
class AmbientMenuPrincipal : public engine::Behaviour {
public:
    ShadersMaterials* _shadersSo = nullptr;  // authored; may be absent (then nothing is driven)
    float _time = 0.0f;                      // the looping time value, 0..longitud
    float tiempo = 1.0f;                     // how fast it runs, per second of real time
    float longitud = 1.0f;                   // where it wraps back to 0, > 0

protected:
    void Awake() override;
    void Update() override;
};
