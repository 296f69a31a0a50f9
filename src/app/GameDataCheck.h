#pragma once

#include <filesystem>
#include <vector>

#include "platform/assets/AssetError.h"

namespace engine {
class AssetDatabase;
}

// Every fault of the loaded game data that the game trusts not to be there, one AssetError each
// naming the file and the field: each game's level catalogue with its levels, kinds and sceneries
// (and the roster's size, and the most pieces of a kind a level may hold), its maps (MapsCheck.h),
// the save file names of the games' records (plain file names of the data folder, no two alike),
// every picture of the sprites folder that is cut short, and every picture a screen built in code
// draws (missing). `levels check` prints them; the game refuses to start on any (exit 2).
// `assets` is the assets folder; `variant` 0 or 1 checks that game only, -1 both.
// `levels`, when given, receives the number of levels checked.
std::vector<engine::AssetError> CheckGameData(const engine::AssetDatabase& database,
                                              const std::filesystem::path& assets, int variant, int* levels = nullptr);

// Adds to `problems` what each loaded asset's own Validate reports and `problems` does not name
// yet: the checks above look into the levels and the saves, this is the rest (a reward with fewer
// coin positions than coins fly, a sound table short of a clip), refused before a scene meets
// it. `variant` 0 or 1 leaves out the other game's folder, -1 keeps both.
void AddAssetFaults(const engine::AssetDatabase& database, int variant, std::vector<engine::AssetError>& problems);
