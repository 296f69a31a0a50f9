#include "level/FondosSpritesSO.h"

#include "platform/render/Sprite.h"

void FondosSpritesSO::Load(engine::AssetReader& r) {
    r.Field("fondos", fondos);
    r.Optional("alturaOffset", alturaOffset);
    r.Field("grass", grass);
    r.Optional("posicionY", posicionY);
    r.Optional("velocidadGrass", velocidadGrass);
    r.Optional("alturaGrass", alturaGrass);
    r.Optional("tipoDeParticulas", tipoDeParticulas);
    r.Optional("_spriteParticula", _spriteParticula);
    r.Optional("minMaxCurve", minMaxCurve);
}
