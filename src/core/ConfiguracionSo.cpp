#include "core/ConfiguracionSo.h"

#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"

void ConfiguracionSo::Load(engine::AssetReader& reader) {
    reader.Optional("_cantidadTweenInicial", _cantidadTweenInicial);
    reader.Optional("_cantidadSecuenciasInicial", _cantidadSecuenciasInicial);
}

void ConfiguracionSo::TargetFrame(int index) const {
    engine::Engine::Current()->GetTime().targetFrameRate = _targetFrameRate.at(static_cast<std::size_t>(index));
}

void ConfiguracionSo::IniciarAwake() {}
