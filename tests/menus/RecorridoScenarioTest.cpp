#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "support/Scenario.h"

namespace {

using namespace menus_test;

// The recorded three-star win of the second game's first level, as script steps.
std::vector<std::string> VictoriaGrabada() {
    std::ifstream in(std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "replays" / "juego2" / "level_000.jsonl");
    std::vector<std::string> pasos;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') pasos.push_back(line);
    return pasos;
}

// The position of the first event of a name at or after `desde`, or -1.
int PrimeroDesde(const ScenarioRun& run, const std::string& nombre, int desde) {
    for (int i = desde; i < static_cast<int>(run.events.size()); ++i)
        if (run.events[static_cast<std::size_t>(i)]["event"] == nombre) return i;
    return -1;
}

// A player's first session: a fresh data folder, the consent, the second game, its only map, its
// first level won with three stars, the result panel's exit, and the stars shown in the menus.
TEST(RecorridoScenarioTest, FromAFreshInstallThroughTheMenusIntoTheFirstLevelAndBackWithItsStars) {
    TempFolder dir;
    std::vector<std::string> pasos = {
        R"({"wait": 0.2})",
        R"({"snapshot": true})",
        R"({"click": "BotonAceptarPrivacidad"})",
        R"({"wait": 0.3})",
        R"({"click": "BotonSeleccionJuego2"})",
        R"({"until": "scene_loaded", "timeout": 2})",
        R"({"wait": 1.5})",
        R"({"click": "BotonMapas"})",
        R"({"wait": 1.2})",
        R"({"click": "BotonMapa1"})",
        R"({"until": "map_chosen", "timeout": 1})",
        R"({"wait": 0.6})",
        R"({"click": "BotonNivel1"})",
        R"({"until": "level_built", "timeout": 5})",
    };
    const auto victoria = VictoriaGrabada();
    ASSERT_FALSE(victoria.empty());
    pasos.insert(pasos.end(), victoria.begin(), victoria.end());
    for (const char* paso :
         {R"({"wait": 1.5})", R"({"click": "BotonSalir"})", R"({"until": "scene_loaded", "timeout": 3})",
          R"({"wait": 1.5})", R"({"snapshot": true})", R"({"click": "BotonMapas"})", R"({"wait": 1.2})",
          R"({"snapshot": true})", R"({"click": "BotonMapa1"})", R"({"wait": 0.8})", R"({"snapshot": true})"})
        pasos.emplace_back(paso);
    auto run = RunPlumazo(dir, {"--window", "1280x720", "--script", WriteScript(dir, pasos).string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    EXPECT_TRUE(Activo(run, "PanelPrivacidad", 0)) << "a fresh install asks first";
    EXPECT_FALSE(Activo(run, "CanvasSeleccion/MenuPrincipal", 0));
    ASSERT_EQ(run.Named("consent").size(), 1u);

    // Into the level: the level screen's kill-all, the choice, the curtain, the level music, the level.
    const int elegido = PrimeroDesde(run, "level_chosen", 0);
    ASSERT_GE(elegido, 1);
    EXPECT_EQ(run.events[static_cast<std::size_t>(elegido)]["nivel"], 0);
    EXPECT_EQ(run.events[static_cast<std::size_t>(elegido - 1)]["event"], "tweens_killed");
    const int transicion = PrimeroDesde(run, "transition", elegido);
    const int musica = PrimeroDesde(run, "music", elegido);
    const int nivel = PrimeroDesde(run, "level_built", elegido);
    ASSERT_TRUE(transicion > elegido && musica > transicion && nivel > musica)
        << transicion << " " << musica << " " << nivel;
    EXPECT_EQ(run.events[static_cast<std::size_t>(transicion)]["to"], 2);
    EXPECT_EQ(run.events[static_cast<std::size_t>(musica)]["track"], 1);
    EXPECT_EQ(run.events[static_cast<std::size_t>(nivel)]["nivel"], 0);

    // Won with three stars, then out through the result panel's exit to the menu and its music.
    ASSERT_EQ(run.Named("result").size(), 1u);
    EXPECT_EQ(run.Named("result")[0]["stars"], 3);
    const int salida = PrimeroDesde(run, "leave", nivel);
    ASSERT_GT(salida, nivel);
    const int vuelta = PrimeroDesde(run, "scene_loaded", salida);
    ASSERT_GT(vuelta, salida);
    EXPECT_EQ(run.events[static_cast<std::size_t>(vuelta)]["name"], "Menu");
    const int musicaMenu = PrimeroDesde(run, "music", salida);
    ASSERT_GT(musicaMenu, salida);
    EXPECT_EQ(run.events[static_cast<std::size_t>(musicaMenu)]["track"], 0);

    // The three stars in the main menu's total (of the seven maps' 882), on the map's card and on the level's button.
    EXPECT_EQ((*Objeto(run, "TextoEstrellasTotales", 1))["text"], "3/882");
    EXPECT_FLOAT_EQ((*Objeto(run, "SliderEstrellas", 1))["slider"]["value"].get<float>(), 3.0f);
    EXPECT_EQ((*Objeto(run, "BotonMapa1/EstrellasYColeccionable/Estrellas/Texto", 2))["text"], "3/126");
    EXPECT_EQ((*Objeto(run, "BotonNivel1/Estrellas", 3))["sprite"], "ui/level_stars_3");
    EXPECT_EQ((*Objeto(run, "BotonNivel2/Estrellas", 3))["sprite"], "ui/level_stars_0");
}

}  // namespace
