/*
 * Follows the program's start-up through its event log: which scenes load, which variant is
 * chosen, which save files are looked for and whether they are found. Each test uses one temporary
 * folder, whose data subfolder holds the saves, so a second run in the same folder sees what was
 * put there before it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/Scenario.h"

namespace {

// Counts the events of one name that concern one file, each comparison adding 0 or 1. Those events
// must all have a "file" key, since a lookup on const JSON cannot add a missing one.
int CountOf(const ScenarioRun& run, const std::string& event, const std::string& file) {
    int n = 0;
    for (const auto& e : run.Named(event)) n += e["file"] == file;
    return n;
}

TEST(StartupScenarioTest, TheFirstSceneStartsTheRunOnceEvenWhenLoadedAgain) {
    TempFolder dir;
    // --scene 0 loads the first scene a second time right after the start-up.
    const auto script = WriteScript(dir, {R"({"wait": 0.3})", R"({"snapshot": true})"});
    auto run = RunPlumazo(dir, {"--script", script.string(), "--scene", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto snapshots = run.Named("snapshot");
    ASSERT_EQ(snapshots.size(), 1u);
    int transitions = 0;
    for (const auto& object : snapshots[0]["objects"]) transitions += object["name"] == "TransicionEscenas";
    EXPECT_EQ(transitions, 1) << "one transition object for the whole run";
    // Two scene loads but one variant and one load of Datos1.json: the second load must not repeat
    // the start-up work.
    EXPECT_EQ(run.Named("scene_loaded").size(), 2u);
    ASSERT_EQ(run.Named("variant").size(), 1u);
    EXPECT_EQ(run.Named("variant")[0]["index"], 0);
    ASSERT_EQ(CountOf(run, "load", "Datos1.json"), 1);
    // The folder is new, so there is no save to find.
    EXPECT_EQ(run.Named("load")[0]["found"], false);
}

TEST(StartupScenarioTest, ChoosingAGameLoadsItsRecordsAndASavedRecordIsFoundNextTime) {
    TempFolder dir;
    auto first = RunPlumazo(dir, {"--max-seconds", "0.3", "--scene", "Juego", "--variant", "1"});
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    const auto variants = first.Named("variant");
    // Start-up chooses variant 0 first, then --variant 1 takes over.
    ASSERT_EQ(variants.size(), 2u);
    EXPECT_EQ(variants[1]["index"], 1);
    // Variants count from 0 and the file names from 1, so variant 1 reads the Juego2 files and
    // leaves those of Juego1 alone.
    EXPECT_EQ(CountOf(first, "load", "ProgresoJuego2.dat"), 1);
    EXPECT_EQ(CountOf(first, "load", "NivelesJuego2.json"), 1);
    EXPECT_EQ(CountOf(first, "load", "ProgresoJuego1.dat"), 0);

    // A save written by the tool is what the next run finds.
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "coins.json") << R"({"_coins":320,"_diamantes":2})";
    // The target is the name the game looks for at start-up. Despite the .json ending, a Data1
    // record is stored in binary form.
    ASSERT_EQ(RunPlumazo(dir, {"save", "write", "--record", "Data1", (dir / "coins.json").string(),
                               (dir / "data" / "Datos1.json").string()})
                  .exitCode,
              0);
    auto second = RunPlumazo(dir, {"--max-seconds", "0.2"});
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    EXPECT_EQ(second.Named("load").at(0)["found"], true);
    EXPECT_FALSE(second.Has("save_damaged"));
}

TEST(StartupScenarioTest, ADamagedSharedSaveIsReportedKeptAsideAndTheGameGoesOn) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "Datos1.json") << "not a save";
    auto run = RunPlumazo(dir, {"--max-seconds", "0.3"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto damaged = run.Named("save_damaged");
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0]["file"], "Datos1.json");
    // Both streams are joined, so the check holds whichever one carries the warning.
    const std::string log = run.stdoutText + run.stderrText;
    EXPECT_NE(log.find("[warning] save Data1"), std::string::npos) << log;
    EXPECT_NE(log.find("kept as Datos1.json.damaged"), std::string::npos) << log;
    // The unreadable save is kept under a new name and not thrown away.
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "Datos1.json.damaged"));
    EXPECT_EQ(run.Named("scene_loaded").size(), 1u);
}

}  // namespace
