#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTipos = 7;

// The game's own assets with level 1 of the first game swapped for a level whose roster holds
// every character type once (served yellow first, then the types with abilities 1 to 6).
fs::path AssetsConTodos(const TempFolder& folder) {
    const fs::path assets = folder / "assets";
    fs::copy(PLUMAZO_SOURCE_ASSETS, assets, fs::copy_options::recursive);
    fs::copy_file(FixturePath("launch/level_roster.json"), assets / "data/juego1/levels/level_000.json",
                  fs::copy_options::overwrite_existing);
    return assets;
}

std::string Paso(const nlohmann::json& j) { return j.dump(); }

// Pull back and down from the seat of level 1, let go, and tap once in flight when armed.
void LanzarYTocar(std::vector<std::string>& script, const TempFolder& folder, int i) {
    script.push_back(R"({"until": "slingshot_ready", "timeout": 8})");
    // The slingshot is pickable as the character sits; the level is still fading in.
    script.push_back(R"({"wait": 0.3})");
    script.push_back(R"({"drag": {"from": [-7, -0.3], "to": [-9, -1.3], "seconds": 0.5}, "world": true})");
    script.push_back(Paso({{"screenshot", (folder / ("vuelo" + std::to_string(i) + ".png")).string()}}));
    script.push_back(R"({"wait": 0.4})");
    script.push_back(R"({"press": [640, 360]})");
    script.push_back(R"({"release": [640, 360]})");
    script.push_back(R"({"wait": 0.25})");
    script.push_back(Paso({{"screenshot", (folder / ("habilidad" + std::to_string(i) + ".png")).string()}}));
}

std::set<int> Tipos(const std::vector<nlohmann::json>& events) {
    std::set<int> tipos;
    for (const auto& e : events) tipos.insert(e["type"].get<int>());
    return tipos;
}

// Every character type launched from the real slingshot of the gameplay scene, each tapped in
// flight: the six abilities fire, and every character is retired in the end.
TEST(LanzamientoRoster, EveryTypeLaunchesAndEveryAbilityFiresInTheGameplayScene) {
    TempFolder folder;
    const fs::path assets = AssetsConTodos(folder);
    std::vector<std::string> script;
    for (int i = 0; i < kTipos; ++i) LanzarYTocar(script, folder, i);
    script.push_back(R"({"wait": 13})");  // the last ones retire on their timers
    const fs::path file = WriteScript(folder, script);
    const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--assets",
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
    for (int i = 0; i < kTipos; ++i) {
        EXPECT_GT(fs::file_size(folder / ("vuelo" + std::to_string(i) + ".png")), 0u);
        EXPECT_GT(fs::file_size(folder / ("habilidad" + std::to_string(i) + ".png")), 0u);
    }
}

// A restart from the pause panel while a character flies on its ability: the old flights'
// timers die with them, the whole list is placed again and served from its end.
TEST(LanzamientoRoster, RestartWhileACharacterFliesPlacesTheListAgain) {
    TempFolder folder;
    const fs::path assets = AssetsConTodos(folder);
    std::vector<std::string> script;
    for (int i = 0; i < 2; ++i) {
        script.push_back(R"({"until": "slingshot_ready", "timeout": 8})");
        script.push_back(R"({"wait": 0.3})");
        script.push_back(R"({"drag": {"from": [-7, -0.3], "to": [-9, -1.3], "seconds": 0.5}, "world": true})");
    }
    script.push_back(R"({"wait": 0.3})");
    script.push_back(R"({"press": [640, 360]})");
    script.push_back(R"({"release": [640, 360]})");
    script.push_back(R"({"click": "BotonPausa"})");
    script.push_back(R"({"wait": 0.5})");
    script.push_back(R"({"click": "BotonReiniciarPausa"})");
    script.push_back(R"({"until": "slingshot_ready", "timeout": 8})");
    script.push_back(R"({"wait": 0.3})");
    script.push_back(R"({"drag": {"from": [-7, -0.3], "to": [-9, -1.3], "seconds": 0.5}, "world": true})");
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

}  // namespace
