#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/core/Vector2.h"

namespace engine {
class Sprite;
}

// A collectible kind: its picture and its pick-up area (the enabled collider).
class ObjectosExtrasSo : public engine::DataAsset {
public:
    const engine::Sprite* spriteBase = nullptr;
    bool circleColider = false;
    float circleColiderSize = 0.0f;  // radius
    bool boxColider = false;
    engine::Vector2 boxColiderSize{};

    void Load(engine::AssetReader& r) override;
};
