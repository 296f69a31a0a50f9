#include "app/LevelsCheck.h"

#include <cstdio>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/AssetsFolder.h"
#include "content/Content.h"
#include "level/ComprobadorNiveles.h"
#include "level/LevelManagerSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Files.h"
#include "platform/system/Platform.h"
#include "platform/window/Window.h"

namespace {

constexpr int kVariantes = 2;

std::string Carpeta(int variante) { return "juego" + std::to_string(variante + 1); }

// Without a renderer nothing resolves sprite names; the check only needs to know that the
// picture exists, so it stands in a texture-less sprite for every file found.
void ResolverSpritesPorNombre(engine::AssetDatabase& assets, std::filesystem::path sprites,
                              std::map<std::string, std::unique_ptr<engine::Sprite>, std::less<>>& cache) {
    if (assets.HasResolver(typeid(engine::Sprite))) return;
    assets.RegisterResolver<const engine::Sprite>([sprites = std::move(sprites), &cache](std::string_view name) -> const engine::Sprite* {
        if (auto it = cache.find(name); it != cache.end()) return it->second.get();
        std::error_code ec;
        const std::string base(name);
        if (!std::filesystem::exists(sprites / (base + ".svg"), ec) && !std::filesystem::exists(sprites / (base + ".png"), ec))
            return nullptr;
        auto sprite = std::make_unique<engine::Sprite>(base, nullptr, 0, 0, 1, 1, engine::Vector2{0.5f, 0.5f}, 100.0f);
        return cache.emplace(base, std::move(sprite)).first->second.get();
    });
}

// The roster's instance count, read from the variant's roster file (type "PoolPersonajeSO",
// `_cantidadInstancias`, 8 when left out); -1 when the variant has no roster file.
int InstanciasRoster(const std::filesystem::path& carpeta) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(carpeta, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        const auto text = engine::Files::ReadAll(it->path());
        if (!text) continue;
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object() || json.value("type", "") != "PoolPersonajeSO") continue;
        const auto n = json.find("_cantidadInstancias");
        return n != json.end() && n->is_number_integer() ? n->get<int>() : 8;
    }
    return -1;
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
    std::vector<engine::AssetError> faltas;
    int niveles = 0;
    {
        engine::EngineDef def;
        def.headless = true;
        def.assetsDir = *assets;
        engine::Engine engine(def);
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
        faltas = engine.GetAssets().LoadFolder(*assets / "data");

        bool alguno = false;
        for (int v = 0; v < kVariantes; ++v) {
            if (variant >= 0 && v != variant) continue;
            const std::string nombre = Carpeta(v) + "/LevelManagerSO";
            const auto* catalogo = engine.GetAssets().Get<LevelManagerSO>(nombre);
            if (!catalogo) {
                if (variant >= 0) faltas.push_back({"data/" + nombre + ".json", "", "no level catalogue for this variant"});
                continue;
            }
            alguno = true;
            niveles += static_cast<int>(catalogo->nivelesSo.size());
            auto propias = ComprobadorNiveles::Comprobar(engine.GetAssets(), *catalogo,
                                                          InstanciasRoster(*assets / "data" / Carpeta(v)));
            faltas.insert(faltas.end(), propias.begin(), propias.end());
        }
        if (!alguno && variant < 0) faltas.push_back({"data/", "", "no level catalogue (juego1/LevelManagerSO.json)"});
    }
    for (const engine::AssetError& f : faltas) std::printf("%s\n", f.ToString().c_str());
    if (!faltas.empty()) {
        std::fprintf(stderr, "plumazo levels check: %zu fault(s)\n", faltas.size());
        return 1;
    }
    std::fprintf(stderr, "plumazo levels check: %d level(s), no fault\n", niveles);
    return 0;
}
