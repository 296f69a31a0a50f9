/*
 * Reads a grass kind; the sprite is required, the box size may be left out.
 */
#include "level/TiposDeGrassInteractive.h"

#include "platform/assets/AssetReader.h"
#include "platform/render/Sprite.h"

void TiposDeGrassInteractive::Load(engine::AssetReader& r) {
    r.Field("sprite", sprite);
    r.Optional("sizeBoxCollider", sizeBoxCollider);
}
