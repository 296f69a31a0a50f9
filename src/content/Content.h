#pragma once

#include <vector>

#include "platform/assets/AssetError.h"

namespace engine {
class AssetDatabase;
class Engine;
class Window;
}  // namespace engine

// The authored side of the game: asset types, templates and scenes, wired the way a scene file
// would. The only place that knows every concrete type at once.
namespace content {

// Registers asset types and resolvers, templates and scenes. Called once, before assets load.
void Register(engine::Engine& engine, engine::Window& window);

// Registers the data asset types only (what the content tools need to load assets/data/).
void RegisterAssetTypes(engine::AssetDatabase& assets);

// What is wrong between assets once the data folder has loaded (each asset checks itself as it
// loads; this checks what one asset must cover of the others). Empty when the content is whole.
std::vector<engine::AssetError> CheckContent(const engine::AssetDatabase& assets);

// The development shortcut of the command line (--variant, --level): applied just before the
// jump to the requested scene. Negative values leave the game's choice alone.
void ApplyStartChoice(engine::Engine& engine, int variant, int level);
// After ApplyStartChoice: the level's first build shows its recorded win (`levels watch`).
// False, reported, when the level has no usable recording.
bool PrepareShowing(engine::Engine& engine);

// How many levels the loaded catalogue of game `variant` (0 or 1) holds; 0 without a catalogue.
int LevelCount(const engine::AssetDatabase& assets, int variant);

}  // namespace content
