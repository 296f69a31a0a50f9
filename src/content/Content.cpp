#include "content/Content.h"

#include "ads/AjustesAnuncios.h"
#include "audio/AudioManagerSO.h"
#include "content/AdsTemplate.h"
#include "content/ActorTemplates.h"
#include "content/CoreAssets.h"
#include "content/GameplayHud.h"
#include "content/GameplayScene.h"
#include "content/LevelAssets.h"
#include "content/LevelTemplates.h"
#include "content/MapasPanel.h"
#include "content/MenuAssets.h"
#include "content/MenuScene.h"
#include "content/PlaceholderScene.h"
#include "content/PlayAssets.h"
#include "content/PowersPanel.h"
#include "content/SceneIndices.h"
#include "content/SeleccionJuegoScene.h"
#include "content/TransicionTemplate.h"
#include "core/TipoDeJuego.h"
#include "level/LevelManagerSO.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/input/InputPlayback.h"
#include "platform/physics/Physics2DSettings.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/tween/TweenService.h"
#include "play/DemostracionNivel.h"
#include "play/InicioNivel.h"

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
    // A window shows its first frame as soon as that frame's pictures are ready.
    def.rasteriseInBackground = !engine.Def().headless;
    def.fontFolders = {assets / "fonts", PLUMAZO_FONT_DIR};
    // Problems in the file are reported when the data folder loads it as an asset.
    std::vector<engine::AssetError> ignored;
    def.settings = engine::RenderSettings::ReadFile(assets / "data" / "RenderSettings.json", ignored);
    return def;
}

}  // namespace

void RegisterAssetTypes(engine::AssetDatabase& assets) {
    RegisterLevelAssets(assets);
    RegisterPlayAssets(assets);
    RegisterActorAssets(assets);
    RegisterPowersAssets(assets);
    RegisterMapasAssets(assets);
    RegisterMenuAssets(assets);
    assets.RegisterType<AjustesAnuncios>("AjustesAnuncios");
}

void Register(engine::Engine& engine, engine::Window& window) {
    RegisterAssetTypes(engine.GetAssets());
    engine.AddService<engine::TweenService>(engine.GetTime(), engine.Def().seed);
    auto& render = engine.AddService<engine::RenderSystem>(window, RenderDef(engine));
    engine.GetAssets().RegisterType<engine::RenderSettings>("RenderSettings");
    engine.GetAssets().RegisterType<engine::SplineProfile>("SplineProfile");
    engine.GetAssets().RegisterType<engine::SpriteAnimation>("SpriteAnimation");
    engine.GetAssets().RegisterResolver<const engine::Sprite>(
        [&render](std::string_view name) { return render.Sprites().Get(name); });
    // Materials are shared by name; the first mention creates one.
    engine.GetAssets().RegisterResolver<engine::Material>(
        [&render](std::string_view name) { return &render.GetMaterial(name); });
    engine.AddService<engine::PhysicsWorld>(engine);
    // Plays a level's recorded win for the player ("show me" on the pause panel).
    engine.AddService<engine::InputPlayback>(engine);
    engine.GetAssets().RegisterType<engine::Physics2DSettings>("Physics2DSettings");
    engine.GetAssets().RegisterType<engine::PhysicsMaterial2D>("PhysicsMaterial2D");
    RegisterAudio(engine);
    RegisterCoreAssets(engine.GetAssets());
    RegisterTransicionTemplate(engine);
    RegisterAdsTemplate(engine);
    engine.GetScenes().Register(kEscenaSeleccionJuego, "SeleccionJuego", BuildSeleccionJuegoScene);
    RegisterLevelTemplates(engine);
    RegisterActorTemplates(engine);
    RegisterGameplayHudTemplates(engine);
    RegisterPowersTemplates(engine);
    RegisterMapasTemplates(engine);
    RegisterMenuTemplates(engine);
    engine.GetScenes().Register(kEscenaMenu, "Menu", BuildMenuScene);
    engine.GetScenes().Register(kEscenaJuego, "Juego", BuildGameplayScene);
    // The engine's own test scene of sprites, text, a button and particles, out of the game's way.
    engine.GetScenes().Register(kEscenaPlaceholder, "Placeholder", BuildPlaceholderScene);
}

std::vector<engine::AssetError> CheckContent(const engine::AssetDatabase& assets) {
    std::vector<engine::AssetError> errors = CheckMenuAssets(assets);
    for (auto& e : CheckPlayAssets(assets)) errors.push_back(std::move(e));
    return errors;
}

void ApplyStartChoice(engine::Engine& engine, int variant, int level) {
    // As a game button does: the variant first, then its records.
    if (variant >= 0) {
        TipoDeJuego::TipoDeJuegoSet(static_cast<TipoDeJuegoEnum>(variant));
        DatosSO::CargarDatos2Datos3();
    }
    // As the level screen does: the level to build, and the world stopped until it is placed.
    if (level >= 0) {
        LevelManagerSO::nivel = level;
        if (auto* world = engine::PhysicsWorld::Of(engine)) world->SetMode(engine::SimulationMode2D::Script);
    }
}

bool PrepareShowing(engine::Engine& engine) {
    if (!DemostracionNivel::Preparar(engine)) return false;
    InicioNivel::PedirComoInicio(DemostracionNivel::Semilla());
    return true;
}

int LevelCount(const engine::AssetDatabase& assets, int variant) {
    const auto* catalogo = assets.Get<LevelManagerSO>("juego" + std::to_string(variant + 1) + "/LevelManagerSO");
    return catalogo ? static_cast<int>(catalogo->nivelesSo.size()) : 0;
}

}  // namespace content
