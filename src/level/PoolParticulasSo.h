#pragma once

#include <string>
#include <vector>

#include "level/PoolObjectsEnqueueSO.h"
#include "platform/render/ParticleSystem.h"

namespace engine {
class Sprite;
}

// The rotating pool of particle bursts (splashes, character puffs). At most
// `_cantidadInstancias` bursts play at once; a further request takes the oldest, moves it and
// plays it again from the start, even if it is still playing.
class PoolParticulasSo : public PoolObjectsEnqueueSO<engine::ParticleSystem> {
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
    void Particula(engine::Vector2 posicion);
    // A burst at (x, y, 0) showing `_spriteParticula[indexSprite]`; an index outside the list
    // is reported and the burst keeps its sprite.
    void Particula(engine::Vector2 posicion, int indexSprite);

private:
    static void Reproducir(engine::ParticleSystem& burst);
};
