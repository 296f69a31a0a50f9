#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"

namespace {

// From the menu of the second game through the map and level screens into its first level.
std::vector<std::string> HastaElPrimerNivel(const std::string& carpeta) {
    return {
        R"({"wait": 1.5})",
        R"({"click": "BotonMapas"})",
        R"({"wait": 1.2})",
        R"({"snapshot": true})",
        R"({"screenshot": ")" + carpeta + R"(/mapas.png"})",
        R"({"click": "BotonMapa1"})",
        R"({"until": "map_chosen", "timeout": 1})",
        R"({"wait": 0.6})",
        R"({"snapshot": true})",
        R"({"screenshot": ")" + carpeta + R"(/niveles.png"})",
        R"({"click": "BotonNivel1"})",
        R"({"until": "level_built", "timeout": 5})",
    };
}

ScenarioRun Jugar(const TempFolder& folder, const std::string& ventana) {
    const auto script = WriteScript(folder, HastaElPrimerNivel(folder.Path().string()));
    return RunPlumazo(folder, {"--scene", "Menu", "--variant", "1", "--window", ventana, "--script", script.string()});
}

// The position of the first event of a name at or after `desde`, or -1.
int Primero(const ScenarioRun& run, const std::string& nombre, int desde = 0) {
    for (int i = desde; i < static_cast<int>(run.events.size()); ++i)
        if (run.events[static_cast<std::size_t>(i)]["event"] == nombre) return i;
    return -1;
}

TEST(MapasScenario, ChoosingTheFirstLevelKillsTheTweensChangesSceneAndMusicAndBuildsIt) {
    TempFolder folder;
    const ScenarioRun run = Jugar(folder, "1280x720");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto mapas = run.Named("map_chosen");
    ASSERT_EQ(mapas.size(), 1u);
    EXPECT_EQ(mapas[0]["map"], 0);
    const int elegido = Primero(run, "level_chosen");
    ASSERT_GE(elegido, 0);
    EXPECT_EQ(run.events[static_cast<std::size_t>(elegido)]["nivel"], 0);
    // The level screen's kill-all comes just before the choice; then the curtain, the music, the level.
    EXPECT_EQ(run.events[static_cast<std::size_t>(elegido - 1)]["event"], "tweens_killed");
    const int transicion = Primero(run, "transition", elegido);
    const int musica = Primero(run, "music", elegido);
    const int nivel = Primero(run, "level_built", elegido);
    ASSERT_GE(transicion, 0);
    ASSERT_GE(musica, 0);
    ASSERT_GE(nivel, 0);
    EXPECT_LT(transicion, musica);
    EXPECT_LT(musica, nivel);
    EXPECT_EQ(run.events[static_cast<std::size_t>(transicion)]["to"], 2);
    EXPECT_EQ(run.events[static_cast<std::size_t>(musica)]["track"], 1);
    EXPECT_EQ(run.events[static_cast<std::size_t>(nivel)]["nivel"], 0);
    const int pausa = Primero(run, "physics", elegido);
    ASSERT_GE(pausa, 0);
    EXPECT_EQ(run.events[static_cast<std::size_t>(pausa)]["mode"], "script");
}

struct Rect {
    std::string nombre;
    double l, b, r, t;
    bool Corta(const Rect& o) const { return l < o.r - 0.5 && o.l < r - 0.5 && b < o.t - 0.5 && o.b < t - 0.5; }
};

// The active elements of one screen that must stand apart: its title, its back button, its page
// arrows, the page's cards or level buttons, and the balances bar above them all.
std::vector<Rect> Piezas(const nlohmann::json& snapshot, const std::string& pantalla, const std::string& fila) {
    std::vector<Rect> out;
    for (const auto& o : snapshot["objects"]) {
        if (!o["active"].get<bool>() || !o.contains("rect")) continue;
        const std::string path = o["path"];
        const std::string padre = path.substr(0, path.rfind('/'));
        const bool propio = padre == "CanvasMenu/" + pantalla && path.find(fila) == std::string::npos;
        const bool deLaFila = padre == "CanvasMenu/" + pantalla + "/" + fila;
        if (!propio && !deLaFila && o["name"] != "MonedasYDiamantes") continue;
        const auto& r = o["rect"];
        out.push_back({path, r[0], r[1], r[2], r[3]});
    }
    return out;
}

class MapasPantallas : public ::testing::TestWithParam<const char*> {};

// Nothing of either screen overlaps anything else of it or leaves the screen, on a 16:9 window
// and on a wide phone.
TEST_P(MapasPantallas, NothingOverlapsOrIsClipped) {
    TempFolder folder;
    const std::string ventana = GetParam();
    const ScenarioRun run = Jugar(folder, ventana);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto snapshots = run.Named("snapshot");
    ASSERT_EQ(snapshots.size(), 2u);
    const double ancho =
        1080.0 * std::stod(ventana.substr(0, ventana.find('x'))) / std::stod(ventana.substr(ventana.find('x') + 1));
    const std::vector<std::vector<Rect>> pantallas{Piezas(snapshots[0], "MenuNivelesMapas", "ParentBotonesMapas"),
                                                   Piezas(snapshots[1], "MenuNiveles", "ParentBotonesNiveles")};
    for (const auto& piezas : pantallas) {
        ASSERT_GE(piezas.size(), 4u);
        for (std::size_t i = 0; i < piezas.size(); ++i) {
            const Rect& a = piezas[i];
            EXPECT_TRUE(a.l >= -0.5 && a.b >= -0.5 && a.r <= ancho + 0.5 && a.t <= 1080.5) << a.nombre;
            for (std::size_t j = i + 1; j < piezas.size(); ++j)
                EXPECT_FALSE(a.Corta(piezas[j])) << a.nombre << " and " << piezas[j].nombre;
        }
    }
    EXPECT_EQ(std::count_if(pantallas[1].begin(), pantallas[1].end(),
                            [](const Rect& r) { return r.nombre.find("/BotonNivel") != std::string::npos; }),
              14);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, MapasPantallas, ::testing::Values("1280x720", "2340x1080"));

nlohmann::json Asset(const std::string& nombre) {
    std::ifstream f(std::string(PLUMAZO_SOURCE_ASSETS) + "/data/" + nombre + ".json");
    return nlohmann::json::parse(f);
}

// A game whose saved progress holds exactly the stars the third map asks for (three stars on each
// of the first levels), written with `save write` as a player's file would be: its map screen
// opens the third map (the third card of the first page), and that map's first level is built
// with that map's scenery.
class TercerMapa : public ::testing::TestWithParam<int> {};

TEST_P(TercerMapa, EnoughStarsOpenTheThirdMapWhoseFirstLevelShowsItsScenery) {
    const int variante = GetParam();
    const std::string juego = "juego" + std::to_string(variante + 1);
    const nlohmann::json mapas = Asset(juego + "/MenuUIMapasSoJuego");
    const int requisito = mapas["_botonesMenuMapas"][2]["requisitoStarts"];
    ASSERT_EQ(requisito % 3, 0);
    const int niveles = static_cast<int>(Asset(juego + "/LevelManagerSO")["nivelesSo"].size());
    nlohmann::json progreso{{"nivelesDesbloqueado", nlohmann::json::array()}, {"score", nlohmann::json::array()}};
    for (int i = 0; i < niveles; ++i) {
        progreso["nivelesDesbloqueado"].push_back(i <= requisito / 3);
        progreso["score"].push_back(i < requisito / 3 ? 50000 : 0);
    }
    TempFolder folder;
    std::ofstream(folder / "niveles.json") << progreso.dump();
    std::filesystem::create_directories(folder / "data");
    const std::string archivo = Asset(juego + "/Datos3Juegos")["_nombreArchivo"];
    ASSERT_EQ(RunPlumazo(folder, {"save", "write", "--record", "Data3", (folder / "niveles.json").string(),
                                  (folder / "data" / archivo).string()})
                  .exitCode,
              0);

    const auto script = WriteScript(
        folder, {R"({"wait": 1.5})", R"({"click": "BotonMapas"})", R"({"wait": 1.2})", R"({"click": "BotonMapa3"})",
                 R"({"until": "map_chosen", "timeout": 1})", R"({"wait": 0.6})", R"({"click": "BotonNivel1"})",
                 R"({"until": "level_built", "timeout": 5})", R"({"wait": 1.5})"});
    const ScenarioRun run =
        RunPlumazo(folder, {"--scene", "Menu", "--variant", std::to_string(variante), "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.Named("map_chosen").size(), 1u);
    EXPECT_EQ(run.Named("map_chosen")[0]["map"], 2);
    ASSERT_FALSE(run.Named("level_built").empty());
    EXPECT_EQ(run.Named("level_built").back()["nivel"], 2 * 42);
    const nlohmann::json fondo = Asset(Asset(juego + "/LevelManagerSO")["fondosSpritesSO"][2]);
    EXPECT_EQ(run.Named("scenery").back()["map"], 2);
    EXPECT_EQ(run.Named("scenery").back()["fondo"], fondo["fondos"]);
}

INSTANTIATE_TEST_SUITE_P(Juegos, TercerMapa, ::testing::Values(0, 1));

}  // namespace
