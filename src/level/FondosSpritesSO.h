#pragma once

#include "level/MinMaxCurve.h"
#include "level/TipoDeParticulas.h"
#include "platform/assets/DataAsset.h"

namespace engine {
class Sprite;
}

// The scenery of one map: background, ground grass, the shader values of both and which
// ambient particles run.
class FondosSpritesSO : public engine::DataAsset {
public:
    const engine::Sprite* fondos = nullptr;  // background picture
    float alturaOffset = 0.0f;               // 0..1, height offset of the background
    const engine::Sprite* grass = nullptr;   // strip of ground grass, tiled across the scene
    float posicionY = 0.0f;                  // local y of the grass strip
    float velocidadGrass = 3.0f;             // 0..5, grass sway speed
    float alturaGrass = 0.4f;                // 0..1, grass height
    TipoDeParticulas tipoDeParticulas = TipoDeParticulas::ParticulaHoja;
    // Leaf sprite and start size of the ambient particles; used only with ParticulaHoja.
    const engine::Sprite* _spriteParticula = nullptr;
    MinMaxCurve minMaxCurve{};

    void Load(engine::AssetReader& r) override;
    // Shader values inside their ranges, a known particle type.
    void Validate(std::vector<std::string>& problems) const override;
};
