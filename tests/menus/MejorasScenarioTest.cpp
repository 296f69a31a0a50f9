#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MenusFixture.h"
#include "support/Picture.h"
#include "support/SavedGameScenario.h"
#include "support/Scenario.h"

namespace {

using namespace menus_test;

constexpr int kAnchoMejoras = 1280;
constexpr int kAltoMejoras = 720;
// The box of a 1280 x 720 screen where the page's picture stands, left of the panel's middle.
constexpr int kFiguraXMejoras = 447, kFiguraYMejoras = 363, kFiguraMejoras = 160;

int AmarilloMejoras(const Picture& p) {
    return p.Count(kFiguraXMejoras, kFiguraYMejoras, kFiguraMejoras, kFiguraMejoras,
                   [](SDL_Color c) { return c.r > 200 && c.g > 160 && c.b < 90; });
}
int MaderaMejoras(const Picture& p) {
    return p.Count(kFiguraXMejoras, kFiguraYMejoras, kFiguraMejoras, kFiguraMejoras, [](SDL_Color c) {
        return c.r > 90 && c.r < 200 && c.g > 40 && c.g < 130 && c.b < 80 && c.r > c.g + 30;
    });
}

// A save written beforehand, the upgrades bought in the menu, and the first level played after.
class MejorasScenarioTest : public SavedGameScenario {};

// Where the character sits on the first level of the first game, and a pull from there far past
// the slingshot's reach, back and down.
std::string PunteroMejoras(const char* paso, float dx, float dy) {
    std::ifstream in(std::string(PLUMAZO_SOURCE_ASSETS) + "/data/juego1/levels/level_000.json");
    const nlohmann::json honda = nlohmann::json::parse(in)["posicionHonda"];
    const float x = honda[0].get<float>() + dx, y = honda[1].get<float>() + 2.0f + dy;
    return nlohmann::json{{paso, {x, y}}, {"world", true}}.dump();
}

// From a save without character levels: one character level and two slingshot levels bought (a
// third press cannot be paid for), the back key closes the screen, both records hold the
// purchase, and a full pull in the first level then launches at the third level's force.
TEST_F(MejorasScenarioTest, LevelsBoughtInTheMenuAreSavedAndTheRaisedSlingshotLaunchesHarder) {
    Preferencias(folder, {{"Privacidad", 1}});
    ASSERT_NO_FATAL_FAILURE(Guardar("Data1", R"({"_coins":450,"_diamantes":0})", "Datos1.json"));
    // A save from before the character levels were kept: they start at 1, the rest is kept.
    ASSERT_NO_FATAL_FAILURE(Guardar("Data2",
                                    R"({"_cantidadPoderes":[2,0,0,0,0],"_nivelesPersonajes":null,"_nivelHonda":1,)"
                                    R"("_nivel":3,"_expActual":0,"_articulosReclamados":null,)"
                                    R"("_misionesReclamadas":null})",
                                    "ProgresoJuego1.dat"));
    const ScenarioRun menu = Correr({"--scene", "Menu", "--variant", "0"},
                                    {
                                        R"({"wait": 1.2})",
                                        R"({"click": "BotonMejoras"})",
                                        R"({"wait": 0.6})",
                                        Foto("personajes.png"),
                                        R"({"click": "BotonAdelante"})",
                                        R"({"click": "BotonMejoraPersonaje"})",
                                        R"({"click": "BotonSeleccionHonda"})",
                                        R"({"click": "BotonMejoraHonda"})",
                                        R"({"click": "BotonMejoraHonda"})",
                                        R"({"click": "BotonMejoraHonda"})",
                                        R"({"wait": 0.6})",
                                        Foto("honda.png"),
                                        R"({"snapshot": true})",
                                        R"({"key": "Escape"})",
                                        R"({"snapshot": true})",
                                    });
    ASSERT_EQ(menu.exitCode, 0) << menu.stderrText;
    const auto compras = menu.Named("upgrade");
    ASSERT_EQ(compras.size(), 3u) << "the third slingshot level needs 300 coins, 50 are left";
    EXPECT_EQ(compras[0]["target"], "personaje");
    EXPECT_EQ(compras[0]["type"], 1);
    EXPECT_EQ(compras[0]["level"], 2);
    EXPECT_EQ(compras[2]["target"], "honda");
    EXPECT_EQ(compras[2]["level"], 3);
    EXPECT_EQ(compras[2]["coins"], 50);
    EXPECT_TRUE(Activo(menu, "PanelHonda", 0));
    EXPECT_FALSE(Activo(menu, "PanelPersonaje", 0));
    EXPECT_EQ((*Objeto(menu, "TextoNivelHonda", 0))["text"], "3");
    EXPECT_EQ((*Objeto(menu, "TextoPrecioHonda", 0))["text"], "300");
    EXPECT_EQ((*Objeto(menu, "Coins/Texto", 0))["text"], "50");
    EXPECT_FALSE(Activo(menu, "MenuMejoras", 1));
    EXPECT_TRUE(Activo(menu, "CanvasMenu/MenuPrincipal", 1));

    const nlohmann::json d2 = Mostrar("ProgresoJuego1.dat");
    EXPECT_EQ(d2["_nivelesPersonajes"], (std::vector<int>{1, 2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(d2["_nivelHonda"], 3);
    EXPECT_EQ(d2["_nivel"], 3);
    EXPECT_EQ(d2["_cantidadPoderes"][0], 2);
    EXPECT_EQ(Mostrar("Datos1.json")["_coins"], 50);

    // Both pages drawn: the yellow character on the first, the wooden slingshot in its place on
    // the second.
    const Picture personajes(folder / "personajes.png"), honda(folder / "honda.png");
    ASSERT_TRUE(personajes.Loaded() && honda.Loaded());
    EXPECT_EQ(personajes.Width(), kAnchoMejoras);
    EXPECT_EQ(personajes.Height(), kAltoMejoras);
    const int amarillo = AmarilloMejoras(personajes), madera = MaderaMejoras(honda);
    EXPECT_GT(amarillo, kFiguraMejoras * kFiguraMejoras / 6) << amarillo;
    EXPECT_LT(AmarilloMejoras(honda), kFiguraMejoras * kFiguraMejoras / 50);
    EXPECT_GT(madera, kFiguraMejoras * kFiguraMejoras / 20) << madera;
    EXPECT_LT(MaderaMejoras(personajes), kFiguraMejoras * kFiguraMejoras / 50);

    const ScenarioRun nivel = Correr({"--scene", "Juego", "--variant", "0", "--level", "0"},
                                     {
                                         R"({"until": "slingshot_ready", "timeout": 6})",
                                         R"({"wait": 0.3})",
                                         PunteroMejoras("press", 0.0f, 0.0f),
                                         PunteroMejoras("move", -3.5f, -1.8f),
                                         R"({"wait": 0.2})",
                                         PunteroMejoras("release", -3.5f, -1.8f),
                                         R"({"until": "launch", "timeout": 1})",
                                     });
    ASSERT_EQ(nivel.exitCode, 0) << nivel.stderrText;
    ASSERT_EQ(nivel.Named("launch").size(), 1u);
    EXPECT_NEAR(nivel.Named("launch")[0]["force"].get<float>(), 32.0f, 1e-3f);
}

// The second game on a first run (no save files): seven character types to page through, the
// last one's next arrow off, and the level bought for it saved as the last of seven.
TEST_F(MejorasScenarioTest, TheSecondGamesSaveHoldsALevelForEachOfItsSevenTypes) {
    Preferencias(folder, {{"Privacidad", 1}});
    ASSERT_NO_FATAL_FAILURE(Guardar("Data1", R"({"_coins":100,"_diamantes":0})", "Datos1.json"));
    std::vector<std::string> pasos = {R"({"wait": 1.2})", R"({"click": "BotonMejoras"})"};
    for (int i = 0; i < 6; ++i) pasos.emplace_back(R"({"click": "BotonAdelante"})");
    pasos.emplace_back(R"({"click": "BotonMejoraPersonaje"})");
    pasos.emplace_back(R"({"snapshot": true})");
    const ScenarioRun menu = Correr({"--scene", "Menu", "--variant", "1"}, pasos);
    ASSERT_EQ(menu.exitCode, 0) << menu.stderrText;
    ASSERT_EQ(menu.Named("upgrade").size(), 1u);
    EXPECT_EQ(menu.Named("upgrade")[0]["type"], 6);
    EXPECT_EQ((*Objeto(menu, "PanelPersonaje/BotonAdelante"))["interactable"], false);
    EXPECT_EQ((*Objeto(menu, "PanelPersonaje/BotonAtras"))["interactable"], true);
    EXPECT_EQ(Mostrar("ProgresoJuego2.dat")["_nivelesPersonajes"], (std::vector<int>{1, 1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(Mostrar("Datos1.json")["_coins"], 0);
}

}  // namespace
