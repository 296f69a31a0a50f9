// A level played from the first pull to the next level, through the real game: the win, the
// result panel with its stars and flying coins, and what the saves hold afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Layout.h"
#include "support/Picture.h"
#include "support/Scenario.h"

namespace {

constexpr float kAlturaCentro = 2.0f;  // the pull's centre above the slingshot's foot

// The fixture is the first level with its tower in glass and one sweet hung on the path of a
// flat shot, so a single launch collects it, breaks a block and defeats the only enemy.
const char* kFixture = "levels/flujo/level_000.json";

nlohmann::json LeerJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// The shipped assets with a fixture in place of the first level of the first game.
std::filesystem::path AssetsConFixture(const TempFolder& folder, const char* fixture = kFixture) {
    const auto assets = folder / "assets";
    std::filesystem::copy(PLUMAZO_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(FixturePath(fixture), assets / "data/juego1/levels/level_000.json",
                               std::filesystem::copy_options::overwrite_existing);
    return assets;
}

// Where the character sits on the fixture's slingshot.
nlohmann::json Asiento(const char* fixture = kFixture) {
    const nlohmann::json honda = LeerJson(FixturePath(fixture))["posicionHonda"];
    return {honda[0].get<float>(), honda[1].get<float>() + kAlturaCentro};
}

std::string Paso(const char* clave, const std::filesystem::path& file) {
    return nlohmann::json{{clave, file.string()}}.dump();
}

// A filled star is gold where an empty one is grey.
bool Dorado(SDL_Color c) { return c.r > 200 && c.g > 150 && c.b < 100; }

// One run of the game serves every test of the suite: it is the slow part.
class PartidaNivelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        const TempFolder& folder = *folder_;
        const nlohmann::json asiento = Asiento();
        const float x = asiento[0], y = asiento[1];
        // Straight back: the character leaves flat, low over the ground, into the structure.
        const nlohmann::json tiro = {
            {"drag", {{"from", {x, y}}, {"to", {x - 2.0f, y}}, {"seconds", 0.5}, {"world", true}}}};
        const auto script = WriteScript(folder, {
                                                    R"({"until": "slingshot_ready", "timeout": 6})",
                                                    R"({"wait": 0.5})",
                                                    tiro.dump(),
                                                    R"({"until": "win_ready", "timeout": 8})",
                                                    R"({"click": "BotonSiguiente"})",
                                                    // past the result's own save, to the one after the last coin
                                                    R"({"wait": 0.5})",
                                                    // the back key does not pause the result panel
                                                    R"({"key": "Escape"})",
                                                    R"({"until": "save", "timeout": 3})",
                                                    R"({"wait": 0.5})",
                                                    Paso("screenshot", folder / "estrellas.png"),
                                                    R"({"snapshot": true})",
                                                    R"({"click": "BotonSiguienteNivel"})",
                                                    R"({"until": "slingshot_ready", "timeout": 8})",
                                                });
        run_ = new ScenarioRun(
            RunPlumazo(folder, {"--assets", AssetsConFixture(folder).string(), "--scene", "Juego", "--variant", "0",
                                "--level", "0", "--window", "1280x720", "--script", script.string()}));
    }
    static void TearDownTestSuite() {
        delete run_;
        delete folder_;
    }

    // A save file as `plumazo save show` prints it.
    static nlohmann::json Guardado(const char* archivo) {
        const ScenarioRun shown = RunPlumazo(*folder_, {"save", "show", (*folder_ / "data" / archivo).string()});
        EXPECT_EQ(shown.exitCode, 0) << shown.stderrText;
        return nlohmann::json::parse(shown.stdoutText);
    }

    static inline TempFolder* folder_ = nullptr;
    static inline ScenarioRun* run_ = nullptr;
    const TempFolder& folder = *folder_;
    const ScenarioRun& run = *run_;
};

TEST_F(PartidaNivelTest, OneShotWinsTheLevelAndTheResultIsSavedAndRewarded) {
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.Named("launch").size(), 1u);
    EXPECT_FALSE(run.Named("block_broken").empty());
    ASSERT_EQ(run.Named("collectible").size(), 1u);
    EXPECT_EQ(run.Named("collectible")[0]["index"], 0);

    // The only enemy takes the whole budget at full rate, and its defeat leaves none.
    const auto derrotas = run.Named("enemy_defeated");
    ASSERT_EQ(derrotas.size(), 1u);
    EXPECT_EQ(derrotas[0]["points"], 52000);
    EXPECT_EQ(derrotas[0]["left"], 0);
    ASSERT_EQ(run.Named("win_ready").size(), 1u);
    EXPECT_FALSE(run.Has("pause"));

    // The result reads the score the HUD ended with: blocks on top of the enemy, three stars.
    const auto scores = run.Named("score");
    ASSERT_FALSE(scores.empty());
    const auto results = run.Named("result");
    ASSERT_EQ(results.size(), 1u);
    const int score = results[0]["score"];
    EXPECT_GE(score, 52100);
    EXPECT_EQ(results[0]["nivel"], 0);
    EXPECT_EQ(results[0]["stars"], 3);
    EXPECT_EQ(results[0]["best"], score);
    EXPECT_EQ(scores[scores.size() - 2]["value"], score);  // the last is the next level's reset
    EXPECT_EQ(scores.back()["value"], 0);

    // Three stars fly six coins, each landing adds one; the set of one sweet gives a diamond.
    const auto coins = run.Named("coins");
    ASSERT_EQ(coins.size(), 6u);
    for (size_t k = 0; k < coins.size(); ++k) EXPECT_EQ(coins[k]["value"], static_cast<int>(k) + 1);
    ASSERT_EQ(run.Named("diamonds").size(), 1u);
    EXPECT_EQ(run.Named("diamonds")[0]["value"], 1);

    // Then the next level is built in place.
    ASSERT_EQ(run.Named("next_level").size(), 1u);
    EXPECT_EQ(run.Named("next_level")[0]["nivel"], 1);
    const auto niveles = run.Named("level_built");
    ASSERT_EQ(niveles.size(), 2u);
    EXPECT_EQ(niveles[1]["nivel"], 1);

    const nlohmann::json niveles3 = Guardado("NivelesJuego1.json");
    EXPECT_EQ(niveles3["score"][0], score);
    EXPECT_EQ(niveles3["nivelesDesbloqueado"][1], true);
    EXPECT_EQ(niveles3["nivelesDesbloqueado"][2], false);
    EXPECT_EQ(niveles3["listaColeccionables"][0]["coleccionables"], nlohmann::json::array({true}));
    // The fixture's blocks are glass, the missions' first kind: every break of the won level counts.
    const nlohmann::json progreso = Guardado("ProgresoJuego1.dat");
    EXPECT_EQ(progreso["_misionesReclamadas"]["progresoQuest"][0], static_cast<int>(run.Named("block_broken").size()));
    EXPECT_EQ(progreso["_misionesReclamadas"]["progresoQuest"][4], 0);  // no tank in it
    const nlohmann::json monedas = Guardado("Datos1.json");
    EXPECT_EQ(monedas["_coins"], 6);
    EXPECT_EQ(monedas["_diamantes"], 1);
}

TEST_F(PartidaNivelTest, TheResultPanelShowsThreeGoldStars) {
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const Picture p(folder / "estrellas.png");
    ASSERT_TRUE(p.Loaded());
    ASSERT_EQ(p.Width(), 1280);
    // Around each star's centre: a filled star is gold nearly all over; an empty one is grey with
    // only a small gold star in its middle.
    struct Centro {
        int x, y;
    };
    constexpr int kCaja = 60;
    // The panel stands 20 canvas units above the screen's middle and its stars 80 and 120 above
    // the panel's: at 2/3 scale, 293 and 267 px from the top of the 720 px shot.
    for (Centro c : {Centro{505, 293}, Centro{640, 267}, Centro{773, 293}}) {
        SCOPED_TRACE(c.x);
        EXPECT_GT(p.Count(c.x - kCaja / 2, c.y - kCaja / 2, kCaja, kCaja, Dorado), kCaja * kCaja / 3);
    }
}

// The result panel stands clear of the coins bar above it, into which the reward flies, and of
// its own row of buttons below.
TEST_F(PartidaNivelTest, TheResultPanelLeavesTheCoinsBarAndItsButtonsClear) {
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto snapshots = run.Named("snapshot");
    ASSERT_EQ(snapshots.size(), 1u);
    std::vector<Caja> panel, alrededor;
    for (const char* nombre : {"Panel", "Cinta"}) {
        const std::optional<Caja> caja = CajaDe(snapshots[0], nombre);
        ASSERT_TRUE(caja) << nombre;
        panel.push_back(*caja);
    }
    for (const char* nombre : {"Coins", "Diamantes", "BotonSalir", "BotonReiniciar", "BotonSiguienteNivel"}) {
        const std::optional<Caja> caja = CajaDe(snapshots[0], nombre);
        ASSERT_TRUE(caja) << nombre;
        for (const Caja& p : panel) EXPECT_FALSE(Solapan(p, *caja)) << p.nombre << " over " << nombre;
    }
}

// The result panel's own buttons: restart plays the level again, and winning it a second time
// gives the coins again but no second diamond; exit leaves for the menu.
TEST(ResultadoBotonesTest, TheResultPanelRestartsTheLevelAndThenLeaves) {
    TempFolder folder;
    const nlohmann::json asiento = Asiento();
    const float x = asiento[0], y = asiento[1];
    const std::string tiro =
        nlohmann::json{{"drag", {{"from", {x, y}}, {"to", {x - 2.0f, y}}, {"seconds", 0.5}, {"world", true}}}}.dump();
    const auto script = WriteScript(folder, {
                                                R"({"until": "slingshot_ready", "timeout": 6})",
                                                R"({"wait": 0.5})",
                                                tiro,
                                                R"({"until": "win_ready", "timeout": 8})",
                                                R"({"click": "BotonSiguiente"})",
                                                R"({"wait": 0.7})",  // the panel's buttons slide in
                                                R"({"click": "BotonReiniciar"})",
                                                R"({"until": "slingshot_ready", "timeout": 6})",
                                                R"({"wait": 0.5})",
                                                tiro,
                                                R"({"until": "win_ready", "timeout": 8})",
                                                R"({"click": "BotonSiguiente"})",
                                                R"({"wait": 0.7})",
                                                R"({"click": "BotonSalir"})",
                                                R"({"until": "scene_loaded", "timeout": 5})",
                                            });
    const ScenarioRun run = RunPlumazo(folder, {"--assets", AssetsConFixture(folder).string(), "--scene", "Juego",
                                                "--variant", "0", "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.Named("restart").size(), 1u);
    EXPECT_EQ(run.Named("level_built").size(), 2u);
    const auto results = run.Named("result");
    ASSERT_EQ(results.size(), 2u);
    for (const auto& r : results) EXPECT_EQ(r["nivel"], 0);
    // The sweet taken in the first win is saved, so the restarted level no longer holds it.
    EXPECT_EQ(run.Named("collectible").size(), 1u);
    EXPECT_EQ(run.Named("diamonds").size(), 1u);
    // Both buttons are pressed while the reward coins still fly: three stars twice are granted
    // all the same, and saved.
    const auto coins = run.Named("coins");
    ASSERT_FALSE(coins.empty());
    EXPECT_EQ(coins.back()["value"], 12);
    const ScenarioRun shown = RunPlumazo(folder, {"save", "show", (folder / "data" / "Datos1.json").string()});
    ASSERT_EQ(shown.exitCode, 0) << shown.stderrText;
    EXPECT_EQ(nlohmann::json::parse(shown.stdoutText)["_coins"], 12);
    EXPECT_FALSE(run.Has("next_level"));
    ASSERT_EQ(run.Named("leave").size(), 1u);
    const auto escenas = run.Named("scene_loaded");
    ASSERT_FALSE(escenas.empty());
    EXPECT_EQ(escenas.back()["name"], "Menu");
}

// The same level with a single character: once it is launched (straight up, missing everything)
// the top restart is offered, and pressing it builds the level again with the character back.
TEST(UltimoPersonajeTest, AfterTheLastLaunchTheTopRestartIsOfferedAndRestartsTheLevel) {
    constexpr const char* kUnPersonaje = "levels/flujo/un_personaje.json";
    TempFolder folder;
    const nlohmann::json asiento = Asiento(kUnPersonaje);
    const float x = asiento[0], y = asiento[1];
    const nlohmann::json arriba = {
        {"drag", {{"from", {x, y}}, {"to", {x - 0.2f, y - 2.0f}}, {"seconds", 0.5}, {"world", true}}}};
    const auto script = WriteScript(folder, {
                                                R"({"until": "slingshot_ready", "timeout": 6})",
                                                R"({"wait": 0.5})",
                                                arriba.dump(),
                                                R"({"until": "restart_offered", "timeout": 4})",
                                                R"({"wait": 0.5})",
                                                R"({"click": "BotonReiniciarArriba"})",
                                                R"({"until": "slingshot_ready", "timeout": 6})",
                                            });
    const ScenarioRun run =
        RunPlumazo(folder, {"--assets", AssetsConFixture(folder, kUnPersonaje).string(), "--scene", "Juego",
                            "--variant", "0", "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto lanzamientos = run.Named("launch");
    ASSERT_EQ(lanzamientos.size(), 1u);
    EXPECT_EQ(lanzamientos[0]["count"], -1);  // the roster is spent
    const auto ofrecido = run.Named("restart_offered");
    ASSERT_EQ(ofrecido.size(), 1u);
    // Two seconds of play after the last launch, and no win nor result on the way.
    EXPECT_NEAR(ofrecido[0]["t"].get<double>() - lanzamientos[0]["t"].get<double>(), 2.0, 0.05);
    EXPECT_FALSE(run.Has("win_ready"));
    EXPECT_FALSE(run.Has("result"));
    ASSERT_EQ(run.Named("restart").size(), 1u);
    EXPECT_EQ(run.Named("level_built").size(), 2u);
    const auto listos = run.Named("slingshot_ready");
    ASSERT_EQ(listos.size(), 2u);
    EXPECT_EQ(listos[1]["count"], 0);  // its one character is on the seat again
}

}  // namespace
