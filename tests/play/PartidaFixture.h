#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ResetGameStatics.h"
#include "core/EstadoJuegos.h"
#include "core/TipoDeJuego.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "persistence/DatosSO.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenService.h"
#include "progression/MisionesSo.h"
#include "support/RegistrosNuevos.h"
#include "support/Scenario.h"

// The saved records take their shape from the catalogue itself.
using CatalogoPrueba = LevelManagerSO;

// An engine with a data folder, the saved records of variant Juego1 loaded, a catalogue of
// `kNiveles` empty levels and a missions asset with three kinds (ids 10, 20, 30).
class PartidaFixture : public ::testing::Test {
protected:
    static constexpr int kNiveles = 42;

    void SetUp() override {
        content::ResetGameStatics();
        engine.AddService<engine::TweenService>(engine.GetTime());
        auto& assets = engine.GetAssets();
        catalogo = &assets.Create<CatalogoPrueba>("LevelManagerSO");
        catalogo->fondosSpritesSO.push_back(nullptr);  // one map
        for (int i = 0; i < kNiveles; ++i)
            catalogo->nivelesSo.push_back(&assets.Create<NivelesSo>("Nivel" + std::to_string(i)));
        misiones = &assets.Create<MisionesSo>("MisionesSo");
        for (int id : {10, 20, 30}) {
            MisionesRequisitos requisito;
            requisito.id = id;
            misiones->misionesRequisitos.push_back(requisito);
        }
        misiones->listaMisionesSo.resize(4);
        RegistrosNuevos registros(assets);
        registros.d2._misionesSo = misiones;
        registros.d3._levelManagerSO = catalogo;
        datos = &registros.datos;
        engine.GetEvents().AddListener(
            [this](std::string_view, const nlohmann::json& line) { events.push_back(line); });
    }
    // Call after shaping the levels: the records take the catalogue's shape when they load.
    void CargarPartida() {
        datos->CargarDatos();
        DatosSO::CargarDatos2Datos3();
    }
    void TearDown() override { content::ResetGameStatics(); }
    NivelesSo& Nivel(int i) { return *catalogo->nivelesSo[static_cast<size_t>(i)]; }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e["event"] == event;
        return n;
    }
    std::vector<nlohmann::json> Events(const std::string& event) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events)
            if (e["event"] == event) out.push_back(e);
        return out;
    }

    // Must stay above the engine: members are built in order of declaration and the engine's
    // initialiser reads this path. The folder is also removed only after the engine is gone.
    TempFolder data;
    engine::Engine engine{[this] {
        engine::EngineDef def;
        def.dataDir = data.Path();
        return def;
    }()};
    CatalogoPrueba* catalogo = nullptr;
    MisionesSo* misiones = nullptr;
    DatosSO* datos = nullptr;
    std::vector<nlohmann::json> events;
};
