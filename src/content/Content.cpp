#include "content/Content.h"

#include "audio/AudioManagerSO.h"
#include "content/AudioStartup.h"
#include "content/PlaceholderScene.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenService.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/physics/Physics2DSettings.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace content {
namespace {

// The audio facility, before the data assets load so that they can name clips and groups.
void RegisterAudio(engine::Engine& engine) {
    engine::AudioServiceDef def;
    def.output = engine.Def().headless ? engine::AudioOutput::Headless : engine::AudioOutput::Device;
    def.soundsFolder = engine.Def().assetsDir / "sounds";
    engine.AddService<engine::AudioService>(def).RegisterResolvers(engine.GetAssets());
    engine.GetAssets().RegisterType<AudioManagerSO>("AudioManagerSO");
}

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
    engine.AddService<engine::TweenService>(engine.GetTime(), engine.Def().seed);
    auto& render = engine.AddService<engine::RenderSystem>(window, RenderDef(engine));
    engine.GetAssets().RegisterType<engine::RenderSettings>("RenderSettings");
    engine.GetAssets().RegisterType<engine::SplineProfile>("SplineProfile");
    engine.GetAssets().RegisterType<engine::SpriteAnimation>("SpriteAnimation");
    engine.GetAssets().RegisterResolver<const engine::Sprite>(
        [&render](std::string_view name) { return render.Sprites().Get(name); });
    engine.AddService<engine::PhysicsWorld>(engine);
    engine.GetAssets().RegisterType<engine::Physics2DSettings>("Physics2DSettings");
    engine.GetAssets().RegisterType<engine::PhysicsMaterial2D>("PhysicsMaterial2D");
    RegisterAudio(engine);
    engine.GetScenes().Register(0, "Placeholder", [](engine::Scene& scene) {
        BuildPlaceholderScene(scene);
        scene.CreateObject("AudioStartup")->AddComponent<AudioStartup>();
    });
}

void ApplyStartChoice(engine::Engine& engine, int variant, int level) {}

}  // namespace content
