/*
 * Tests the parts of the solver that need no game run: how two outcomes are ranked, and which
 * shots are proposed by the coarse grid and by refining around one shot. A shot is an angle, a
 * pull length and a tap time, where a negative time means no tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"
#include "tools/LevelSolver.h"
#include "tools/ReplayScript.h"

namespace {

// Sets only the fields the ranking cases vary; the others keep their defaults.
RunOutcome Outcome(bool won, int stars, int launches, int score) {
    RunOutcome o;
    o.won = won;
    o.stars = stars;
    o.launches = launches;
    o.score = score;
    return o;
}

TEST(LevelSolver, ThreeStarsBeatFewerLaunchesWhichBeatScore) {
    struct Case {
        const char* what;
        RunOutcome a, b;
    };
    const Case cases[] = {
        {"a win beats a higher score", Outcome(true, 1, 3, 100), Outcome(false, 0, 1, 40000)},
        {"more stars beat fewer launches", Outcome(true, 3, 3, 50000), Outcome(true, 2, 1, 49999)},
        {"fewer launches beat a higher score", Outcome(true, 3, 1, 50000), Outcome(true, 3, 2, 52000)},
        {"then the score", Outcome(true, 3, 2, 52100), Outcome(true, 3, 2, 52000)},
        {"unwon runs by score", Outcome(false, 0, 2, 17000), Outcome(false, 0, 1, 100)},
    };
    // Asks in both orders, so a comparison that answers true to everything, or calls both sides
    // better, fails.
    for (const Case& c : cases) {
        EXPECT_TRUE(LevelSolver::Better(c.a, c.b)) << c.what;
        EXPECT_FALSE(LevelSolver::Better(c.b, c.a)) << c.what;
    }
}

TEST(LevelSolver, OnlyCharactersWithAnAbilityAreTriedWithATap) {
    auto taps = [](const std::vector<Shot>& shots) {
        return std::count_if(shots.begin(), shots.end(), [](const Shot& s) { return s.tapSeconds >= 0; });
    };
    EXPECT_EQ(taps(LevelSolver::CoarseGrid(0)), 0);
    for (int type = 1; type <= 6; ++type) EXPECT_GT(taps(LevelSolver::CoarseGrid(type)), 0) << type;
    // Refining never taps later than a tap the script can place before the next character is seated.
    for (const Shot& s : LevelSolver::Around(Shot{30, 3, ReplayScript::kLongestTap}, 5))
        EXPECT_LE(s.tapSeconds, ReplayScript::kLongestTap);
    // Refining an untapped shot must not bring in a tap, and a pull already at 3 must not grow
    // beyond it.
    for (const Shot& s : LevelSolver::Around(Shot{30, 3, -1}, 0)) {
        EXPECT_LT(s.tapSeconds, 0);
        EXPECT_LE(s.length, 3.0f);
    }
}

}  // namespace
