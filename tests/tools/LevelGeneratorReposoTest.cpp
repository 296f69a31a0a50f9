#include <gtest/gtest.h>

#include <string>

#include "support/Scenario.h"

namespace {

struct Nivel {
    int variant;
    int level;
};

class NivelEnReposo : public ::testing::TestWithParam<Nivel> {};

// A structure must stand when physics starts: left alone for six seconds of play, nothing
// breaks and no guard falls. The cases are the tallest and most crowded shipped levels of both
// games (the last maps' three-piece levels, up to twelve metres high) and the hand-made ones with
// the least usual shapes (roofs and galleries of fixed stone,
// a thin tower of floors).
TEST_P(NivelEnReposo, NothingBreaksAndNoEnemyFallsWhenNobodyPlays) {
    const Nivel nivel = GetParam();
    TempFolder folder;
    const auto script = WriteScript(folder, {R"({"wait": 7.6})"});
    const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--variant", std::to_string(nivel.variant), "--level",
                                                std::to_string(nivel.level), "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.Named("block_broken").size(), 0u);
    EXPECT_EQ(run.Named("enemy_defeated").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Niveles, NivelEnReposo,
                         ::testing::Values(Nivel{0, 3}, Nivel{0, 4}, Nivel{0, 6}, Nivel{0, 7}, Nivel{0, 24},
                                           Nivel{0, 38}, Nivel{0, 289}, Nivel{0, 290}, Nivel{1, 124}, Nivel{1, 275}),
                         [](const auto& info) {
                             return "Juego" + std::to_string(info.param.variant + 1) + "Nivel" +
                                    std::to_string(info.param.level + 1);
                         });

}  // namespace
