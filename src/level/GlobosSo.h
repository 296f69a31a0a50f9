#pragma once

#include "core/IListenerMisionesSo.h"
#include "platform/assets/DataAsset.h"

namespace engine {
class Sprite;
}

// A balloon kind: its picture, the sprite of its burst, and the mission slot a burst counts for.
class GlobosSo : public engine::DataAsset, public IListenerMisionesSo {
public:
    const engine::Sprite* spriteGlobo = nullptr;
    const engine::Sprite* spriteParticula = nullptr;
    engine::DataAsset* misionesSo = nullptr;
    int _index = 0;
    int _id = 0;

    // Mission contract: one more of this kind for slot `_index` of `misionesSo`, if that slot
    // asks for `_id`. The missions asset does the counting; until its type exists there is
    // nothing to count into, and a kind without one counts for nothing anyway.
    void Misiones() override {}
    const engine::Sprite* TipoDeSprite() override { return spriteGlobo; }
    int Index() const override { return _index; }
    void Index(int value) override { _index = value; }
    int ID() const override { return _id; }
    void ID(int value) override { _id = value; }

    void Load(engine::AssetReader& r) override;
};
