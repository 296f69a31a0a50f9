/*
 * Loads the data folder into a headless engine that never plays a scene, gathers faults from three
 * sources into one list, prints them and turns the result into an exit code. The load reports
 * first, then CheckGameData, then AddAssetFaults, which comes last because it skips whatever the
 * list already names. Fault lines go to standard output, while messages and the count go to
 * standard error.
 */
#include "app/LevelsCheck.h"

#include <cstdio>
#include <map>
#include <memory>

#include "app/AssetsFolder.h"
#include "app/GameDataCheck.h"
#include "content/Content.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/system/Platform.h"
#include "platform/window/Window.h"

namespace {

// Without a renderer nothing resolves sprite names; the check only needs to know that the
// picture exists, so it stands in a texture-less sprite for every file found.
void ResolverSpritesPorNombre(engine::AssetDatabase& assets, std::filesystem::path sprites,
                              std::map<std::string, std::unique_ptr<engine::Sprite>, std::less<>>& cache) {
    // A resolver registered earlier stays in charge, so this one has to be offered after
    // content::Register has run.
    if (assets.HasResolver(typeid(engine::Sprite))) return;
    assets.RegisterResolver<const engine::Sprite>([sprites = std::move(sprites), &cache](std::string_view name) -> const engine::Sprite* {
        if (auto it = cache.find(name); it != cache.end()) return it->second.get();
        std::error_code ec;
        const std::string base(name);
        // The error_code overloads make an unreadable path count as a missing picture instead of
        // throwing.
        if (!std::filesystem::exists(sprites / (base + ".svg"), ec) && !std::filesystem::exists(sprites / (base + ".png"), ec))
            return nullptr;
        auto sprite = std::make_unique<engine::Sprite>(base, nullptr, 0, 0, 1, 1, engine::Vector2{0.5f, 0.5f}, 100.0f);
        return cache.emplace(base, std::move(sprite)).first->second.get();
    });
}

}  // namespace

int RunLevelsCheck(const std::string& assetsDir, int variant) {
    auto assets = FindAssetsFolder(assetsDir);
    if (!assets) {
        std::fprintf(stderr, "plumazo levels check: %s\n", assets.error().c_str());
        return 2;
    }
    auto platform = engine::PlatformSession::Start(false);
    if (!platform) {
        std::fprintf(stderr, "plumazo levels check: %s\n", platform.error().c_str());
        return 1;
    }
    // Both outlive the block below, since they are read after the engine and window are gone.
    std::vector<engine::AssetError> faltas;
    int niveles = 0;
    {
        engine::EngineDef def;
        def.headless = true;
        def.assetsDir = *assets;
        engine::Engine engine(def);
        // content::Register takes a window, so even a check that shows nothing makes a small
        // headless one.
        engine::WindowDef windowDef;
        windowDef.width = 64;
        windowDef.height = 64;
        windowDef.headless = true;
        auto window = engine::Window::Create(windowDef);
        if (!window) {
            std::fprintf(stderr, "plumazo levels check: %s\n", window.error().c_str());
            return 1;
        }
        content::Register(engine, **window);
        std::map<std::string, std::unique_ptr<engine::Sprite>, std::less<>> sprites;
        ResolverSpritesPorNombre(engine.GetAssets(), *assets / "sprites", sprites);
        // Both games' folders are loaded whatever `variant` says; it narrows only the two checks
        // that follow.
        faltas = engine.GetAssets().LoadFolder(*assets / "data");
        auto propias = CheckGameData(engine.GetAssets(), *assets, variant, &niveles);
        faltas.insert(faltas.end(), propias.begin(), propias.end());
        AddAssetFaults(engine.GetAssets(), variant, faltas);
    }
    for (const engine::AssetError& f : faltas) std::printf("%s\n", f.ToString().c_str());
    if (!faltas.empty()) {
        std::fprintf(stderr, "plumazo levels check: %zu fault(s)\n", faltas.size());
        // Faults share exit code 2 with a missing assets folder; 1 means the platform or window
        // did not start.
        return 2;
    }
    std::fprintf(stderr, "plumazo levels check: %d level(s), no fault\n", niveles);
    return 0;
}
