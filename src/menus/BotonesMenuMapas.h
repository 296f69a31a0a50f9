#pragma once

#include "platform/core/Vector2.h"

namespace engine {
class AssetReader;
class Sprite;
}  // namespace engine

// One map of a game's map screen, as authored in its MenuUIMapasSO.
struct BotonesMenuMapas {
    const engine::Sprite* spriteGrassUI = nullptr;  // the grass strip drawn on the map button
    engine::Vector2 posicionUIEnemigoRamo{};        // anchored position of the enemy's branch on the button
    int requisitoStarts = 0;  // stars over all maps of the game that unlock this map; 0 is always open

    void Load(engine::AssetReader& reader);
};
