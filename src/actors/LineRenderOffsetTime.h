#pragma once

#include "platform/core/Behaviour.h"

class ShadersMaterials;

// Scrolls the slingshot's laser line while the player pulls: a looping time value, run on game
// time only while a drag is in progress and the game is in play, written as (time, 0) to the
// vector of `_shadersSo` entry 0 (the laser material's texture offset, in texture lengths).
// Wired before its object is created.
class LineRenderOffsetTime : public engine::Behaviour {
public:
    ShadersMaterials* _shadersSo = nullptr;
    float _time = 0.0f;     // the looping time value, 0..longitud
    float tiempo = 1.0f;    // texture lengths per second of game time
    float longitud = 1.0f;  // where it wraps back to 0, > 0

protected:
    void Start() override;
    void Update() override;
};
