/*
 * Reads an enemy kind from its asset and reports sprite or polygon data too short to use.
 */
#include "level/TiposDeEnemigosSo.h"

#include "platform/assets/AssetReader.h"
#include "platform/render/Sprite.h"

void TiposDeEnemigosSo::Load(engine::AssetReader& r) {
    r.Field("spriteEnemigos", spriteEnemigos);
    r.Optional("spriteRamo", spriteRamo);
    r.Optional("posicionRamo", posicionRamo);
    r.Optional("colorExplosion", colorExplosion);
    r.Optional("circleCollider2D", circleCollider2D);
    r.Optional("sizeCircleCollider", sizeCircleCollider);
    r.Optional("polygonCollider2D", polygonCollider2D);
    r.Optional("sizePoligonCollider2D", sizePoligonCollider2D);
    r.Optional("animator", animator);
}

void TiposDeEnemigosSo::Validate(std::vector<std::string>& problems) const {
    // Both kSpriteCuerpo (0) and kSpriteOjos (1) need an entry, so a list of one sprite is
    // reported.
    if (spriteEnemigos.size() < 2)
        problems.push_back("spriteEnemigos: " + std::to_string(spriteEnemigos.size()) +
                           " sprites; an enemy needs two (body, eyes)");
    // Checked only when the polygon collider is on; a kind without it may leave the list empty.
    if (polygonCollider2D && sizePoligonCollider2D.size() < 3)
        problems.push_back("sizePoligonCollider2D: a polygon needs at least 3 points");
}
