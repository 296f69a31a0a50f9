/*
 * Sets up the powers shop for tests without any authored scene: the panel is assembled in code,
 * and the shop's effects are read from the save records, the buttons and the logged events. The
 * constructor does all the preparation, so a derived fixture finds the shop asset ready in its own
 * constructor or SetUp. The panel itself does not exist yet at that point; ConstruirPanel runs
 * when the registered template is instantiated, and links the new panel to the same shop asset.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ResetGameStatics.h"
#include "core/EstadoJuegos.h"
#include "core/TipoDeJuego.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MenuUIPoderesJuegosSO.h"
#include "progression/UIPoderes.h"
#include "support/RegistrosNuevos.h"
#include "support/Scenario.h"

// A fresh save of Juego1 in a temporary data folder, a shop asset whose template builds a
// panel of three cards and four buy buttons in code, and the events the shop logs.
class TiendaPoderesFixture : public ::testing::Test {
protected:
    // Cannot be raised alone: iconos and fondos below list their three sprites by hand.
    static constexpr int kPoderes = 3;
    static constexpr float kFrame = 1.0f / 60.0f;

    TiendaPoderesFixture() {
        // The members, engine included, are already built when this body starts, so the reset
        // comes before the records and the shop asset rather than before the engine.
        content::ResetGameStatics();
        engine::ResetReportedErrors();
        auto& assets = engine.GetAssets();
        RegistrosNuevos(assets).Cargar();

        tienda = &assets.Create<MenuUIPoderesJuegosSO>("MenuUIPoderesSoJuego1");
        for (int i = 0; i < kPoderes; ++i) {
            // The asset keeps addresses of the fixture's own sprites, so a test can tell which
            // power an image shows by comparing pointers with iconos and fondos.
            tienda->spritesUIPoderes.push_back(&iconos[static_cast<std::size_t>(i)]);
            tienda->spritesFondosUIPoderes.push_back(&fondos[static_cast<std::size_t>(i)]);
        }
        // The builder captures this and reads tienda only when it runs, so the fixture must
        // outlive any use of the template.
        tienda->_prefapMenuUIPoderes = &engine.GetTemplates().Register(
            "PanelPoderes", [this](engine::Scene&, engine::Transform* parent) { return ConstruirPanel(parent); });
        engine.GetEvents().AddListener([this](std::string_view event, const nlohmann::json& line) {
            // Only these four kinds are kept; counting another one gives 0 even if it was logged.
            // To check a new kind, add it here.
            if (event == "purchase" || event == "shop" || event == "save" || event == "power") events.push_back(line);
        });
    }
    // The body of a destructor runs before the members are destroyed, so the statics are reset
    // while the engine and its assets are still alive.
    ~TiendaPoderesFixture() override { content::ResetGameStatics(); }

    static std::int32_t& Coins() { return DatosSO::Datos1Juegos().Data1().Coins(); }
    static std::vector<std::int32_t>& Cantidades() { return *DatosSO::Datos2Juegos().Data2().CantidadPoderes(); }

    // One flag for each buy button, in pack order, taken from the button's state and not from the
    // price or the coins.
    std::vector<bool> Comprables(const UIPoderes& panel) const {
        std::vector<bool> out;
        for (const engine::Button* b : panel._botonesCompra) out.push_back(b->Interactable());
        return out;
    }
    int Count(const std::string& event) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise. Nothing in the fixture empties
        // events, so the count runs from construction; to measure one action, compare before and
        // after.
        for (const auto& e : events) n += e["event"] == event;
        return n;
    }

    TempFolder data;
    engine::Engine engine{[this] {
        engine::EngineDef def;
        def.headless = true;
        def.dataDir = data.Path();
        return def;
    }()};
    // Needs engine in its initializer, so it has to stay declared after it, just as engine has to
    // follow data.
    engine::TweenService& tweens = engine.AddService<engine::TweenService>(engine.GetTime());
    std::array<engine::Sprite, kPoderes> iconos{Icono("icono0"), Icono("icono1"), Icono("icono2")};
    std::array<engine::Sprite, kPoderes> fondos{Icono("fondo0"), Icono("fondo1"), Icono("fondo2")};
    MenuUIPoderesJuegosSO* tienda = nullptr;
    std::vector<nlohmann::json> events;

private:
    // Static because the sprite arrays call it while the fixture is still being constructed.
    static engine::Sprite Icono(const char* name) {
        return engine::Sprite(name, nullptr, 0, 0, 8, 8, {0.5f, 0.5f}, 100);
    }
    engine::GameObject* ConstruirPanel(engine::Transform* parent) {
        engine::GameObject* panel = engine.CreateObject("PanelPoderes", parent);
        auto* ui = panel->AddComponent<UIPoderes>();
        ui->_menuUIPoderesJuegosSO = tienda;
        // The four lists grow together, so index i means the same pack in each of them. A push
        // skipped in one list would pair later buttons with the wrong icon, background or price.
        for (int i = 0; i < UIPoderes::kPacks; ++i) {
            engine::GameObject* boton = Hijo(panel, "Comprar" + std::to_string(i));
            ui->_botonesCompra.push_back(boton->AddComponent<engine::Button>());
            ui->_spriteTipoDePoder.push_back(Hijo(boton, "Icono")->AddComponent<engine::Image>());
            ui->_spritesFondosPoderes.push_back(Hijo(boton, "Fondo")->AddComponent<engine::Image>());
            ui->_precioTexto.push_back(Hijo(boton, "Precio")->AddComponent<engine::Text>());
        }
        // The card lists are parallel in the same way, but indexed by power: there are kPoderes
        // cards against kPacks buy buttons, so the two kinds of index are not interchangeable.
        for (int i = 0; i < kPoderes; ++i) {
            engine::GameObject* carta = Hijo(panel, "Carta" + std::to_string(i));
            ui->_botonesCarta.push_back(carta->AddComponent<engine::Button>());
            ui->_imageIcono.push_back(Hijo(carta, "Icono")->AddComponent<engine::Image>());
            ui->_cantidadPoderesTexto.push_back(Hijo(carta, "Cantidad")->AddComponent<engine::Text>());
        }
        ui->botonSalir = Hijo(panel, "Salir")->AddComponent<engine::Button>();
        return panel;
    }
    engine::GameObject* Hijo(engine::GameObject* parent, std::string name) {
        return engine.CreateObject(std::move(name), &parent->transform());
    }
};
