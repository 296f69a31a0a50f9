#pragma once

#include "platform/assets/DataAsset.h"

namespace engine {
class Sprite;
}

// A balloon kind: its picture, the sprite of its burst, and the mission slot a burst counts for.
class GlobosSo : public engine::DataAsset {
public:
    const engine::Sprite* spriteGlobo = nullptr;
    const engine::Sprite* spriteParticula = nullptr;
    engine::DataAsset* misionesSo = nullptr;
    int _index = 0;
    int _id = 0;

    // Mission contract. Counting itself belongs to the missions asset.
    const engine::Sprite* TipoDeSprite() { return spriteGlobo; }
    int Index() const { return _index; }
    void Index(int value) { _index = value; }
    int ID() const { return _id; }
    void ID(int value) { _id = value; }

    void Load(engine::AssetReader& r) override;
};
