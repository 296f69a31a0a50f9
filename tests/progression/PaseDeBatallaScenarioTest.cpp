#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "menus/MenusFixture.h"
#include "support/Picture.h"
#include "support/SavedGameScenario.h"
#include "support/Scenario.h"

namespace {

using namespace menus_test;

// A save written beforehand, a level won with the battle-pass meter rising through a level-up on
// the result panel, then the rewards claimed in the menu, all read back with `save show`.
class PaseDeBatallaScenarioTest : public SavedGameScenario {
protected:
    // The green of the experience bar's fill inside the bar's rectangle of a snapshot.
    int Verde(const std::string& foto, const nlohmann::json& barra) const {
        const Picture p(folder / foto);
        const auto [x0, y0] = Pixel(barra, 0.0f, 1.0f, 720.0f);
        const auto [x1, y1] = Pixel(barra, 1.0f, 0.0f, 720.0f);
        return p.Count(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0),
                       [](SDL_Color c) { return c.g > 150 && c.r < 200 && c.b < 120; });
    }
};

TEST_F(PaseDeBatallaScenarioTest, AWinRaisesThePassAndTheMenuClaimsARewardAndAMission) {
    Preferencias(folder, {{"Privacidad", 1}});
    ASSERT_NO_FATAL_FAILURE(Guardar("Data1", R"({"_coins":0,"_diamantes":0})", "Datos1.json"));
    // A save from before the pass had content: no claimed flags, none for the missions either,
    // and 12 glass blocks already counted.
    ASSERT_NO_FATAL_FAILURE(Guardar("Data2",
                                    R"({"_cantidadPoderes":[0,0,0,0,0],"_nivelesPersonajes":null,"_nivelHonda":1,)"
                                    R"("_nivel":1,"_expActual":190,"_articulosReclamados":null,)"
                                    R"("_misionesReclamadas":{"misionesReclamadas":[],"progresoQuest":[12,0,0,0,0]}})",
                                    "ProgresoJuego1.dat"));

    // The first level, won with 52200 points: 25 points take 190 to the next level and 15.
    std::vector<std::string> pasos;
    {
        std::ifstream replay(std::string(PLUMAZO_SOURCE_ASSETS) + "/replays/juego1/level_000.jsonl");
        for (std::string linea; std::getline(replay, linea);)
            if (!linea.empty() && linea[0] != '#') pasos.push_back(linea);
    }
    for (const std::string& p :
         {std::string(R"({"wait": 0.6})"), Foto("subiendo.png"), std::string(R"({"snapshot": true})"),
          std::string(R"({"wait": 0.7})"), Foto("nivel.png"), std::string(R"({"wait": 1.2})"), Foto("resto.png"),
          std::string(R"({"snapshot": true})")})
        pasos.push_back(p);
    const ScenarioRun nivel = Correr({"--scene", "Juego", "--variant", "0", "--level", "0", "--seed", "24301"}, pasos);
    ASSERT_EQ(nivel.exitCode, 0) << nivel.stderrText;
    ASSERT_TRUE(nivel.Has("result"));
    const auto pase = nivel.Named("battle_pass");
    ASSERT_EQ(pase.size(), 1u);
    EXPECT_EQ(pase[0]["points"], 25);
    EXPECT_EQ(pase[0]["nivel"], 2);
    EXPECT_EQ(pase[0]["exp"], 15);
    int popsNivel = 0;
    for (const auto& s : nivel.Named("sound")) popsNivel += s["table"] == "ui" && s["index"] == 7;
    EXPECT_EQ(popsNivel, 1);
    EXPECT_EQ((*Objeto(nivel, "TextoNivelPaseDeBatalla", 0))["text"], "1");
    EXPECT_EQ((*Objeto(nivel, "TextoNivelPaseDeBatalla", 1))["text"], "2");
    EXPECT_EQ((*Objeto(nivel, "PaseDeBatalla/FillNivelPaseDeBatalla/TextoExperiencia", 1))["text"], "15/200");
    // What is seen: the bar nearly full while it rises, a sliver of it at the end.
    const auto barra = *Objeto(nivel, "FillNivelPaseDeBatalla", 1);
    const int subiendo = Verde("subiendo.png", barra), resto = Verde("resto.png", barra);
    EXPECT_GT(subiendo, 4 * resto) << subiendo << " green pixels rising, " << resto << " at the end";
    EXPECT_GT(resto, 0);
    const nlohmann::json ganado = Mostrar("ProgresoJuego1.dat");
    EXPECT_EQ(ganado["_nivel"], 2);
    EXPECT_EQ(ganado["_expActual"], 15);
    EXPECT_EQ(ganado["_articulosReclamados"]["productosReclamadosGratis"].size(), 25u);
    const int monedas = Mostrar("Datos1.json")["_coins"];

    // The menu: the rewards of levels 1 and 2 of the first track, the back key, and the first
    // mission (finished ones sort first).
    const ScenarioRun menu = Correr(
        {"--scene", "Menu", "--variant", "0"},
        {R"({"wait": 1.2})", R"({"snapshot": true})", R"({"click": "BotonPaseDeBatalla"})", R"({"wait": 0.4})",
         Foto("pase.png"), R"({"click": "CasillaGratis2"})", R"({"click": "CasillaGratis1"})",
         R"({"click": "CasillaGratis3"})", R"({"snapshot": true})", R"({"key": "Escape"})",
         R"({"click": "BotonMisiones"})", R"({"wait": 0.4})", Foto("misiones.png"),
         R"({"click": "Mision1/MisionAReclamar/BotonReclamar"})", R"({"wait": 0.2})", Foto("misiones_reclamada.png"),
         R"({"snapshot": true})", R"({"key": "Escape"})", R"({"snapshot": true})"});
    ASSERT_EQ(menu.exitCode, 0) << menu.stderrText;
    EXPECT_EQ((*Objeto(menu, "MensajeReclamarPase/Texto", 0))["text"], "4");
    EXPECT_TRUE(Activo(menu, "MensajeReclamarMisiones", 0));
    const auto claims = menu.Named("claim");
    ASSERT_EQ(claims.size(), 3u) << "level 3 is not reached: its box grants nothing";
    EXPECT_EQ(claims[0]["what"], "gratis");
    EXPECT_EQ(claims[0]["index"], 1);
    EXPECT_EQ(claims[1]["index"], 0);
    EXPECT_EQ(claims[2]["what"], "mision");
    EXPECT_TRUE((*Objeto(menu, "CasillaGratis1/Check", 1))["active"].get<bool>());
    EXPECT_FALSE((*Objeto(menu, "CasillaGratis3/Check", 1))["active"].get<bool>());
    EXPECT_TRUE(Activo(menu, "Mision1/Reclamado", 2));
    EXPECT_EQ((*Objeto(menu, "MensajeReclamarPase/Texto", 3))["text"], "2");
    EXPECT_TRUE(Activo(menu, "CanvasMenu/MenuPrincipal", 3));

    const nlohmann::json d2 = Mostrar("ProgresoJuego1.dat");
    const auto& gratis = d2["_articulosReclamados"]["productosReclamadosGratis"];
    EXPECT_TRUE(gratis[0].get<bool>() && gratis[1].get<bool>());
    EXPECT_FALSE(gratis[2].get<bool>());
    EXPECT_TRUE(d2["_misionesReclamadas"]["misionesReclamadas"][claims[2]["index"].get<int>()].get<bool>());
    EXPECT_EQ(Mostrar("Datos1.json")["_coins"], monedas + 30 + 25 + claims[2]["amount"].get<int>());
}

// A pack of the second game's pass goes to the second game's powers, not the first's.
TEST_F(PaseDeBatallaScenarioTest, APackClaimedInTheSecondGameAddsToItsOwnPowers) {
    Preferencias(folder, {{"Privacidad", 1}});
    const ScenarioRun menu = Correr({"--scene", "Menu", "--variant", "1"},
                                    {R"({"wait": 1.2})", R"({"click": "BotonPaseDeBatalla"})",
                                     R"({"click": "CasillaPago1"})", R"({"click": "BotonSalirPaseDeBatalla"})",
                                     R"({"click": "BotonPoderes"})", R"({"wait": 0.3})", R"({"snapshot": true})"});
    ASSERT_EQ(menu.exitCode, 0) << menu.stderrText;
    ASSERT_EQ(menu.Named("claim").size(), 1u);
    EXPECT_EQ(menu.Named("claim")[0]["what"], "pago");
    EXPECT_EQ(Mostrar("ProgresoJuego2.dat")["_cantidadPoderes"][0], 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "ProgresoJuego1.dat"));
}

}  // namespace
