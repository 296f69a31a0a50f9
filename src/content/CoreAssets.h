#pragma once

namespace engine {
class AssetDatabase;
}

namespace content {

// The asset types of the event spine, the start-up and the saved data.
void RegisterCoreAssets(engine::AssetDatabase& assets);

}  // namespace content
