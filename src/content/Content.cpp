#include "content/Content.h"

#include "audio/AudioManagerSO.h"
#include "content/AudioStartup.h"
#include "content/PlaceholderPainter.h"
#include "content/PlaceholderScene.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenService.h"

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

}  // namespace

void Register(engine::Engine& engine, engine::Window& window) {
    engine.AddService<engine::TweenService>(engine.GetTime(), engine.Def().seed);
    engine.AddService<PlaceholderPainter>(window, engine.GetInput());
    RegisterAudio(engine);
    engine.GetScenes().Register(0, "Placeholder", [](engine::Scene& scene) {
        BuildPlaceholderScene(scene);
        scene.CreateObject("AudioStartup")->AddComponent<AudioStartup>();
    });
}

void ApplyStartChoice(engine::Engine& engine, int variant, int level) {}

}  // namespace content
