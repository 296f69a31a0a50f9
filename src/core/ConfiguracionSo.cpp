/*
 * Applies the authored engine settings and the player's frame rate choice. IniciarAwake sets up
 * tweens and physics, while AplicarFrameRateGuardado reads the stored index, makes it valid and
 * passes it to TargetFrame, which sets the rate and logs it.
 */
#include "core/ConfiguracionSo.h"

#include <nlohmann/json.hpp>

#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/TweenService.h"

void ConfiguracionSo::Load(engine::AssetReader& reader) {
    reader.Optional("_simulationMode2D", _simulationMode2D);
    reader.Optional("_cantidadTweenInicial", _cantidadTweenInicial);
    reader.Optional("_cantidadSecuenciasInicial", _cantidadSecuenciasInicial);
}

void ConfiguracionSo::Validate(std::vector<std::string>& problems) const {
    // Compared as a number because the enum variable can hold a value that has no enumerator.
    const int mode = static_cast<int>(_simulationMode2D);
    if (mode != 0 && mode != 1) problems.push_back("_simulationMode2D: 0 (every fixed step) or 1 (by script)");
    if (_cantidadTweenInicial < 0) problems.push_back("_cantidadTweenInicial: must not be negative");
    if (_cantidadSecuenciasInicial < 0) problems.push_back("_cantidadSecuenciasInicial: must not be negative");
}

void ConfiguracionSo::TargetFrame(int index) const { TargetFrame(*GetEngine(), index); }

void ConfiguracionSo::TargetFrame(engine::Engine& engine, int index) const {
    // The checked access comes first, so a bad index throws before the rate changes. A negative
    // one becomes a huge unsigned number and throws too.
    const int fps = _targetFrameRate.at(static_cast<std::size_t>(index));
    engine.GetTime().targetFrameRate = fps;
    engine.GetEvents().Log("frame_rate", {{"fps", fps}, {"index", index}});
}

int ConfiguracionSo::FrameRateGuardado(const engine::Preferences& prefs) {
    const int index = prefs.GetInt(kPreferenciaFrameRate, kFrameRatePorDefecto);
    // A stored 1 is kept and gives 60; a stored 7 or -1 becomes 2, which gives 999.
    return index >= 0 && index < kFrameRates ? index : kFrameRatePorDefecto;
}

void ConfiguracionSo::AplicarFrameRateGuardado(engine::Engine& engine) const {
    TargetFrame(engine, FrameRateGuardado(engine.GetPrefs()));
}

// Either service may be absent from the engine, and its setting is then skipped.
void ConfiguracionSo::IniciarAwake() {
    engine::Engine& engine = *GetEngine();
    // The tween service starts with the engine's own defaults (out-quad easing, scaled time,
    // auto-kill); only the capacities are ours, so a scene's lasting tweens fit without growth.
    if (auto* tweens = engine::TweenService::Of(engine))
        tweens->Reserve(_cantidadTweenInicial, _cantidadSecuenciasInicial);
    if (auto* physics = engine::PhysicsWorld::Of(engine)) physics->SetMode(_simulationMode2D);
}
