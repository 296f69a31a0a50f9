#pragma once

#include <array>

#include "platform/assets/DataAsset.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
class Engine;
class Preferences;
}  // namespace engine

// The start-up configuration of the engine facilities, and the table of target frame rates the
// options screen chooses from.
class ConfiguracionSo : public engine::DataAsset {
public:
    // How 2D physics steps from start-up on: with every fixed step, or only when asked (which
    // is how the game holds physics still). Authored as 0 or 1, in that order.
    engine::SimulationMode2D _simulationMode2D = engine::SimulationMode2D::EveryFixedStep;
    // Tween slots reserved at start-up, so the lasting tweens of a scene are made without
    // growing the pools during play.
    int _cantidadTweenInicial = 50;
    int _cantidadSecuenciasInicial = 15;
    // Frames per second for the choices 0, 1 and 2 of the options screen. Not authored.
    static constexpr int kFrameRates = 3;
    std::array<int, kFrameRates> _targetFrameRate = {30, 60, 999};

    void Load(engine::AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    // Start-up: reserves the tween capacities and sets the physics stepping mode (the tweening
    // defaults are the engine's own). Called once per run, by the start-up behaviour.
    void IniciarAwake();

    // The preference that holds the chosen frame rate's index, and the choice of a fresh install.
    static constexpr const char* kPreferenciaFrameRate = "ToogleFrameRate";
    static constexpr int kFrameRatePorDefecto = 2;

    // Sets the frame rate the frame loop aims for to _targetFrameRate[index]; index is 0, 1
    // or 2 (anything else throws std::out_of_range). Logs a `frame_rate` event.
    void TargetFrame(int index) const;
    void TargetFrame(engine::Engine& engine, int index) const;

    // The stored choice: "ToogleFrameRate", 2 when absent, and 2 for a stored value that is no
    // choice (a damaged or hand-edited store), so the game runs at its default rate.
    static int FrameRateGuardado(const engine::Preferences& prefs);
    // Applies the stored choice. Start-up calls it, so the stored rate holds from the first
    // frame of every run, whether or not an options screen is ever built.
    void AplicarFrameRateGuardado(engine::Engine& engine) const;
};
