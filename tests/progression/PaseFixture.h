/*
 * Gives each battle-pass or mission test its own engine holding two complete games, and the means
 * to see what the tested code did. SetUp builds the assets, ties each game's pass and missions to
 * its records, loads them and only then starts recording logged events. Tests edit the live
 * records through the accessors, advance time with Step, and read the outcome back through Events
 * and Saves. A derived fixture that overrides SetUp has to call this one first, because the assets
 * it relies on are created here.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ResetGameStatics.h"
#include "core/TipoDeJuego.h"
#include "menus/ContenedorDatos.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenService.h"
#include "progression/MisionesSo.h"
#include "progression/PaseDeBatallaSo.h"
#include "support/Scenario.h"

// Both games' records in a temporary data folder, Juego1 selected; each game with a battle pass
// of 25 levels and eight missions over three kinds (ids 10, 20, 30). Reward kinds: 0 coins,
// 1 diamonds, 2..4 a pack of power 0..2. Number texts whose amount entries are "t0".."t20", so a
// lookup by position shows.
class PaseFixture : public ::testing::Test {
protected:
    static constexpr int kNiveles = 25;
    static constexpr int kMisiones = 8;

    void SetUp() override {
        content::ResetGameStatics();
        engine::ResetReportedErrors();
        engine.AddService<engine::TweenService>(engine.GetTime());
        auto& assets = engine.GetAssets();
        numeros = &assets.Create<ContenedorDatos>("ContenedorDatos");
        for (int i = 0; i < 21; ++i) numeros->_textoCantidad.push_back("t" + std::to_string(i));
        for (int i = 0; i <= 100; ++i) numeros->numeros.push_back(std::to_string(i));
        numeros->spritesEscudosNiveles = {&escudos[0], &escudos[1]};
        // Entry e reads "e/200", so it takes 201 entries for a full bar to have its text too.
        for (int i = 0; i <= 200; ++i) numeros->numerosExpPaseDeBatalla.push_back(std::to_string(i) + "/200");
        datos = &assets.Create<DatosSO>("DatosSO");
        for (int v = 0; v < 2; ++v) {
            const std::string n = std::to_string(v + 1);
            PaseDeBatallaSo& p = assets.Create<PaseDeBatallaSo>("Pase" + n);
            p.eventosRecompensas = Tipos();
            for (int k = 0; k < kNiveles; ++k) {
                p.listaPaseDeBatallaGratis.push_back({0, Cantidades::x25});
                // Paid rewards cycle through the packs: k = 4 gives kind 2 + 4 % 3 = 3, the pack
                // of power 1.
                p.listaPaseDeBatallaComprada.push_back({2 + k % 3, Cantidades::x2});
            }
            MisionesSo& m = assets.Create<MisionesSo>("Misiones" + n);
            m.eventosRecompensas = Tipos();
            for (int id : {10, 20, 30}) m.misionesRequisitos.push_back({nullptr, nullptr, id, ""});
            // The third value is a position in misionesRequisitos, not an id: mission 5 gets 2,
            // the requirement with id 30.
            for (int i = 0; i < kMisiones; ++i)
                m.listaMisionesSo.push_back(
                    {0, Cantidades::x50, i % 3, Cantidades::x10, "mision " + std::to_string(i), 0});
            pases[static_cast<std::size_t>(v)] = &p;
            misiones[static_cast<std::size_t>(v)] = &m;
            auto& d2 = assets.Create<Datos2Juegos>("Datos2Juego" + n);
            d2._paseDeBatallaSo = &p;
            d2._misionesSo = &m;
            // Both games save into the same data folder, so their file names must differ or one
            // would overwrite the other.
            d2._nombreArchivo = "Juego" + n + "Data2.dat";
            auto& d3 = assets.Create<Datos3Juegos>("Datos3Juego" + n);
            d3._nombreArchivo = "Juego" + n + "Data3.json";
            datos->_datos2Juegos.push_back(&d2);
            datos->_datos3Juegos.push_back(&d3);
        }
        // Loading waits until both games are registered with their file names. The listener is
        // added afterwards, so nothing logged while loading reaches a test's events.
        datos->CargarDatos();
        DatosSO::CargarDatos2Datos3();
        engine.GetEvents().AddListener(
            [this](std::string_view, const nlohmann::json& line) { events.push_back(line); });
    }
    // Runs while the engine member and its assets still exist, so the statics are reset before the
    // assets are destroyed.
    void TearDown() override { content::ResetGameStatics(); }

    // A reward kind is a position in this list, so the order must agree with the 0 and 2 + k % 3
    // used in SetUp. The number beside Op::Pack is the power.
    static std::vector<EventosRecompensas> Tipos() {
        using Op = LlamadaRecompensa::Operacion;
        std::vector<EventosRecompensas> tipos(5);
        const std::array<const char*, 5> nombres{"Monedas", "Diamantes", "Pack 0", "Pack 1", "Pack 2"};
        for (int i = 0; i < 5; ++i)
            tipos[static_cast<std::size_t>(i)].nombreRecompensa = nombres[static_cast<std::size_t>(i)];
        tipos[0].eventosRecompensas = {{Op::Coins, 0}};
        tipos[1].eventosRecompensas = {{Op::Diamantes, 0}};
        for (int i = 0; i < 3; ++i) tipos[static_cast<std::size_t>(2 + i)].eventosRecompensas = {{Op::Pack, i}};
        return tipos;
    }

    Data1& D1() { return DatosSO::Datos1Juegos().Data1(); }
    // Looked up on each call, so it follows the selected game; to reach the other game's record,
    // go through datos->_datos2Juegos.
    Data2& D2() { return DatosSO::Datos2Juegos().Data2(); }
    std::vector<bool>& ReclamadosGratis() { return *D2().ProductosReclamados()->ProductsReclamadosGratis(); }
    std::vector<bool>& Reclamadas() { return *D2().Misiones()->MisionesReclamadas(); }
    std::vector<std::int32_t>& Progreso() { return *D2().Misiones()->ProgresoQuest(); }
    // Fixed steps of 1/60 s keep timing repeatable: 62 frames are about 1.03 s, just past a
    // one-second animation.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60.0f);
    }
    std::vector<nlohmann::json> Events(const std::string& event) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events)
            if (e["event"] == event) out.push_back(e);
        return out;
    }
    // The saves since the last look, by record.
    std::vector<std::string> Saves() {
        // Clears events of every kind, not just the saves, so read Events before calling this.
        // Calling it and ignoring the result gives a test a clean start.
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e["event"] == "save") out.push_back(e["record"]);
        events.clear();
        return out;
    }

    // Must stay declared before engine, whose initializer reads data.Path().
    TempFolder data;
    engine::Engine engine{[this] {
        engine::EngineDef def;
        def.dataDir = data.Path();
        return def;
    }()};
    std::array<engine::Sprite, 2> escudos{engine::Sprite("reached", nullptr, 0, 0, 8, 8, {0.5f, 0.5f}, 100),
                                          engine::Sprite("ahead", nullptr, 0, 0, 8, 8, {0.5f, 0.5f}, 100)};
    ContenedorDatos* numeros = nullptr;
    DatosSO* datos = nullptr;
    std::array<PaseDeBatallaSo*, 2> pases{};
    std::array<MisionesSo*, 2> misiones{};
    std::vector<nlohmann::json> events;
};
