#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"

namespace {

constexpr float kAlturaCentro = 2.0f;  // the pull's centre above the slingshot's foot

// Where the character sits on the first level of the first game: above the slingshot's foot.
nlohmann::json Asiento() {
    std::ifstream in(std::string(PLUMAZO_SOURCE_ASSETS) + "/data/juego1/levels/level_000.json");
    const nlohmann::json honda = nlohmann::json::parse(in)["posicionHonda"];
    return {honda[0].get<float>(), honda[1].get<float>() + kAlturaCentro};
}

struct Tiron {
    const char* nombre;
    float dx, dy;  // where the pull ends, from the seat, world units
    bool lanza;
};

class LanzamientoNivel : public ::testing::TestWithParam<Tiron> {};

// Level 1 of the first game, played as a player does: wait for the character on the seat,
// pull from the seat and let go.
TEST_P(LanzamientoNivel, APullFromTheSeatLaunchesOnlyBackwardsAndOutsideTheBlockedAngles) {
    const Tiron tiron = GetParam();
    TempFolder folder;
    const nlohmann::json desde = Asiento();
    const nlohmann::json hasta = {desde[0].get<float>() + tiron.dx, desde[1].get<float>() + tiron.dy};
    const nlohmann::json arrastre = {{"drag", {{"from", desde}, {"to", hasta}, {"seconds", 0.5}, {"world", true}}}};
    const auto antes = folder / "antes.png";
    const auto despues = folder / "despues.png";
    const auto script =
        WriteScript(folder, {R"({"until": "slingshot_ready", "timeout": 6})", R"({"wait": 0.3})",
                             nlohmann::json{{"screenshot", antes.string()}}.dump(), arrastre.dump(), R"({"wait": 0.6})",
                             nlohmann::json{{"screenshot", despues.string()}}.dump()});
    const ScenarioRun run =
        RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.Has("slingshot_ready"));
    EXPECT_TRUE(std::filesystem::exists(antes));
    EXPECT_TRUE(std::filesystem::exists(despues));

    // The elastic sound is the pouch snapping back through the slingshot after a long pull, and
    // nothing else: not when the level starts with the pouch at rest, not after a short pull.
    int elasticos = 0;
    for (const auto& s : run.Named("sound")) elasticos += s["table"] == "efectos" && s["index"] == 0;
    EXPECT_EQ(elasticos, tiron.lanza ? 1 : 0);

    const auto lanzamientos = run.Named("launch");
    ASSERT_EQ(lanzamientos.size(), tiron.lanza ? 1u : 0u);
    if (!tiron.lanza) return;
    // Opposite to the pull: to the right, towards the targets, and up for a pull downwards.
    const nlohmann::json& l = lanzamientos[0];
    EXPECT_GT(l["dir"][0].get<float>(), 0.0f);
    EXPECT_EQ(l["dir"][1].get<float>() > 0.0f, tiron.dy < 0.0f);
    EXPECT_GT(l["force"].get<float>(), 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Tirones, LanzamientoNivel,
                         ::testing::Values(Tiron{"IzquierdaAbajo", -2.0f, -1.5f, true},
                                           // Nearly flat, just above the centre (about 160 degrees):
                                           // a shot that dips slightly to the right.
                                           Tiron{"IzquierdaApenasArriba", -2.2f, 0.8f, true},
                                           // Up and right would fire into the ground behind.
                                           Tiron{"DerechaArriba", 1.8f, 1.8f, false},
                                           // Steeply up and left (about 135 degrees) lifts the
                                           // pouch over the fork: blocked too.
                                           Tiron{"IzquierdaArriba", -1.6f, 1.6f, false},
                                           // Too short a pull springs back.
                                           Tiron{"Corto", -0.6f, -0.6f, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A player who grabs the character the moment it lands on the seat, while the level's physics is
// still held still, gets the pull: the slingshot is where it is drawn.
TEST(LanzamientoNivelInmediato, APullTheMomentTheCharacterLandsLaunches) {
    TempFolder folder;
    const nlohmann::json desde = Asiento();
    const nlohmann::json hasta = {desde[0].get<float>() - 2.0f, desde[1].get<float>() - 1.5f};
    const nlohmann::json arrastre = {{"drag", {{"from", desde}, {"to", hasta}, {"seconds", 0.5}, {"world", true}}}};
    const auto script =
        WriteScript(folder, {R"({"until": "slingshot_ready", "timeout": 6})", arrastre.dump(), R"({"wait": 0.3})"});
    const ScenarioRun run =
        RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.Named("launch").size(), 1u);
}

// A finger that pulls far back, then snaps back onto the seat and lets go within one frame has
// no pull left to launch: the character stays on the seat and the next real pull launches it.
TEST(LanzamientoNivelInmediato, SnappingBackToTheSeatBeforeLettingGoCancelsThePull) {
    TempFolder folder;
    const nlohmann::json desde = Asiento();
    auto paso = [](const char* tipo, const nlohmann::json& punto) {
        return nlohmann::json{{tipo, punto}, {"world", true}}.dump();
    };
    std::vector<std::string> pasos{R"({"until": "slingshot_ready", "timeout": 6})", R"({"wait": 0.3})",
                                   paso("press", desde)};
    for (int i = 1; i <= 6; ++i)
        pasos.push_back(paso("move", {desde[0].get<float>() - 0.5f * i, desde[1].get<float>() - 0.25f * i}));
    pasos.push_back(paso("release", desde));
    pasos.push_back(R"({"until": "pull_cancelled", "timeout": 1})");
    pasos.push_back(R"({"wait": 0.5})");
    const nlohmann::json hasta = {desde[0].get<float>() - 2.0f, desde[1].get<float>() - 1.5f};
    pasos.push_back(
        nlohmann::json{{"drag", {{"from", desde}, {"to", hasta}, {"seconds", 0.5}}}, {"world", true}}.dump());
    pasos.push_back(R"({"until": "launch", "timeout": 1})");
    const auto script = WriteScript(folder, pasos);
    const ScenarioRun run =
        RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.Named("pull_cancelled").size(), 1u);
    const auto lanzamientos = run.Named("launch");
    ASSERT_EQ(lanzamientos.size(), 1u);  // the real pull only
    EXPECT_GT(lanzamientos[0]["dir"][0].get<float>(), 0.5f);
    EXPECT_GT(lanzamientos[0]["force"].get<float>(), 5.0f);
}

}  // namespace
