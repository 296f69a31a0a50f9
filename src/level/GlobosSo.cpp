/*
 * Reads a balloon kind from its asset, with the picture as the one field not read as optional.
 */
#include "level/GlobosSo.h"

#include "platform/assets/AssetReader.h"
#include "platform/render/Sprite.h"

void GlobosSo::Load(engine::AssetReader& r) {
    r.Field("spriteGlobo", spriteGlobo);
    r.Optional("spriteParticula", spriteParticula);
    r.Optional("misionesSo", misionesSo);
    r.Optional("_index", _index);
    r.Optional("_id", _id);
}
