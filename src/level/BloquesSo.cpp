#include "level/BloquesSo.h"

#include "platform/assets/AssetReader.h"
#include "platform/render/Sprite.h"

void BloquesSo::Load(engine::AssetReader& r) {
    r.Field("spriteBase", spriteBase);
    r.Optional("spriteDamage", spriteDamage);
    r.Optional("audioImpacto", audioImpacto);
    r.Optional("audioexplosion", audioexplosion);
    r.Optional("estadoBloque", estadoBloque);
    r.Optional("physicsMaterial2D", physicsMaterial2D);
    r.Optional("layerMask", layerMask);
    r.Optional("polyColider", polyColider);
    r.Optional("polyColiderSize", polyColiderSize);
    r.Optional("circleColider", circleColider);
    r.Optional("circleColiderSize", circleColiderSize);
    r.Optional("boxColider", boxColider);
    r.Optional("boxColiderSize", boxColiderSize);
    r.Optional("edgeRadius", edgeRadius);
    r.Optional("damageBloques", damageBloques);
    r.Optional("misionesSo", misionesSo);
    r.Optional("_index", _index);
    r.Optional("_id", _id);
}

void BloquesSo::Validate(std::vector<std::string>& problems) const {
    if (layerMask < 0 || layerMask > 31) problems.push_back("layerMask: " + std::to_string(layerMask) + " is not a layer (0..31)");
    if (polyColider && polyColiderSize.size() < 3)
        problems.push_back("polyColiderSize: a polygon needs at least 3 points");
}
