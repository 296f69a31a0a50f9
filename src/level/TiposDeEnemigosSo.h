#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

namespace engine {
class Sprite;
}

// An enemy kind: body and eyes, the decoration it wears, its collider, the colour of its defeat
// burst and its standing animation.
class TiposDeEnemigosSo : public engine::DataAsset {
public:
    static constexpr int kSpriteCuerpo = 0;
    static constexpr int kSpriteOjos = 1;

    std::vector<const engine::Sprite*> spriteEnemigos;  // [0] body, [1] eyes: at least two
    const engine::Sprite* spriteRamo = nullptr;         // decoration
    engine::Vector2 posicionRamo{};                     // local position of the decoration
    engine::Color colorExplosion = engine::Color::White();
    bool circleCollider2D = false;
    float sizeCircleCollider = 0.0f;  // radius
    bool polygonCollider2D = false;
    std::vector<engine::Vector2> sizePoligonCollider2D;
    std::string animator;  // name of the standing animation

    void Load(engine::AssetReader& r) override;
    void Validate(std::vector<std::string>& problems) const override;
};
