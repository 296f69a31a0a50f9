/*
 * Prepares linked menu assets, a saved record and an engine without a window, then lets a test
 * build the map and level screens and step them frame by frame. The constructor creates and links
 * the assets. A test then calls Mapas and Guardado before Construir, because the star totals are
 * already counted while the screens are being built. The assets, the saved record and the game's
 * statics are shared with the screens, so tests read results straight from them.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/MapasPanel.h"
#include "content/ResetGameStatics.h"
#include "core/TipoDeJuego.h"
#include "level/LevelManagerSO.h"
#include "level/TiposDeEnemigosSo.h"
#include "menus/BotonMapas.h"
#include "menus/BotonNiveles.h"
#include "menus/MenuUIMapasNivelesSO.h"
#include "menus/MenuUIMapasSO.h"
#include "menus/MenuUINivelesSO.h"
#include "menus/UIMenuMapas.h"
#include "menus/UIMenuNiveles.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/RegistrosNuevos.h"
#include "support/Scenario.h"

// The map and level screens of Juego1 over a fresh save in a temporary folder, built by the
// game's own templates, with as many maps as a case asks for (the shipped game has one; the
// cases use seven) and a saved record of `niveles` levels the cases fill in.
class MapasFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The members below are already constructed when this body runs, so the engine, the tween
    // service and the sprites can be used here.
    MapasFixture() {
        content::ResetGameStatics();
        engine::ResetReportedErrors();
        auto& assets = engine.GetAssets();
        RegistrosNuevos(assets).Cargar();
        // The templates have to be registered before the Find calls below look them up by name.
        content::RegisterMapasTemplates(engine);

        enemigo = &assets.Create<TiposDeEnemigosSo>("Enemigo");
        // Body, open eyes, closed eyes: the blink test expects the eye image to switch between the
        // addresses of the second and the third.
        enemigo->spriteEnemigos = {&cuerpo, &ojos, &parpadeo};
        enemigo->spriteRamo = &ramo;
        niveles = &assets.Create<MenuUINivelesSO>("Niveles");
        // Taken by reference so that the stored address is that of the array element and not of a
        // loop copy.
        for (engine::Sprite& s : caras) niveles->_spritesBotones.push_back(&s);
        niveles->_prefapsBotonNiveles = engine.GetTemplates().Find("BotonNivel");
        niveles->_prefapsParentBotones = engine.GetTemplates().Find("ParentBotonesNiveles");
        mapas = &assets.Create<MenuUIMapasSO>("Mapas");
        mapas->_prefapsBotonMapa = engine.GetTemplates().Find("BotonMapa");
        mapas->_prefapsParentBotones = engine.GetTemplates().Find("ParentBotonesMapas");
        mapas->_menuUINivelesSO = niveles;
        // The two assets point at each other, so this link has to wait until both exist.
        niveles->_menuUIMapasSO = mapas;
        so = &assets.Create<MenuUIMapasNivelesSO>("MenuUIMapasNivelesSo");
        so->_menuUIMapasSOs = {mapas};
        so->_menuUINivelesSO = {niveles};
        engine.GetEvents().AddListener([this](std::string_view event, const nlohmann::json& line) {
            if (event == "map_chosen" || event == "panel" || event == "sound") events.push_back(line);
        });
    }
    // Runs before the members are destroyed, so the statics are cleared while the engine and its
    // assets still exist.
    ~MapasFixture() override { content::ResetGameStatics(); }

    // Maps with these star requirements, each showing the same enemy.
    void Mapas(const std::vector<int>& requisitos) {
        // Clearing first lets a second call replace the maps. The two lists stay parallel: index i
        // describes the same map in both.
        mapas->_botonesMenuMapas.clear();
        mapas->_tiposDeEnemigosSo.clear();
        for (int r : requisitos) {
            mapas->_botonesMenuMapas.push_back({.requisitoStarts = r});
            mapas->_tiposDeEnemigosSo.push_back(enemigo);
        }
    }
    // The saved record of `niveles` levels: nothing won, nothing unlocked, two collectibles each.
    static Data3& Guardado(int niveles) {
        // A reference to the shared record, so what a test changes through it afterwards is what
        // the screens count. `niveles` is a plain number here and hides the member of that name;
        // it may cover fewer levels than the maps need, as 42 does for seven maps.
        Data3& d = DatosSO::Datos3Juegos().Data3();
        d.nivelesDesbloqueado = std::vector<bool>(static_cast<std::size_t>(niveles), false);
        d.score = std::vector<std::int32_t>(static_cast<std::size_t>(niveles), 0);
        d.listaColeccionables = std::vector<std::optional<Coleccionables>>(
            static_cast<std::size_t>(niveles), Coleccionables{std::vector<bool>{false, false}});
        return d;
    }
    // The two screens and their behaviours, as the menu scene builds them; runs their first frame.
    void Construir() {
        menuPrincipal = engine.CreateObject("MenuPrincipal");
        canvas = engine.CreateObject("CanvasMenu");
        panel = content::BuildMapasPanel(canvas->GetScene(), {.canvas = canvas, .menuPrincipal = menuPrincipal});
        // A failure here leaves only this function, not the test that called it.
        ASSERT_NE(panel.uiMenuMapas, nullptr);
        Frame();
    }
    void Frame(float seconds = kFrame) {
        // The small margin keeps rounding from adding a step: with the default, t reaches kFrame
        // after one step and the loop ends. Frame(2.0f) runs about 120 steps.
        for (float t = 0; t < seconds - 1e-6f; t += kFrame) engine.Frame(kFrame);
    }
    // Needs `canvas` to be set. The first match wins and null means none, so a repeated name such
    // as "BotonAtras", which both screens have, must be searched for under its own screen instead.
    engine::GameObject* Objeto(const std::string& nombre) const {
        engine::GameObject* found = nullptr;
        canvas->GetScene().ForEachObject([&](engine::GameObject& o) {
            if (!found && o.Name() == nombre) found = &o;
        });
        return found;
    }
    engine::Button* Boton(const std::string& nombre) const {
        engine::GameObject* o = Objeto(nombre);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    // `s` is the place on the page, not the map number: on page 1, slot 0 shows map 3. A slot that
    // does not exist makes `at` throw.
    BotonMapas& SlotMapa(int s) const { return *mapas->_botonesMapas.at(static_cast<std::size_t>(s)); }
    BotonNiveles& SlotNivel(int s) const { return *niveles->_botonesNiveles.at(static_cast<std::size_t>(s)); }
    // The next and previous page buttons' interactable flags.
    static std::pair<bool, bool> Flechas(engine::Button* atras, engine::Button* adelante) {
        // The previous button comes first, so {false, true} is the first of several pages.
        return {atras->Interactable(), adelante->Interactable()};
    }

    // Declared before the engine, whose definition reads this path; being destroyed in reverse
    // order, the folder also outlives the engine.
    TempFolder data;
    engine::Engine engine{[this] {
        engine::EngineDef def;
        def.headless = true;
        def.dataDir = data.Path();
        return def;
    }()};
    engine::TweenService& tweens = engine.AddService<engine::TweenService>(engine.GetTime());
    engine::Sprite cuerpo = Dibujo("cuerpo"), ojos = Dibujo("ojos"), parpadeo = Dibujo("parpadeo"),
                   ramo = Dibujo("ramo");
    // The order is a contract with SpriteEstrellas, which returns 1 + stars: a score of 40000
    // earns two stars and picks index 3, the face "2". The open face comes before the stars and
    // the locked one after them.
    std::array<engine::Sprite, MenuUINivelesSO::kSprites> caras{Dibujo("abierto"), Dibujo("0"), Dibujo("1"),
                                                                Dibujo("2"),       Dibujo("3"), Dibujo("cerrado")};
    TiposDeEnemigosSo* enemigo = nullptr;
    MenuUIMapasSO* mapas = nullptr;
    MenuUINivelesSO* niveles = nullptr;
    MenuUIMapasNivelesSO* so = nullptr;
    // These two stay null until a test creates the objects, usually through Construir.
    engine::GameObject* canvas = nullptr;
    engine::GameObject* menuPrincipal = nullptr;
    content::MapasPanelMenu panel;
    std::vector<nlohmann::json> events;

private:
    static engine::Sprite Dibujo(const char* name) { return engine::Sprite(name, nullptr, 0, 0, 8, 8, {0.5f, 0.5f}, 100); }
};
