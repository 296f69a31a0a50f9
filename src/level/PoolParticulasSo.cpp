#include "level/PoolParticulasSo.h"

#include "platform/render/Sprite.h"

void PoolParticulasSo::Load(engine::AssetReader& r) {
    PoolObjectsEnqueueSO<ParticulaBurst>::Load(r);
    r.Optional("_spriteParticula", _spriteParticula);
}

void PoolParticulasSo::Particula(engine::Vector2 posicion, int indexSprite) {
    ParticulaBurst* burst = Actual();
    if (!burst) return;
    if (indexSprite >= 0 && indexSprite < static_cast<int>(_spriteParticula.size())) {
        burst->SetSprite(_spriteParticula[static_cast<size_t>(indexSprite)]);
    } else {
        engine::ReportError("particles", Name(),
                            "sprite " + std::to_string(indexSprite) + " is not in _spriteParticula (it has " +
                                std::to_string(_spriteParticula.size()) + ")");
    }
    // The sprite is set before activation, so the burst plays with it from its first frame.
    Enqueue(posicion);
}
