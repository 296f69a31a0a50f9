#include <gtest/gtest.h>

#include <algorithm>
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
    const double ancho = 1080.0 * std::stod(ventana.substr(0, ventana.find('x'))) /
                         std::stod(ventana.substr(ventana.find('x') + 1));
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

}  // namespace
