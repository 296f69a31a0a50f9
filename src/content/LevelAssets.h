#pragma once

namespace engine {
class AssetDatabase;
}

namespace content {

// The asset types of levels and their pools: the catalogue, layouts, scenery, kinds and the
// generic pools, under the names asset files give in their "type".
void RegisterLevelAssets(engine::AssetDatabase& assets);

}  // namespace content
