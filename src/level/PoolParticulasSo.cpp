#include "level/PoolParticulasSo.h"

#include "platform/render/Sprite.h"

void PoolParticulasSo::Load(engine::AssetReader& r) {
    PoolObjectsEnqueueSO<engine::ParticleSystem>::Load(r);
    r.Optional("_spriteParticula", _spriteParticula);
}

// A burst handed out again while it still plays would carry on from where it was: it is
// started over, so every request throws its full burst.
void PoolParticulasSo::Reproducir(engine::ParticleSystem& burst) {
    burst.Stop();
    burst.Play();
}

void PoolParticulasSo::Particula(engine::Vector2 posicion) {
    if (engine::ParticleSystem* burst = Enqueue(posicion)) Reproducir(*burst);
}

void PoolParticulasSo::Particula(engine::Vector2 posicion, int indexSprite) {
    engine::ParticleSystem* burst = Actual();
    if (!burst) return;
    if (indexSprite >= 0 && indexSprite < static_cast<int>(_spriteParticula.size())) {
        burst->SetFirstSpriteFrame(_spriteParticula[static_cast<size_t>(indexSprite)]);
    } else {
        engine::ReportError("particles", Name(),
                            "sprite " + std::to_string(indexSprite) + " is not in _spriteParticula (it has " +
                                std::to_string(_spriteParticula.size()) + ")");
    }
    // The sprite is set before activation, so the burst plays with it from its first particle.
    Enqueue(posicion);
    Reproducir(*burst);
}
