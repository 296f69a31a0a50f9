#pragma once

#include <vector>

#include "platform/assets/AssetError.h"

namespace engine {
class AssetDatabase;
}

namespace content {

// The menus' asset types ("ContenedorDatos", "AjustesPrivacidad").
void RegisterMenuAssets(engine::AssetDatabase& assets);

// Whether the menus' ready-made texts cover what the loaded content shows: every level number
// of a map, the battle pass, every amount, and the collectible counts of every level of both
// games; and that the privacy pages are https addresses. Run once after the data folder loads; an absent
// ContenedorDatos is one problem.
std::vector<engine::AssetError> CheckMenuAssets(const engine::AssetDatabase& assets);

}  // namespace content
