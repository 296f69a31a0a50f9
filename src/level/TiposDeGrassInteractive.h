#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/core/Vector2.h"

namespace engine {
class Sprite;
}

// A grass tuft kind: its picture and the size of its trigger box.
class TiposDeGrassInteractive : public engine::DataAsset {
public:
    const engine::Sprite* sprite = nullptr;
    engine::Vector2 sizeBoxCollider{};

    void Load(engine::AssetReader& r) override;
};
