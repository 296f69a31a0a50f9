#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Picture.h"
#include "support/Scenario.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTipos = 7;

// The game's own assets with level 1 of both games swapped for a level whose roster holds every
// character type once (served yellow first, then the types with abilities 1 to 6).
fs::path AssetsConTodos(const TempFolder& folder) {
    const fs::path assets = folder / "assets";
    fs::copy(PLUMAZO_SOURCE_ASSETS, assets, fs::copy_options::recursive);
    for (const char* juego : {"juego1", "juego2"})
        fs::copy_file(FixturePath("launch/level_roster.json"), assets / "data" / juego / "levels/level_000.json",
                      fs::copy_options::overwrite_existing);
    return assets;
}

std::string Paso(const nlohmann::json& j) { return j.dump(); }

constexpr float kAlturaCentro = 2.0f;  // the pull's centre above the slingshot's foot

// A point `dx`, `dy` world units from the seat of the fixture level's slingshot.
nlohmann::json DesdeAsiento(float dx, float dy) {
    std::ifstream in(FixturePath("launch/level_roster.json"));
    const nlohmann::json honda = nlohmann::json::parse(in)["posicionHonda"];
    return {honda[0].get<float>() + dx, honda[1].get<float>() + kAlturaCentro + dy};
}

// A pointer step at a point near the seat, in world units.
std::string Puntero(const char* paso, float dx, float dy) {
    return Paso({{paso, DesdeAsiento(dx, dy)}, {"world", true}});
}

// Back and down from the seat over half a second, and let go: the natural pull.
std::string Tiron() {
    return Paso(
        {{"drag", {{"from", DesdeAsiento(0, 0)}, {"to", DesdeAsiento(-2, -1)}, {"seconds", 0.5}}}, {"world", true}});
}

fs::path Foto(const TempFolder& folder, int tipo) { return folder / ("tipo" + std::to_string(tipo) + ".png"); }

// Pull back and down from the seat, let go, tap once in flight when armed, and take a picture of
// the ability's effect (of the flight, for the type without one).
void LanzarYTocar(std::vector<std::string>& script, const TempFolder& folder, int tipo) {
    script.push_back(R"({"until": "slingshot_ready", "timeout": 8})");
    // The slingshot is pickable as the character sits; the level is still fading in.
    script.push_back(R"({"wait": 0.3})");
    script.push_back(Tiron());
    script.push_back(R"({"wait": 0.4})");
    script.push_back(R"({"press": [640, 360]})");
    script.push_back(R"({"release": [640, 360]})");
    script.push_back(R"({"wait": 0.25})");
    script.push_back(Paso({{"screenshot", Foto(folder, tipo).string()}}));
}

std::set<int> Tipos(const std::vector<nlohmann::json>& events) {
    std::set<int> tipos;
    for (const auto& e : events) tipos.insert(e["type"].get<int>());
    return tipos;
}

class LanzamientoRosterJuego : public ::testing::TestWithParam<int> {};

// Every character type launched from the real slingshot of the gameplay scene of each game, each
// tapped in flight: the six abilities fire, and every character is retired in the end.
TEST_P(LanzamientoRosterJuego, EveryTypeLaunchesAndEveryAbilityFiresInTheGameplayScene) {
    const std::string juego = std::to_string(GetParam());
    TempFolder folder;
    const fs::path assets = AssetsConTodos(folder);
    std::vector<std::string> script;
    for (int i = 0; i < kTipos; ++i) LanzarYTocar(script, folder, i);
    script.push_back(R"({"wait": 13})");  // the last ones retire on their timers
    const fs::path file = WriteScript(folder, script);
    const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--variant", juego, "--level", "0", "--assets",
                                                assets.string(), "--script", file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const auto lanzamientos = run.Named("launch");
    ASSERT_EQ(lanzamientos.size(), static_cast<size_t>(kTipos));
    for (int i = 0; i < kTipos; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lanzamientos[static_cast<size_t>(i)]["type"], i);  // served from the end of the list
        EXPECT_EQ(lanzamientos[static_cast<size_t>(i)]["count"], kTipos - 2 - i);
    }
    const auto habilidades = run.Named("ability");
    EXPECT_EQ(habilidades.size(), 6u);
    EXPECT_EQ(Tipos(habilidades), (std::set<int>{1, 2, 3, 4, 5, 6}));

    const auto retirados = run.Named("character_retired");
    EXPECT_EQ(retirados.size(), static_cast<size_t>(kTipos));
    EXPECT_EQ(Tipos(retirados), (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    for (const auto& r : retirados) {
        // The split goes at once; the rest after their ability's timer; the yellow after its flight's.
        EXPECT_EQ(r["reason"], r["type"] == 0 ? "timer" : "ability") << r.dump();
    }
    for (int tipo = 0; tipo < kTipos; ++tipo) EXPECT_GT(fs::file_size(Foto(folder, tipo)), 0u);
}

INSTANTIATE_TEST_SUITE_P(Juegos, LanzamientoRosterJuego, ::testing::Values(0, 1),
                         [](const auto& info) { return "Juego" + std::to_string(info.param + 1); });

// A restart from the pause panel while a character flies on its ability: the old flights'
// timers die with them, the whole list is placed again and served from its end.
TEST(LanzamientoRoster, RestartWhileACharacterFliesPlacesTheListAgain) {
    TempFolder folder;
    const fs::path assets = AssetsConTodos(folder);
    std::vector<std::string> script;
    for (int i = 0; i < 2; ++i) {
        script.push_back(R"({"until": "slingshot_ready", "timeout": 8})");
        script.push_back(R"({"wait": 0.3})");
        script.push_back(Tiron());
    }
    script.push_back(R"({"wait": 0.3})");
    script.push_back(R"({"press": [640, 360]})");
    script.push_back(R"({"release": [640, 360]})");
    script.push_back(R"({"click": "BotonPausa"})");
    script.push_back(R"({"wait": 0.5})");
    script.push_back(R"({"click": "BotonReiniciarPausa"})");
    script.push_back(R"({"until": "slingshot_ready", "timeout": 8})");
    script.push_back(R"({"wait": 0.3})");
    script.push_back(Tiron());
    script.push_back(R"({"wait": 13})");
    const fs::path file = WriteScript(folder, script);
    const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--assets",
                                                assets.string(), "--script", file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.Has("restart"));
    ASSERT_EQ(run.Named("ability").size(), 1u);

    std::vector<nlohmann::json> despues;  // what happened after the restart
    bool reiniciado = false;
    for (const auto& e : run.events) {
        if (e["event"] == "restart") reiniciado = true;
        if (reiniciado) despues.push_back(e);
    }
    std::vector<int> listos, lanzados, retirados;
    for (const auto& e : despues) {
        if (e["event"] == "slingshot_ready") listos.push_back(e["count"].get<int>());
        if (e["event"] == "launch") lanzados.push_back(e["type"].get<int>());
        if (e["event"] == "character_retired") retirados.push_back(e["type"].get<int>());
    }
    ASSERT_GE(listos.size(), 1u);
    EXPECT_EQ(listos[0], kTipos - 1);           // the whole list again
    EXPECT_EQ(lanzados, std::vector<int>{0});   // the yellow first, as at the start
    EXPECT_EQ(retirados, std::vector<int>{0});  // only the new flight, on its own timer
}

// The rubber bands in the picture: while the pouch is held back they run from the fork to it, a
// long stretch of their colour; at rest only a short slack piece shows over the character.
TEST(LanzamientoRoster, TheBandsStretchFromTheForkToTheHeldPouch) {
    TempFolder folder;
    const fs::path assets = AssetsConTodos(folder);
    const fs::path reposo = folder / "reposo.png";
    const fs::path tirado = folder / "tirado.png";
    const fs::path file = WriteScript(
        folder,
        {R"({"until": "slingshot_ready", "timeout": 8})", R"({"wait": 1.0})", Paso({{"screenshot", reposo.string()}}),
         Puntero("press", 0, 0), Puntero("move", -0.6, -0.3), Puntero("move", -1.3, -0.7), Puntero("move", -2, -1),
         R"({"wait": 0.1})", Paso({{"screenshot", tirado.string()}}), Puntero("release", -2, -1), R"({"wait": 0.5})"});
    const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--assets",
                                                assets.string(), "--script", file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.Has("launch"));  // the pull was a real one
    // The bands' dark brown, 0x4A2A14, closely: nothing else in play is drawn in it.
    const auto Banda = [](SDL_Color c) {
        return std::abs(c.r - 0x4A) < 6 && std::abs(c.g - 0x2A) < 6 && std::abs(c.b - 0x14) < 6;
    };
    const Picture antes(reposo), durante(tirado);
    ASSERT_TRUE(antes.Loaded() && durante.Loaded());
    const int enReposo = antes.Count(0, 0, antes.Width(), antes.Height(), Banda);
    const int estirado = durante.Count(0, 0, durante.Width(), durante.Height(), Banda);
    std::printf("band pixels: %d at rest, %d pulled\n", enReposo, estirado);
    // At the level's zoom the slingshot is small: a few dozen pixels of band at rest, a few
    // hundred pulled; without bands the picture holds under ten of that brown.
    EXPECT_GT(enReposo, 15);
    EXPECT_GT(estirado, 100);
    EXPECT_GT(estirado, 4 * enReposo);
}

}  // namespace
