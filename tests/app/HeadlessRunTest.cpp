#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/Scenario.h"

namespace {

TEST(HeadlessRunTest, ARunLogsStartSceneLoadedAndQuit) {
    TempFolder dir;
    auto run = RunPlumazo(dir, {"--max-seconds", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // start, scene_loaded and quit make three; front() and back() also need a log that is not
    // empty.
    ASSERT_GE(run.events.size(), 3u);
    EXPECT_EQ(run.events.front()["event"], "start");
    const auto loaded = run.Named("scene_loaded");
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]["index"], 0);
    EXPECT_EQ(run.events.back()["event"], "quit");
    // A tolerance of 1e-6 leaves no room for wall-clock jitter: the run must end at 1 s of its own
    // time.
    EXPECT_NEAR(run.events.back()["rt"].get<double>(), 1.0, 1e-6);
}

// Standard output may carry the event log (--events -), so a warning must never land there.
TEST(HeadlessRunTest, WarningsGoToStandardErrorOnly) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "data");
    // The stream is a temporary, so the file is closed and complete before the program starts.
    std::ofstream(dir / "data" / "Datos1.json") << "not a save";
    auto run = RunPlumazo(dir, {"--max-seconds", "0.1"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(run.Has("save_damaged"));
    EXPECT_NE(run.stderrText.find("Datos1.json"), std::string::npos);
    EXPECT_EQ(run.stdoutText, "");
}

TEST(HeadlessRunTest, AScriptDrivesThePointerAndIsReadBack) {
    TempFolder dir;
    const auto script = WriteScript(dir, {
        R"({"wait": 0.1})",
        R"({"press": [100, 200]})",
        R"({"until": "pointer", "timeout": 1})",
        R"({"release": [100, 200]})",
        R"({"snapshot": true})",
        R"({"screenshot": ")" + (dir / "shot.png").string() + R"("})",
        R"({"quit": true})",
    });
    // The engine's test scene echoes the pointer's presses.
    auto run = RunPlumazo(dir, {"--script", script.string(), "--seed", "7", "--scene", "Placeholder"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto pointer = run.Named("pointer");
    ASSERT_EQ(pointer.size(), 1u);
    EXPECT_EQ(pointer[0]["x"], 100);
    EXPECT_EQ(pointer[0]["y"], 200);
    const auto snapshot = run.Named("snapshot");
    ASSERT_EQ(snapshot.size(), 1u);
    EXPECT_FALSE(snapshot[0]["objects"].empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
    EXPECT_EQ(run.events.front()["seed"], 7);
}

// Only the frames before a screenshot are drawn; a snapshot between them runs no frames, so the
// frames before it must be drawn too, or the picture would be an older one.
TEST(HeadlessRunTest, AScreenshotAfterASnapshotShowsTheFramesBeforeIt) {
    TempFolder dir;
    const auto script = WriteScript(dir, {
        R"({"wait": 0.1})",
        R"({"screenshot": ")" + (dir / "antes.png").string() + R"("})",
        R"({"wait": 2.5})",
        R"({"snapshot": true})",
        R"({"screenshot": ")" + (dir / "despues.png").string() + R"("})",
    });
    auto run = RunPlumazo(dir, {"--scene", "Juego", "--variant", "0", "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto bytes = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        // A missing file reads as an empty string, which would count as a different picture; hence
        // the check that the first one is not empty.
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string antes = bytes(dir / "antes.png");
    ASSERT_FALSE(antes.empty());
    // 2.5 s in, the level is placed and the HUD has slid in: not the first picture.
    EXPECT_NE(bytes(dir / "despues.png"), antes);
}

TEST(HeadlessRunTest, ExitCodesTellWhatWentWrong) {
    TempFolder dir;
    const auto timeout = WriteScript(dir, {R"({"until": "never", "timeout": 0.5})"}, "timeout.jsonl");
    auto timedOut = RunPlumazo(dir, {"--script", timeout.string()});
    EXPECT_EQ(timedOut.exitCode, 3);
    EXPECT_NE(timedOut.stderrText.find("line 1"), std::string::npos);
    EXPECT_NEAR(timedOut.Named("quit").at(0)["rt"].get<double>(), 0.5, 0.02);

    const auto bad = WriteScript(dir, {R"({"wait": 1})", R"({"wiat": 1})"}, "bad.jsonl");
    auto badScript = RunPlumazo(dir, {"--script", bad.string()});
    EXPECT_EQ(badScript.exitCode, 2);
    EXPECT_NE(badScript.stderrText.find("line 2: unknown step"), std::string::npos);

    const auto missing = WriteScript(dir, {R"({"click": "Nothing/Here"})"}, "click.jsonl");
    auto noObject = RunPlumazo(dir, {"--script", missing.string()});
    EXPECT_EQ(noObject.exitCode, 2);
    EXPECT_NE(noObject.stderrText.find("no active object is named \"Nothing/Here\""), std::string::npos);
    const auto hideMissing = WriteScript(dir, {R"({"hide": "Nothing/Here"})"}, "hide.jsonl");
    auto noHide = RunPlumazo(dir, {"--script", hideMissing.string()});
    EXPECT_EQ(noHide.exitCode, 2);
    EXPECT_NE(noHide.stderrText.find("no active object is named \"Nothing/Here\""), std::string::npos);

    EXPECT_EQ(RunPlumazo(dir, {"--window", "big"}).exitCode, 2);
    EXPECT_EQ(RunPlumazo(dir, {"--scene", "nowhere"}).exitCode, 2);
    EXPECT_EQ(RunPlumazo(dir, {"--frobnicate"}).exitCode, 2);
}

// The game is played without saving then (RobustnessScenarioTest); the warning names the folder.
TEST(HeadlessRunTest, AnUnwritableDataFolderIsReportedWithItsPath) {
    TempFolder dir;
    std::ofstream(dir / "data") << "a file where the folder should be";
    auto run = RunPlumazo(dir, {"--max-seconds", "0.1"});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.stderrText.find((dir / "data").string()), std::string::npos) << run.stderrText;
}

// The level sheets take pictures of the world alone: hiding the level's interface switches it off
// and leaves the rest of the level as it was.
TEST(HeadlessRunTest, HideSwitchesOffTheNamedObjectOnly) {
    TempFolder dir;
    const auto script = WriteScript(dir, {R"({"until": "slingshot_ready", "timeout": 8})", R"({"hide": "CanvasJuego"})",
                                          R"({"snapshot": true})"});
    auto run = RunPlumazo(dir, {"--scene", "Juego", "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto snapshot = run.Named("snapshot");
    ASSERT_EQ(snapshot.size(), 1u);
    int vistos = 0;
    for (const auto& o : snapshot[0]["objects"]) {
        const std::string path = o["path"];
        if (path == "CanvasJuego") {
            EXPECT_FALSE(o["active"].get<bool>());
        }
        if (path == "Honda" || path == "PoolEnemigosSoJuego") {
            EXPECT_TRUE(o["active"].get<bool>()) << path;
            ++vistos;
        }
    }
    EXPECT_EQ(vistos, 2);
}

// The game as a person starts it (no --headless), where no display can be reached and the named
// audio driver does not exist: exit code and standard error.
std::pair<int, std::string> RunWithoutDisplay(const TempFolder& dir, const std::string& args) {
    const std::string err = (dir / "err.txt").string();
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
                                "SDL_AUDIODRIVER=no_such_driver '" PLUMAZO_BINARY "' --data-dir '" +
                                (dir / "data").string() + "' " + args + " >/dev/null 2>'" + err + "' </dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(err);
    std::ostringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// Without a display SDL would draw into nothing and the game would run unseen until killed.
TEST(HeadlessRunTest, AWindowedStartWithNoDisplaySaysSoAndExitsOne) {
    TempFolder dir;
    const auto [code, err] = RunWithoutDisplay(dir, "--max-seconds 30");
    EXPECT_EQ(code, 1) << err;
    EXPECT_NE(err.find("no display to open a window on"), std::string::npos) << err;
}

// Listing the scenes needs neither a window nor the sound card: it works where neither exists
// and says nothing about either.
TEST(HeadlessRunTest, ListingTheScenesOpensNoWindowAndNoAudioDevice) {
    TempFolder dir;
    const auto [code, err] = RunWithoutDisplay(dir, "--list-scenes");
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(err.find("audio"), std::string::npos) << err;
}

TEST(HeadlessRunTest, ListScenesPrintsIndexAndName) {
    TempFolder dir;
    auto run = RunPlumazo(dir, {"--list-scenes"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.stdoutText.find("0 "), std::string::npos);
}

}  // namespace
