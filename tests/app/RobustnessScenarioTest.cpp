#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/Scenario.h"

// What random play, damaged files and bad command lines found, each played through the real game.
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A pull held through a pause and a restart, released once the level is being rebuilt, aimed
// at nobody: it used to launch the absent character and crash the serving 1.5 s later.
TEST(RobustnessScenarioTest, APullHeldThroughARestartLaunchesNobody) {
    TempFolder dir;
    const auto script = WriteScript(dir, {
        R"({"until": "slingshot_ready", "timeout": 8})",
        R"({"press": [-14.0, -1.4], "world": true})",
        R"({"move": [-15.0, -1.2], "world": true})",
        R"({"key": "Escape"})",
        R"({"click": "BotonReiniciarPausa"})",
        R"({"move": [-17.0, -0.9], "world": true})",
        R"({"release": [-17.0, -0.9], "world": true})",
        R"({"wait": 4})",
    });
    auto run = RunPlumazo(dir, {"--scene", "Juego", "--variant", "0", "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.Has("restart"));
    EXPECT_FALSE(run.Has("launch")) << "nobody sat on the seat when the pull was let go";
    EXPECT_TRUE(run.Has("launch_refused"));
    EXPECT_EQ(run.Named("slingshot_ready").size(), 2u) << "the level is playable again after the restart";
}

// Escape pressed twice right after leaving from the pause panel: the second press brought the
// pause back, stopped the curtain (it runs on game time) and the menu never loaded.
TEST(RobustnessScenarioTest, PauseAndBackAreIgnoredWhileLeaving) {
    TempFolder dir;
    const auto script = WriteScript(dir, {
        R"({"until": "slingshot_ready", "timeout": 8})",
        R"({"key": "Escape"})",
        R"({"wait": 0.5})",
        R"({"click": "BotonSalirPausa"})",
        R"({"key": "Escape"})",
        R"({"key": "Escape"})",
        R"({"until": "scene_loaded", "timeout": 3})",
    });
    auto run = RunPlumazo(dir, {"--scene", "Juego", "--variant", "0", "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.Named("pause").size(), 1u);
    EXPECT_FALSE(run.Has("resume"));
    ASSERT_EQ(run.Named("scene_loaded").size(), 3u);  // the first scene, the level, the menu
    EXPECT_NE(run.Named("scene_loaded")[2]["index"], 2);
}

// Byte-flipped saves whose parse messages quote bytes that are not UTF-8: with the event log on,
// writing save_damaged threw and the level was never built. Each is set aside and play goes on.
TEST(RobustnessScenarioTest, ADamagedSaveWithBytesThatAreNotUtf8StillPlaysTheLevel) {
    struct Caso {
        const char* flipped;
        const char* as;
    };
    for (const Caso c : {Caso{"Datos1-flip91.json", "Datos1.json"}, Caso{"Niveles-flip3.json", "NivelesJuego1.json"},
                         Caso{"Progreso-flip91.dat", "ProgresoJuego1.dat"}}) {
        TempFolder dir;
        fs::create_directories(dir / "data");
        for (const char* f : {"Datos1.json", "NivelesJuego1.json", "ProgresoJuego1.dat"})
            fs::copy_file(FixturePath(std::string("damaged-saves/") + f), dir / "data" / f);
        fs::copy_file(FixturePath(std::string("damaged-saves/") + c.flipped), dir / "data" / c.as,
                      fs::copy_options::overwrite_existing);
        const auto script = WriteScript(dir, {R"({"until": "slingshot_ready", "timeout": 8})"});
        auto run = RunPlumazo(dir, {"--scene", "Juego", "--variant", "0", "--level", "0", "--script", script.string()});
        EXPECT_EQ(run.exitCode, 0) << c.flipped << ": " << run.stderrText;
        ASSERT_EQ(run.Named("save_damaged").size(), 1u) << c.flipped;
        EXPECT_EQ(run.Named("save_damaged")[0]["file"], c.as);
        EXPECT_TRUE(run.Has("level_built")) << c.flipped;
    }
}

// Command lines and scripts that used to start a game that never ended, ran no frame, or logged
// errors by the dozen: each is refused before the game starts, naming what and where.
TEST(RobustnessScenarioTest, BadCommandLinesAndScriptsExitTwoNamingTheFault) {
    struct Caso {
        std::vector<std::string> args;
        std::vector<std::string> script;  // empty: no --script
        std::string message;
    };
    const std::vector<Caso> casos = {
        {{"--scene", "Juego", "--level", "294"}, {}, "--level 294: game 0 has levels 0 to 293"},
        {{"--scene", "Juego", "--variant", "1", "--level", "9999"}, {}, "--level 9999: game 1 has levels 0 to 293"},
        {{"--level", "3"}, {}, "--level needs --scene: to play a level, --scene Juego --variant 0 --level 3"},
        {{"--variant", "1"}, {}, "--variant needs --scene"},
        {{"--max-seconds", "nan"}, {}, "--max-seconds: nan is outside [0, 1e+09]"},
        {{"--frame-dt", "inf"}, {}, "--frame-dt: inf is outside (0, 1]"},
        {{}, {"# nothing but a comment", ""}, "no steps (only blank or # lines)"},
        {{}, {R"({"wait": 1e30})"}, "line 1: \"wait\" must be a number of seconds from 0 to 86400"},
    };
    for (const Caso& c : casos) {
        TempFolder dir;
        std::vector<std::string> args = c.args;
        if (!c.script.empty()) {
            args.push_back("--script");
            args.push_back(WriteScript(dir, c.script).string());
        }
        auto run = RunPlumazo(dir, args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << run.stderrText;
        EXPECT_FALSE(run.Has("level_built")) << c.message;
    }
}

// A kill between a save's write and its rename leaves "<file>.tmp<pid>"; the next start removes
// those of writers that are gone and keeps one whose writer still runs.
TEST(RobustnessScenarioTest, TemporaryFilesOfAKilledSaveAreRemovedAtStart) {
    TempFolder dir;
    fs::create_directories(dir / "data");
    const std::string stale = "Datos1.json.tmp999999999", running = "Datos1.json.tmp" + std::to_string(::getpid());
    for (const std::string& name : {stale, running, std::string("notes.tmp1a")}) Write(dir / "data" / name, "{");
    const auto script = WriteScript(dir, {R"({"wait": 0.5})"});
    auto run = RunPlumazo(dir, {"--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_FALSE(fs::exists(dir / "data" / stale));
    EXPECT_TRUE(fs::exists(dir / "data" / running));
    EXPECT_TRUE(fs::exists(dir / "data" / "notes.tmp1a")) << "not a name of ours";
    ASSERT_EQ(run.Named("stale_temporary_removed").size(), 1u);
    EXPECT_EQ(run.Named("stale_temporary_removed")[0]["file"], stale);
}

// A data folder that cannot be written (here: its path is a file) no longer stops the game: it
// plays without saving, says so once on screen and in the log, and touches nothing there.
TEST(RobustnessScenarioTest, AnUnwritableDataFolderPlaysWithoutSaving) {
    TempFolder dir;
    Write(dir / "data", "keep me");
    const auto first = WriteScript(dir, {R"({"wait": 0.5})", R"({"snapshot": true})"}, "first.jsonl");
    auto shown = RunPlumazo(dir, {"--script", first.string()});
    ASSERT_EQ(shown.exitCode, 0) << shown.stderrText;
    ASSERT_EQ(shown.Named("saving_off").size(), 1u);
    EXPECT_NE(shown.stderrText.find("playing without saving"), std::string::npos);
    const auto snapshots = shown.Named("snapshot");
    ASSERT_EQ(snapshots.size(), 1u);
    bool aviso = false;
    for (const auto& o : snapshots[0]["objects"]) aviso = aviso || (o["name"] == "AvisoSinGuardar" && o["active"]);
    EXPECT_TRUE(aviso) << "the warning is on the first screen";

    // A won level's saves are skipped, and play goes on to the result.
    auto won = RunPlumazo(dir, {"--scene", "Juego", "--variant", "0", "--level", "0", "--seed", "24301", "--script",
                                (fs::path(PLUMAZO_SOURCE_ASSETS) / "replays/juego1/level_000.jsonl").string()});
    ASSERT_EQ(won.exitCode, 0) << won.stderrText;
    EXPECT_TRUE(won.Has("result"));
    EXPECT_TRUE(won.Has("save_failed"));
    EXPECT_FALSE(won.Has("save"));
    EXPECT_EQ(Read(dir / "data"), "keep me");
}

}  // namespace
