#pragma once

#include <array>

#include "platform/assets/DataAsset.h"

// The start-up configuration of the engine facilities, and the table of target frame rates the
// options screen chooses from.
class ConfiguracionSo : public engine::DataAsset {
public:
    // Tween slots reserved at start-up, so the lasting tweens of a scene are made without
    // growing the pools during play.
    int _cantidadTweenInicial = 50;
    int _cantidadSecuenciasInicial = 15;
    // Frames per second for the choices 0, 1 and 2 of the options screen. Not authored.
    std::array<int, 3> _targetFrameRate = {30, 60, 999};

    void Load(engine::AssetReader& reader) override;

    // Start-up: reserves the tween capacities, sets the tweening defaults and the physics
    // stepping mode. Called once per run, by the start-up behaviour.
    void IniciarAwake();

    // Sets the frame rate the frame loop aims for to _targetFrameRate[index]; index is 0, 1
    // or 2 (anything else throws std::out_of_range). Start-up applies no frame rate: the
    // options screen does, with the stored choice.
    void TargetFrame(int index) const;
};
