/*
 * Reads a block kind from its asset and checks the values that the type system cannot. Enum fields
 * can hold numbers that match no enumerator, so Validate compares them as integers and adds one
 * line per fault, without stopping at the first.
 */
#include "level/BloquesSo.h"

#include "platform/assets/AssetReader.h"
#include "platform/physics/PhysicsMaterial2D.h"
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

namespace {

// Tells whether the stored number is one of the listed thresholds: 200 matches a case, 175 matches
// none and gives false. There is no default label, so a compiler can warn when a new enumerator is
// not listed here.
bool EsUmbral(DamageBloques d) {
    switch (d) {
        case DamageBloques::damageCeleste:  // damageAzul shares the value
        case DamageBloques::damageAmarillo:
        case DamageBloques::damageVioleta:
        case DamageBloques::damageVerde:
        case DamageBloques::damageNaranja:
        case DamageBloques::damageMarron:
        case DamageBloques::damageGris:
        case DamageBloques::damageGrisFuerte: return true;
    }
    return false;
}

}  // namespace

void BloquesSo::Validate(std::vector<std::string>& problems) const {
    // The field starts at 0, which is no threshold, so a kind still holding that value is
    // reported.
    if (!EsUmbral(damageBloques))
        problems.push_back("damageBloques: " + std::to_string(static_cast<int>(damageBloques)) +
                           " is not a threshold (150, 200, 250, 300, 350, 700, 800, 900)");
    const int impacto = static_cast<int>(audioImpacto);
    // The bounds are the lowest and highest values of AudioImpactoBloques and must follow it if it
    // grows. The initial 0 is reported too.
    if (impacto < 5 || impacto > 7) problems.push_back("audioImpacto: " + std::to_string(impacto) + " is not 5, 6 or 7");
    const int explosion = static_cast<int>(audioexplosion);
    if (explosion < 9 || explosion > 11)
        problems.push_back("audioexplosion: " + std::to_string(explosion) + " is not 9, 10 or 11");
    const int estado = static_cast<int>(estadoBloque);
    if (estado < 0 || estado > 1) problems.push_back("estadoBloque: " + std::to_string(estado) + " is not 0 or 1");
    // Catches a mask entered in place of a layer number: layer 8 passes as 8, but its mask, 256,
    // is rejected.
    if (layerMask < 0 || layerMask > 31) problems.push_back("layerMask: " + std::to_string(layerMask) + " is not a layer (0..31)");
    // The point count matters only when the polygon is switched on. The initial list already has
    // three points, all at zero, so it passes this count.
    if (polyColider && polyColiderSize.size() < 3)
        problems.push_back("polyColiderSize: a polygon needs at least 3 points");
}
