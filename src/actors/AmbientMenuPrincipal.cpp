/*
 * Starts the material list in Awake, then lets Update wrap the clock through
 * Ambiente::TiempoEnBucle, so a `longitud` of 0 or less holds the value at 0.
 */
#include "actors/AmbientMenuPrincipal.h"

#include "actors/Ambiente.h"
#include "actors/ShadersMaterials.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {
constexpr int kEntradaTiempoMenu = 0;
}

void AmbientMenuPrincipal::Awake() {
    if (_shadersSo) _shadersSo->IStart();
}

void AmbientMenuPrincipal::Update() {
    const float dt = GetEngine().GetTime().unscaledDeltaTime;
    _time = Ambiente::TiempoEnBucle(_time, dt, tiempo, longitud);
    if (_shadersSo) _shadersSo->SetFloatIndex(kEntradaTiempoMenu, _time);
}
