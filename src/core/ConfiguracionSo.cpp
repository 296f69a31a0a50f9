#include "core/ConfiguracionSo.h"

#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenService.h"

void ConfiguracionSo::Load(engine::AssetReader& reader) {
    reader.Optional("_cantidadTweenInicial", _cantidadTweenInicial);
    reader.Optional("_cantidadSecuenciasInicial", _cantidadSecuenciasInicial);
}

void ConfiguracionSo::TargetFrame(int index) const {
    engine::Engine::Current()->GetTime().targetFrameRate = _targetFrameRate.at(static_cast<std::size_t>(index));
}

void ConfiguracionSo::IniciarAwake() {
    engine::Engine& engine = *engine::Engine::Current();
    // The tween service starts with the engine's own defaults (out-quad easing, scaled time,
    // auto-kill); only the capacities are ours, so a scene's lasting tweens fit without growth.
    if (auto* tweens = engine.GetService<engine::TweenService>())
        tweens->Reserve(_cantidadTweenInicial, _cantidadSecuenciasInicial);
}
