/*
 * Ties the pictures that code-built screens draw to the files on disk. Pantallas gathers the list
 * each builder keeps; Comprobar holds those names against the sprites folder, and Get checks them
 * again from the other side, when a builder asks for a sprite. A new screen takes part only once
 * its list is added to Pantallas.
 */
#include "content/SpritesInterfaz.h"

#include <map>
#include <set>
#include <string>

#include "content/ActorTemplates.h"
#include "content/Escenario.h"
#include "content/GameplayHud.h"
#include "content/LevelTemplates.h"
#include "content/MapasPanel.h"
#include "content/MejorasPanel.h"
#include "content/MenuPiezas.h"
#include "content/MenuScene.h"
#include "content/MisionesPanel.h"
#include "content/OpcionesPanel.h"
#include "content/PaseDeBatallaHud.h"
#include "content/PaseDeBatallaPanel.h"
#include "content/PowersPanel.h"
#include "content/PrivacidadPanel.h"
#include "content/SeleccionJuegoScene.h"
#include "content/TiendaPanel.h"
#include "platform/ads/LocalRewardedAds.h"
#include "platform/core/ErrorReport.h"
#include "platform/render/RenderSystem.h"

namespace content {

// The order here is the order in which screens are named in a fault's text.
std::vector<SpritesDePantalla> SpritesInterfaz::Pantallas() {
    return {SpritesMenuPiezas(),
            SpritesSeleccionJuegoScene(),
            SpritesMenuScene(),
            SpritesMapasPanel(),
            SpritesPowersPanel(),
            SpritesMejorasPanel(),
            SpritesPaseDeBatallaPanel(),
            SpritesMisionesPanel(),
            SpritesPaseDeBatallaHud(),
            SpritesTiendaPanel(),
            SpritesOpcionesPanel(),
            SpritesPrivacidadPanel(),
            SpritesGameplayHud(),
            SpritesActorTemplates(),
            SpritesLevelTemplates(),
            SpritesEscenario(),
            {"the advertisement screen", engine::LocalRewardedAds::kSprites}};
}

std::vector<engine::AssetError> SpritesInterfaz::Comprobar(const std::filesystem::path& carpeta) {
    // By name, so that a picture several screens draw is one fault naming them all.
    std::map<std::string, std::vector<std::string_view>> faltan;
    for (const SpritesDePantalla& lista : Pantallas()) {
        for (std::string_view nombre : lista.nombres) {
            const std::string base(nombre);
            // With an error code the file test does not throw; a path that cannot be examined
            // counts as missing.
            std::error_code ec;
            if (std::filesystem::is_regular_file(carpeta / (base + ".svg"), ec) ||
                std::filesystem::is_regular_file(carpeta / (base + ".png"), ec))
                continue;
            auto& pantallas = faltan[base];
            // Lists are walked one after another, so comparing with the last screen is enough to
            // keep a name repeated within one list from naming its screen twice.
            if (pantallas.empty() || pantallas.back() != lista.pantalla) pantallas.push_back(lista.pantalla);
        }
    }
    std::vector<engine::AssetError> faltas;
    for (const auto& [nombre, pantallas] : faltan) {
        std::string quien;
        // Three screens A, B and C read "A, B and C draw it"; a single one reads "A draws it".
        for (size_t i = 0; i < pantallas.size(); ++i)
            quien += (i == 0 ? "" : i + 1 == pantallas.size() ? " and " : ", ") + std::string(pantallas[i]);
        faltas.push_back({"sprites/" + nombre + ".svg", "",
                          "sprite '" + nombre + "' is missing (no .svg or .png of that name); " + quien + " draw" +
                              (pantallas.size() == 1 ? "s" : "") + " it"});
    }
    return faltas;
}

const engine::Sprite* SpritesInterfaz::Get(engine::RenderSystem* render, std::string_view nombre) {
    // Built once: screens are built while a scene loads, and a set of views costs no copies.
    static const std::set<std::string_view> listados = [] {
        std::set<std::string_view> todos;
        // The vector is temporary, but the views copied from it point at characters that the lists
        // refer to, not at the vector.
        for (const SpritesDePantalla& lista : Pantallas()) todos.insert(lista.nombres.begin(), lista.nombres.end());
        return todos;
    }();
    // Holds strings of its own because a caller's name may be a temporary, such as the numbered
    // coin packs of the shop.
    static std::set<std::string, std::less<>> avisados;  // once a name: a row of stars asks three times
    // The name is recorded only when it is unlisted, and the sprite is still looked up after the
    // report.
    if (!listados.contains(nombre) && avisados.emplace(nombre).second)
        engine::ReportError("build", "interface sprites",
                            "sprite '" + std::string(nombre) +
                                "' is drawn by a screen built in code but is in no screen's sprite list, so a "
                                "missing picture would pass the start-up check");
    return render ? render->Sprites().Get(nombre) : nullptr;
}

}  // namespace content
