#pragma once

#include <vector>

#include "platform/assets/AssetError.h"

namespace engine {
class AssetDatabase;
}

namespace content {

// The asset types of play inside a level and of its progress: the score, the flying currency
// icons, the battle pass and the missions, under the names asset files give in their "type".
void RegisterPlayAssets(engine::AssetDatabase& assets);

// What is wrong with the loaded battle passes and missions (lengths, reward kinds, amounts, the
// games' mission kinds), one error per fault, naming the file.
std::vector<engine::AssetError> CheckPlayAssets(const engine::AssetDatabase& assets);

}  // namespace content
