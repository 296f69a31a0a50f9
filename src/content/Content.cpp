#include "content/Content.h"

#include "content/PlaceholderScene.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/SpriteAnimation.h"

namespace content {
namespace {

engine::RenderSystemDef RenderDef(const engine::Engine& engine) {
    const auto& assets = engine.Def().assetsDir;
    engine::RenderSystemDef def;
    def.spritesFolder = assets / "sprites";
    // Headless, only the frames before a screenshot are drawn (the script runner says which).
    def.drawEveryFrame = !engine.Def().headless;
    def.fontFolders = {assets / "fonts", PLUMAZO_FONT_DIR};
    // Problems in the file are reported when the data folder loads it as an asset.
    std::vector<engine::AssetError> ignored;
    def.settings = engine::RenderSettings::ReadFile(assets / "data" / "RenderSettings.json", ignored);
    return def;
}

}  // namespace

void Register(engine::Engine& engine, engine::Window& window) {
    auto& render = engine.AddService<engine::RenderSystem>(window, RenderDef(engine));
    engine.GetAssets().RegisterType<engine::RenderSettings>("RenderSettings");
    engine.GetAssets().RegisterType<engine::SplineProfile>("SplineProfile");
    engine.GetAssets().RegisterType<engine::SpriteAnimation>("SpriteAnimation");
    engine.GetAssets().RegisterResolver<const engine::Sprite>(
        [&render](std::string_view name) { return render.Sprites().Get(name); });
    // Materials are shared by name; the first mention creates one.
    engine.GetAssets().RegisterResolver<engine::Material>(
        [&render](std::string_view name) { return &render.GetMaterial(name); });
    engine.GetScenes().Register(0, "Placeholder", BuildPlaceholderScene);
}

void ApplyStartChoice(engine::Engine& engine, int variant, int level) {}

}  // namespace content
