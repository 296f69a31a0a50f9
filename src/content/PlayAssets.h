#pragma once

namespace engine {
class AssetDatabase;
}

namespace content {

// The asset types of play inside a level and of its progress: the score, the flying currency
// icons and the missions, under the names asset files give in their "type".
void RegisterPlayAssets(engine::AssetDatabase& assets);

}  // namespace content
