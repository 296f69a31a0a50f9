#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetError.h"

namespace engine {
class AssetDatabase;
}
class LevelManagerSO;

// The maps of one game, beyond what each asset checks of itself: the map list of the map screen
// (`<carpeta>/MenuUIMapasSoJuego`) has one button per map of the catalogue `catalogo`; every map
// has its scenery (backdrop, grass row and, with leaves, the leaf picture; a terrain profile) and
// an enemy kind with its body, both eye poses and its branch for the button and the HUD; the star
// requirements start at 0 and rise from map to map, each within the stars the maps before it
// can give (126 a map), or that map could never open. One AssetError per fault, naming the file
// and the field; appended to `faltas`.
void CheckMaps(const engine::AssetDatabase& database, const std::string& carpeta, const LevelManagerSO& catalogo,
               std::vector<engine::AssetError>& faltas);
