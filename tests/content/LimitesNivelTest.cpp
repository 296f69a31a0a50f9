// The level's bounds in the real gameplay scene: what leaves the level is taken out of play at
// once, instead of falling for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Scenario.h"

namespace {

// The shipped assets with a fixture in place of the first level of the first game.
std::filesystem::path AssetsConFixture(const TempFolder& folder, const char* fixture) {
    const auto assets = folder / "assets";
    std::filesystem::copy(PLUMAZO_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(FixturePath(fixture), assets / "data/juego1/levels/level_000.json",
                               std::filesystem::copy_options::overwrite_existing);
    return assets;
}

TEST(LimitesNivel, ACharacterShotOverTheEndOfTheGroundIsRetiredByTheBoundsNotItsTimer) {
    TempFolder folder;
    // A full pull at 45 degrees: the flight carries the character some 50 m, past the ground's end.
    const auto script = WriteScript(folder, {
                                                R"({"until": "slingshot_ready", "timeout": 8})",
                                                R"({"drag": {"from": [-14, -1.4], "to": [-17, -4.4], "seconds": 0.5}, "world": true})",
                                                R"({"until": "character_retired", "timeout": 14})",
                                            });
    const ScenarioRun run = RunPlumazo(
        folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto lanzamientos = run.Named("launch");
    const auto retiros = run.Named("character_retired");
    ASSERT_EQ(lanzamientos.size(), 1u);
    ASSERT_EQ(retiros.size(), 1u);
    EXPECT_EQ(retiros[0]["reason"], "bounds");
    EXPECT_LT(retiros[0]["t"].get<double>() - lanzamientos[0]["t"].get<double>(), 6.0);
}

TEST(LimitesNivel, AnEnemyThatFallsOffTheEndOfTheGroundIsDefeatedAndTheLevelCanBeWon) {
    TempFolder folder;
    // The fixture's ground ends at x 12 and its only guard starts in the air just past it.
    const auto script = WriteScript(folder, {R"({"until": "win_ready", "timeout": 10})"});
    const ScenarioRun run =
        RunPlumazo(folder, {"--assets", AssetsConFixture(folder, "levels/limites/level_000.json").string(), "--scene",
                            "Juego", "--variant", "0", "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto derrotas = run.Named("enemy_defeated");
    ASSERT_EQ(derrotas.size(), 1u);
    EXPECT_EQ(derrotas[0]["left"], 0);
    EXPECT_TRUE(run.Has("win_ready"));
    EXPECT_FALSE(run.Has("launch"));
}

}  // namespace
