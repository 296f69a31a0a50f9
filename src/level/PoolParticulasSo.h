#pragma once

#include <string>
#include <vector>

#include "level/ParticulaBurst.h"
#include "level/PoolObjectsEnqueueSO.h"

namespace engine {
class Sprite;
}

// The rotating pool of particle bursts (splashes, character puffs). At most
// `_cantidadInstancias` bursts play at once; a further request takes the oldest, moves it and
// plays it again from the start.
class PoolParticulasSo : public PoolObjectsEnqueueSO<ParticulaBurst> {
public:
    // Sprites a burst can show instead of its template sprite, indexed by the caller (the roster
    // passes the character type).
    std::vector<const engine::Sprite*> _spriteParticula;

    void Load(engine::AssetReader& r) override;

    // Event fan-out.
    void IStart() { Init(); }
    void Clear() { ClearObjectos(); }
    void DisableObjects() { DisablesGameObjects(); }

    // A burst at local position (x, y, 0).
    void Particula(engine::Vector2 posicion) { Enqueue(posicion); }
    // A burst at (x, y, 0) showing `_spriteParticula[indexSprite]`; an index outside the list
    // is reported and the burst keeps its sprite.
    void Particula(engine::Vector2 posicion, int indexSprite);
};
