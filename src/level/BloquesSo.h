#pragma once

#include <string>
#include <vector>

#include "level/AudioExplosionBloques.h"
#include "level/AudioImpactoBloques.h"
#include "level/DamageBloques.h"
#include "level/EstadoBloque.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/Vector2.h"

namespace engine {
class PhysicsMaterial2D;
class Sprite;
}

// A block kind (glass plank, stone ball, ...): its looks, collider shape, body and breaking
// threshold, and the mission slot its breaking counts for.
class BloquesSo : public engine::DataAsset {
public:
    const engine::Sprite* spriteBase = nullptr;    // intact
    const engine::Sprite* spriteDamage = nullptr;  // cracked
    AudioImpactoBloques audioImpacto = static_cast<AudioImpactoBloques>(0);
    AudioExplosionBloques audioexplosion = static_cast<AudioExplosionBloques>(0);
    EstadoBloque estadoBloque = EstadoBloque::BloqueDinamico;
    const engine::PhysicsMaterial2D* physicsMaterial2D = nullptr;  // friction and bounce; none: the default
    int layerMask = 0;              // the physics layer number of the block's object (not a mask)
    bool polyColider = false;
    std::vector<engine::Vector2> polyColiderSize{{0, 0}, {0, 0}, {0, 0}};
    bool circleColider = false;
    float circleColiderSize = 0.0f;  // radius
    bool boxColider = false;
    engine::Vector2 boxColiderSize{};
    float edgeRadius = 0.0f;  // the box grown by this radius: rounded corners
    DamageBloques damageBloques = static_cast<DamageBloques>(0);
    engine::DataAsset* misionesSo = nullptr;  // the missions asset counted when a block breaks
    int _index = 0;                           // mission slot counted
    int _id = 0;                              // requirement id the slot must carry

    // Mission contract. Counting itself belongs to the missions asset.
    const engine::Sprite* TipoDeSprite() { return spriteBase; }
    int Index() const { return _index; }
    void Index(int value) { _index = value; }
    int ID() const { return _id; }
    void ID(int value) { _id = value; }

    void Load(engine::AssetReader& r) override;
    void Validate(std::vector<std::string>& problems) const override;
};
