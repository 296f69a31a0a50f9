// A pond in the real gameplay scene: a guard in the water is defeated, a block and a character
// falling in splash, and the water is drawn over what sinks in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Picture.h"
#include "support/Scenario.h"

namespace {

// The fixture's ground dips from x 2 to 10 down to -6 and its pond fills the dip up to -3.6; a
// guard rests on the pond's floor and a glass square starts 3.6 m over the surface.
const char* kFixture = "levels/agua/level_000.json";

std::filesystem::path AssetsConFixture(const TempFolder& folder) {
    const auto assets = folder / "assets";
    std::filesystem::copy(PLUMAZO_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(FixturePath(kFixture), assets / "data/juego1/levels/level_000.json",
                               std::filesystem::copy_options::overwrite_existing);
    return assets;
}

// The see-through water tints the green hills behind the dip blue-green; the hills themselves and
// the earth have far less blue than red.
bool Agua(SDL_Color c) { return c.b > c.r + 40 && c.b > 140; }

// The scenery's grass blades: green well above both red and blue (the see-through water over the
// hills is blue-green, the earth brown).
bool Pasto(SDL_Color c) { return c.g > c.b + 40 && c.g > c.r + 30; }
// Anything dark under the water: the clear water over the hills has far more red.
bool BajoElAgua(SDL_Color c) { return c.r < 90; }

class AguaNivelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        const auto script =
            WriteScript(*folder_, {R"({"until": "slingshot_ready", "timeout": 8})", R"({"wait": 1.5})",
                                   nlohmann::json{{"screenshot", (*folder_ / "estanque.png").string()}}.dump(),
                                   // a short pull: the character lands in the pond
                                   R"({"drag": {"from": [-14, -1.4], "to": [-16, -1.9], "seconds": 0.5}, "world": true})",
                                   R"({"wait": 2})"});
        run_ = new ScenarioRun(RunPlumazo(*folder_, {"--assets", AssetsConFixture(*folder_).string(), "--scene",
                                                     "Juego", "--variant", "0", "--level", "0", "--window",
                                                     "1280x720", "--script", script.string()}));
    }
    static void TearDownTestSuite() {
        delete run_;
        delete folder_;
    }
    static inline TempFolder* folder_ = nullptr;
    static inline ScenarioRun* run_ = nullptr;
    const ScenarioRun& run = *run_;
};

TEST_F(AguaNivelTest, TheLevelIsBuiltWithItsPond) {
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto construidos = run.Named("level_built");
    ASSERT_EQ(construidos.size(), 1u);
    EXPECT_EQ(construidos[0]["agua"], 1);
}

TEST_F(AguaNivelTest, AGuardInTheWaterIsDefeatedAsSoonAsThingsMove) {
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto derrotas = run.Named("enemy_defeated");
    ASSERT_EQ(derrotas.size(), 1u);
    EXPECT_EQ(derrotas[0]["left"], 0);
    // It rests on the floor, so nothing but the water could defeat it, on the first steps.
    const auto fisica = run.Named("physics");
    ASSERT_FALSE(fisica.empty());
    EXPECT_EQ(fisica.back()["mode"], "step");
    EXPECT_NEAR(derrotas[0]["t"].get<double>(), fisica.back()["t"].get<double>(), 0.1);
    EXPECT_TRUE(run.Has("win_ready"));
}

TEST_F(AguaNivelTest, ABlockAndThenACharacterFallingIntoThePondSplash) {
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto lanzamientos = run.Named("launch");
    ASSERT_EQ(lanzamientos.size(), 1u);
    const double lanzado = lanzamientos[0]["t"].get<double>();
    int antes = 0, despues = 0;
    for (const auto& s : run.Named("sound")) {
        if (s["table"] != "efectos" || s["index"] != 4) continue;
        (s["t"].get<double>() < lanzado ? antes : despues) += 1;
    }
    EXPECT_EQ(antes, 1);    // the glass square
    EXPECT_EQ(despues, 1);  // the character
    EXPECT_FALSE(run.Has("character_retired"));  // it stays in the pond, on its timer
}

TEST_F(AguaNivelTest, ThePondIsDrawnInTheDip) {
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const Picture foto(*folder_ / "estanque.png");
    ASSERT_TRUE(foto.Loaded());
    // The view is 42.4 m across 1280 pixels (30.2 a metre) from x -22.5, its bottom edge at y -8:
    // the pond's middle, x 6 and y -4.5, is about pixel (861, 614).
    const int dentro = foto.Count(820, 600, 80, 30, Agua);
    EXPECT_GT(dentro, 80 * 30 * 9 / 10);
    // Beside the pond the ground shows no water.
    EXPECT_EQ(foto.Count(1050, 600, 80, 30, Agua), 0);
}

// The grass row in front of the ground stops at the shores. Under the see-through water its blades
// would show as dark strokes across the pond's band (pixel rows 598..606 at this size, about half
// its pixels); beside the pond the blades show in the open.
TEST_F(AguaNivelTest, TheGrassRowLeavesAGapOverThePond) {
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const Picture foto(*folder_ / "estanque.png");
    ASSERT_TRUE(foto.Loaded());
    EXPECT_LT(foto.Count(800, 598, 100, 9, BajoElAgua), 100 * 9 / 10);
    EXPECT_GT(foto.Count(1050, 596, 100, 11, Pasto), 100 * 11 / 5);
}

}  // namespace
