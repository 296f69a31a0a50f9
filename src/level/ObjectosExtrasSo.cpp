/*
 * Reads a collectible kind from its asset; only the picture goes through Field, the collider
 * settings through Optional.
 */
#include "level/ObjectosExtrasSo.h"

#include "platform/assets/AssetReader.h"
#include "platform/render/Sprite.h"

void ObjectosExtrasSo::Load(engine::AssetReader& r) {
    r.Field("spriteBase", spriteBase);
    r.Optional("circleColider", circleColider);
    r.Optional("circleColiderSize", circleColiderSize);
    r.Optional("boxColider", boxColider);
    r.Optional("boxColiderSize", boxColiderSize);
}
