#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = PLUMAZO_SOURCE_ASSETS;

fs::path Replay(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%03d.jsonl", level);
    return kAssets / "replays" / "juego1" / name;
}

// What the replay promises on its first line: stars and score.
nlohmann::json Header(int level) {
    std::ifstream in(Replay(level));
    std::string line;
    std::getline(in, line);
    return nlohmann::json::parse(line.substr(line.find('{')));
}

// The first line of the replay that holds `step` ("drag": its first pull).
std::string FirstLine(int level, const std::string& step) {
    std::ifstream in(Replay(level));
    for (std::string line; std::getline(in, line);)
        if (line.find("\"" + step + "\"") != std::string::npos) return line;
    return {};
}

// The game's real data with the recorded wins of only `levels` of the first game.
fs::path AssetsWithReplays(const TempFolder& folder, const std::vector<int>& levels) {
    const fs::path assets = folder.Path() / "assets";
    fs::create_directories(assets / "replays" / "juego1");
    fs::copy(kAssets / "data", assets / "data", fs::copy_options::recursive);
    for (const char* shared : {"sprites", "sounds"}) fs::create_directory_symlink(kAssets / shared, assets / shared);
    for (int level : levels) fs::copy_file(Replay(level), assets / "replays" / "juego1" / Replay(level).filename());
    return assets;
}

// Every saved record of the first game, as `save show` prints it.
std::string Saves(const TempFolder& dir) {
    std::string all;
    for (const char* file : {"Datos1.json", "ProgresoJuego1.dat", "NivelesJuego1.json"}) {
        if (!fs::exists(dir / "data" / file)) {
            all += std::string(file) + ": none\n";
            continue;
        }
        const ScenarioRun shown = RunPlumazo(dir, {"save", "show", (dir / "data" / file).string()});
        EXPECT_EQ(shown.exitCode, 0) << file << ": " << shown.stderrText;
        all += std::string(file) + ": " + shown.stdoutText + "\n";
    }
    return all;
}

size_t IndexOf(const ScenarioRun& run, const std::string& event) {
    for (size_t i = 0; i < run.events.size(); ++i)
        if (run.events[i]["event"] == event) return i;
    return run.events.size();
}

bool After(const ScenarioRun& run, size_t from, const std::string& event) {
    for (size_t i = from; i < run.events.size(); ++i)
        if (run.events[i]["event"] == event) return true;
    return false;
}

const nlohmann::json* Objeto(const nlohmann::json& snapshot, const std::string& nombre) {
    for (const nlohmann::json& o : snapshot["objects"])
        if (o["name"] == nombre) return &o;
    return nullptr;
}

// The player has won level 1 once, so there are coins, a best score and an unlock that a shown
// win could change; it shows the recording's own win and leaves every record as it was.
TEST(DemostracionScenarioTest, TheShownWinIsTheRecordingsAndChangesNoSavedRecord) {
    TempFolder dir;
    const ScenarioRun won = RunPlumazo(dir, {"--scene", "Juego", "--variant", "0", "--level", "1", "--seed",
                                             std::to_string(Header(1)["seed"].get<long long>()), "--script",
                                             Replay(1).string()});
    ASSERT_EQ(won.exitCode, 0) << won.stderrText;
    ASSERT_TRUE(won.Has("result"));
    ASSERT_TRUE(won.Has("save"));
    const std::string before = Saves(dir);

    const fs::path script = WriteScript(dir, {
        R"({"until": "slingshot_ready", "timeout": 8})",
        R"({"key": "Escape"})",
        R"({"snapshot": true})",
        R"({"click": "BotonDemostracion"})",
        R"({"until": "demo_done", "timeout": 60})",
        R"({"wait": 1})",
        R"({"press": [640, 400]})",
        R"({"release": [640, 400]})",
        R"({"until": "slingshot_ready", "timeout": 10})",
    });
    const ScenarioRun run =
        RunPlumazo(dir, {"--scene", "Juego", "--variant", "0", "--level", "1", "--seed", "5", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto fotos = run.Named("snapshot");
    ASSERT_EQ(fotos.size(), 1u);
    const nlohmann::json* boton = Objeto(fotos[0], "BotonDemostracion");
    ASSERT_TRUE(boton);
    EXPECT_TRUE((*boton)["active"].get<bool>());

    ASSERT_EQ(run.Named("demo_start").size(), 1u);
    EXPECT_EQ(run.Named("demo_start")[0]["seed"], Header(1)["seed"]);
    ASSERT_EQ(run.Named("result").size(), 1u);
    const nlohmann::json result = run.Named("result")[0];
    EXPECT_EQ(result["demo"], true);
    EXPECT_EQ(result["stars"], Header(1)["stars"]);
    EXPECT_EQ(result["score"], Header(1)["score"]);  // the recording's win, to the point
    ASSERT_EQ(run.Named("demo_done").size(), 1u);
    EXPECT_EQ(run.Named("demo_done")[0]["won"], true);
    ASSERT_EQ(run.Named("demo_end").size(), 1u);
    EXPECT_EQ(run.Named("demo_end")[0]["reason"], "finished");
    EXPECT_FALSE(run.Has("save")) << "a showing wrote a save";
    EXPECT_FALSE(run.Has("coins"));
    EXPECT_FALSE(run.Has("battle_pass")) << "a showing earned battle-pass experience";
    // The player gets the level back, built again from its start.
    EXPECT_TRUE(After(run, IndexOf(run, "demo_end"), "level_built"));

    EXPECT_EQ(Saves(dir), before);
}

// A tap or a key during the showing stops it at once; the level restarts and the player's own
// pull launches.
TEST(DemostracionScenarioTest, ATapOrAKeyStopsTheShowingAndGivesTheLevelBack) {
    const struct {
        const char* name;
        std::vector<std::string> steps;
    } cases[] = {
        {"tap", {R"({"press": [640, 400]})", R"({"release": [640, 400]})"}},
        {"Escape", {R"({"key": "Escape"})"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        std::vector<std::string> lines = {
            R"({"until": "slingshot_ready", "timeout": 8})",
            R"({"key": "Escape"})",
            R"({"click": "BotonDemostracion"})",
            R"({"until": "demo_start", "timeout": 3})",
            R"({"until": "launch", "timeout": 8})",
            R"({"wait": 0.5})",
        };
        lines.insert(lines.end(), c.steps.begin(), c.steps.end());
        lines.push_back(R"({"until": "slingshot_ready", "timeout": 10})");
        lines.push_back(FirstLine(1, "wait"));
        lines.push_back(FirstLine(1, "drag"));
        lines.push_back(R"({"until": "launch", "timeout": 5})");
        const ScenarioRun run = RunPlumazo(dir, {"--scene", "Juego", "--variant", "0", "--level", "1", "--script",
                                                 WriteScript(dir, lines).string()});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        ASSERT_EQ(run.Named("demo_end").size(), 1u);
        EXPECT_EQ(run.Named("demo_end")[0]["reason"], "stopped");
        EXPECT_FALSE(run.Has("demo_done"));
        EXPECT_FALSE(run.Has("result"));
        const size_t end = IndexOf(run, "demo_end");
        EXPECT_FALSE(After(run, IndexOf(run, "demo_start"), "pause")) << "the stopping key reached the game";
        EXPECT_TRUE(After(run, end, "level_built"));
        EXPECT_TRUE(After(run, end, "launch")) << "the player's pull did not launch";
    }
}

// A showing starts the level exactly as the recording's run did: its random stream, its fixed
// step's phase and its shakes' seeds (this replay's second pull lands where a shaking camera
// puts it), so it logs what a fresh run of the replay logs, to the last event of the result.
TEST(DemostracionScenarioTest, AShowingLogsWhatAFreshRunOfTheReplayLogs) {
    TempFolder dir;
    const fs::path replay = kAssets / "replays" / "juego2" / "level_038.jsonl";
    const ScenarioRun fresh = RunPlumazo(dir, {"--scene", "Juego", "--variant", "1", "--level", "38", "--seed",
                                               "24301", "--script", replay.string()});
    ASSERT_EQ(fresh.exitCode, 0) << fresh.stderrText;
    fs::remove_all(dir / "data");
    const ScenarioRun shown = RunPlumazo(dir, {"levels", "watch", "--variant", "1", "--level", "38", "--headless",
                                               "--data-dir", (dir / "data").string(), "--events",
                                               (dir / "shown.jsonl").string()});
    ASSERT_EQ(shown.exitCode, 0) << shown.stderrText;
    std::vector<nlohmann::json> events;
    std::ifstream in(dir / "shown.jsonl");
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    // From the level's load to the result, without what only a showing logs or leaves out (a
    // showing grants nothing, so the diamond of a level whose sweets the replay all picks up is
    // only in the fresh run).
    auto partida = [](const std::vector<nlohmann::json>& log) {
        std::vector<nlohmann::json> out;
        long long first = -1;
        for (nlohmann::json e : log) {
            const std::string name = e["event"];
            if (name == "scene_loaded" && e["name"] == "Juego") first = e["frame"];
            // A showing also earns no battle-pass experience (the fresh run's `battle_pass`).
            if (first < 0 || name == "demo_start" || name == "save" || name == "save_held" || name == "battle_pass" ||
                name == "diamonds")
                continue;
            if (name == "demo_done") break;
            for (const char* k : {"t", "rt", "best", "demo"}) e.erase(k);
            e["frame"] = e["frame"].get<long long>() - first;
            out.push_back(e);
            if (name == "result") break;
        }
        return out;
    };
    EXPECT_EQ(partida(events), partida(fresh.events));
}

// Where the game ships no recorded win the pause panel offers none, and `levels watch` says so.
TEST(DemostracionScenarioTest, OnlyALevelWithARecordedWinOffersIt) {
    TempFolder dir;
    const fs::path assets = AssetsWithReplays(dir, {1});
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        const ScenarioRun run = RunPlumazo(
            dir, {"--scene", "Juego", "--variant", "0", "--level", std::to_string(level), "--assets", assets.string(),
                  "--script",
                  WriteScript(dir, {R"({"until": "slingshot_ready", "timeout": 8})", R"({"key": "Escape"})",
                                    R"({"snapshot": true})"})
                      .string()});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const auto fotos = run.Named("snapshot");
        ASSERT_EQ(fotos.size(), 1u);
        const nlohmann::json* boton = Objeto(fotos[0], "BotonDemostracion");
        ASSERT_TRUE(boton);
        EXPECT_EQ((*boton)["active"].get<bool>(), level == 1);
    }
    const ScenarioRun none = RunPlumazo(dir, {"levels", "watch", "--level", "0", "--headless", "--assets", assets.string(),
                                              "--data-dir", (dir / "data").string()});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_NE(none.stderrText.find("game 0 level 0 has no recorded win"), std::string::npos) << none.stderrText;
    const ScenarioRun shown = RunPlumazo(dir, {"levels", "watch", "--level", "1", "--headless", "--assets", assets.string(),
                                               "--data-dir", (dir / "data").string()});
    EXPECT_EQ(shown.exitCode, 0) << shown.stderrText;
}

}  // namespace
