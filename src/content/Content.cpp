#include "content/Content.h"

#include "content/LevelAssets.h"
#include "content/PlaceholderPainter.h"
#include "content/PlaceholderScene.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenService.h"

namespace content {

void RegisterAssetTypes(engine::AssetDatabase& assets) {
    RegisterLevelAssets(assets);
}

void Register(engine::Engine& engine, engine::Window& window) {
    RegisterAssetTypes(engine.GetAssets());
    engine.AddService<engine::TweenService>(engine.GetTime(), engine.Def().seed);
    engine.AddService<PlaceholderPainter>(window, engine.GetInput());
    engine.GetScenes().Register(0, "Placeholder", BuildPlaceholderScene);
}

void ApplyStartChoice(engine::Engine& engine, int variant, int level) {}

}  // namespace content
