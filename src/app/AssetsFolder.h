#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Result.h"

// The game's assets/ folder: the given one (--assets), else $PLUMAZO_ASSETS, else an assets/
// folder beside the executable or one level up, else the source tree's.
engine::Result<std::filesystem::path> FindAssetsFolder(const std::string& explicitFolder);
