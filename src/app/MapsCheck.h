#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetError.h"

namespace engine {
class AssetDatabase;
}
class LevelManagerSO;

// The maps of one game, beyond what each asset checks of itself: every map of the catalogue
// `catalogo` has its scenery (backdrop, grass row and, with leaves, the leaf picture; a terrain
// profile); and when the game has a map screen, its map list (`<carpeta>/MenuUIMapasSoJuego`) has
// one card per map, each map an enemy kind with its body, both eye poses and its branch (for the
// card and the HUD), and the star requirements start at 0 and rise from map to map, each within
// the stars the maps before it can give (126 a map), or that map could never open. One
// AssetError per fault, naming the file and the field; appended to `faltas`.
void CheckMaps(const engine::AssetDatabase& database, const std::string& carpeta, const LevelManagerSO& catalogo,
               std::vector<engine::AssetError>& faltas);
