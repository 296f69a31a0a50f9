#include "actors/LineRenderOffsetTime.h"

#include "actors/Ambiente.h"
#include "actors/Honda.h"
#include "actors/ShadersMaterials.h"
#include "core/EstadoJuegos.h"
#include "platform/core/Engine.h"

void LineRenderOffsetTime::Start() {
    if (_shadersSo) _shadersSo->IStart();
}

void LineRenderOffsetTime::Update() {
    if (!Honda::usingHonda || !EstadoJuegos::ModoEnJuego()) return;
    // Game time: the scroll stops with everything else when the game's clock does.
    _time = Ambiente::TiempoEnBucle(_time, GetEngine().GetTime().deltaTime, tiempo, longitud);
    if (_shadersSo) _shadersSo->SetVector2Index(0, {_time, 0.0f});
}
