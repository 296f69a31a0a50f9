#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"
#include "tools/ReplayCheck.h"
#include "tools/ReplayScript.h"

namespace {

namespace fs = std::filesystem;

// The real game's assets with the first two levels of the first game replaced by the fixture
// levels: 0 is one enemy on a wooden square, 1 an enemy shut in unbreakable stone that only the
// pig-bird's blast reaches.
fs::path FixtureAssets(const TempFolder& folder) {
    const fs::path source = PLUMAZO_SOURCE_ASSETS;
    const fs::path assets = folder.Path() / "assets";
    fs::create_directories(assets);
    fs::copy(source / "data", assets / "data", fs::copy_options::recursive);
    for (const char* shared : {"sprites", "sounds"}) fs::create_directory_symlink(source / shared, assets / shared);
    const fs::path levels = assets / "data" / "juego1" / "levels";
    // The copy above has already put shipped levels under these names, and without the overwrite
    // option copying onto an existing file throws.
    fs::copy_file(FixturePath("solver/level_plain.json"), levels / "level_000.json", fs::copy_options::overwrite_existing);
    fs::copy_file(FixturePath("solver/level_ability.json"), levels / "level_001.json", fs::copy_options::overwrite_existing);
    return assets;
}

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A flat full pull that knocks the fixture's only enemy off its square.
const std::vector<Shot> kPlainWin{Shot{-10.0f, 3.0f, -1.0f}};
// The pull centre of the fixtures: 2.0 above their slingshot's foot.
engine::Vector2 Centre() {
    // Reads the slingshot's foot from the plain fixture alone, yet replays of both fixture levels
    // are written with this centre, so the two must keep their slingshots in the same place.
    std::ifstream in(FixturePath("solver/level_plain.json"));
    const nlohmann::json honda = nlohmann::json::parse(in)["posicionHonda"];
    return {honda[0].get<float>(), honda[1].get<float>() + 2.0f};
}

// Writes a replay whose header claims the given stars and a score of 52000 whether or not the
// shots earn them, which lets a test make a replay that fails its claim. The stream is a
// temporary, so the file is complete when the function returns.
void WriteReplay(const fs::path& replays, int level, int stars, const std::vector<Shot>& shots) {
    fs::create_directories(replays / "juego1");
    std::ofstream(replays / "juego1" / ReplayScript::FileName(level))
        << ReplayScript::Text({0, level, stars, 52000, static_cast<int>(shots.size()), 0x5EED}, Centre(), shots);
}

// One fixture level, and whether its win must use the character's ability.
struct SolveCase {
    const char* name;
    int level;
    bool needsTap;
};

class SolveFixture : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolveFixture, FindsAThreeStarWinWithinASmallBudget) {
    const SolveCase c = GetParam();
    TempFolder folder;
    const fs::path assets = FixtureAssets(folder);
    const fs::path replays = folder.Path() / "replays";
    const ScenarioRun run = RunPlumazo(folder, {"levels", "solve", "--variant", "0", "--level", std::to_string(c.level),
                                                "--jobs", "3", "--budget", "90", "--assets", assets.string(),
                                                "--replays", replays.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stdoutText << run.stderrText;
    // The summary line has to agree with the exit code, and the replay file below is the proof of
    // what was found.
    EXPECT_NE(run.stdoutText.find("1 level(s), 0 without a three-star win"), std::string::npos) << run.stdoutText;
    const fs::path file = replays / "juego1" / ReplayScript::FileName(c.level);
    auto header = ReplayScript::ReadHeader(file);
    ASSERT_TRUE(header) << header.error();
    EXPECT_EQ(header->stars, 3);
    EXPECT_EQ(header->level, c.level);
    // A press step is written only for a shot that taps, so this works both ways: the plain level
    // must be won without a tap, and the walled-in one must have one.
    EXPECT_EQ(Read(file).find("\"press\"") != std::string::npos, c.needsTap) << Read(file);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SolveFixture,
                         ::testing::Values(SolveCase{"Plain", 0, false}, SolveCase{"NeedsTheBlast", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelReplay, AReplayWinsTwiceWithTheSameEventLog) {
    TempFolder folder;
    const fs::path assets = FixtureAssets(folder);
    WriteReplay(folder.Path() / "replays", 0, 3, kPlainWin);
    const std::string script = (folder.Path() / "replays" / "juego1" / ReplayScript::FileName(0)).string();
    std::vector<std::vector<nlohmann::json>> logs;
    for (int i = 0; i < 2; ++i) {
        // Whatever the first run stored is removed, so that both start from the same state.
        // Anything carried over, such as a best score, could appear in the events and make the
        // logs differ.
        fs::remove_all(folder / "data");
        // The seed 24301 is 0x5EED in decimal, the one the helper writes in the replay's header;
        // the game takes it from the command line here.
        const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--seed",
                                                    "24301", "--assets", assets.string(), "--script", script});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        ASSERT_EQ(run.Named("result").size(), 1u);
        EXPECT_EQ(run.Named("result")[0]["stars"], 3);
        logs.push_back(run.events);
    }
    // Compares every event with all its fields, so a run that wins by a slightly different course
    // still fails.
    EXPECT_EQ(logs[0], logs[1]);
}

TEST(LevelReplay, AReplayThatNoLongerWinsIsNamedAndExitsOne) {
    TempFolder folder;
    const fs::path assets = FixtureAssets(folder);
    const fs::path replays = folder.Path() / "replays";
    // Both replays claim three stars, but only the second falls short, so the report has to tell
    // them apart.
    WriteReplay(replays, 0, 3, kPlainWin);
    // Straight up and short: the character falls back behind the slingshot.
    WriteReplay(replays, 1, 3, {Shot{88.0f, 1.7f, -1.0f}});
    const ScenarioRun run =
        RunPlumazo(folder, {"levels", "replay", "--variant", "0", "--jobs", "2", "--assets", assets.string(),
                            "--replays", replays.string()});
    EXPECT_EQ(run.exitCode, 1) << run.stdoutText << run.stderrText;
    EXPECT_NE(run.stdoutText.find("game 0 level 1 (level_001.jsonl): no longer wins"), std::string::npos)
        << run.stdoutText;
    // The trailing space matters: the text must not name level 0, the replay that still wins.
    EXPECT_EQ(run.stdoutText.find("level 0 "), std::string::npos) << run.stdoutText;
    EXPECT_NE(run.stdoutText.find("1 of 2 replay(s)"), std::string::npos) << run.stdoutText;
}

// Two shipped replays (the golden one, and one whose second pull lands where a shaking camera
// put it) played fresh and after a restart: the whole logs from the level's load on are the same.
TEST(LevelReplay, AfterARestartAReplayPlaysExactlyAsOnAFreshStart) {
    TempFolder folder;
    const fs::path replays = folder.Path() / "replays";
    for (const char* game : {"juego1", "juego2"}) {
        fs::create_directories(replays / game);
        fs::copy_file(fs::path(PLUMAZO_SOURCE_ASSETS) / "replays" / game / "level_038.jsonl",
                      replays / game / "level_038.jsonl");
    }
    const ScenarioRun run = RunPlumazo(folder, {"levels", "replay", "--after-restart", "--compare-fresh", "--jobs",
                                                "2", "--replays", replays.string()});
    EXPECT_EQ(run.exitCode, 0) << run.stdoutText << run.stderrText;
    EXPECT_NE(run.stdoutText.find("2 replay(s): every one still wins"), std::string::npos) << run.stdoutText;
}

// The run restarts where the replay's own input would go on: after the first pull's tap and
// settling, before the next pull or the wait for the next character.
TEST(LevelReplay, TheRestartComesAfterTheFirstShotAndItsTap) {
    const struct {
        const char* name;
        std::string replay;
        std::string before;  // the run's lines before the Escape
    } cases[] = {
        {"plain",
         "# header\n{\"until\":\"slingshot_ready\",\"timeout\":8.0}\n{\"wait\":0.4}\n"
         "{\"drag\":{}}\n{\"until\":\"slingshot_ready\",\"timeout\":8.0}\n{\"drag\":{}}\n",
         "{\"until\":\"slingshot_ready\",\"timeout\":8.0}\n{\"wait\":0.4}\n{\"drag\":{}}\n{\"wait\":1.0}\n"},
        {"tapped",
         "{\"until\":\"slingshot_ready\",\"timeout\":8.0}\n{\"drag\":{}}\n{\"wait\":0.9}\n{\"press\":[1,2]}\n"
         "{\"release\":[1,2]}\n{\"wait\":3.6}\n{\"drag\":{}}\n",
         "{\"until\":\"slingshot_ready\",\"timeout\":8.0}\n{\"drag\":{}}\n{\"wait\":0.9}\n{\"press\":[1,2]}\n"
         "{\"release\":[1,2]}\n{\"wait\":3.6}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = ReplayCheck::AfterRestartScript(c.replay);
        const std::string restart = "{\"key\":\"Escape\"}\n{\"click\":\"BotonReiniciarPausa\"}\n";
        std::string whole = c.replay;
        if (whole.rfind("#", 0) == 0) whole = whole.substr(whole.find('\n') + 1);
        EXPECT_EQ(script, c.before + restart + whole);
    }
}

}  // namespace

namespace {

// Where a long tool cannot write is said at once, before a single game runs: a sheet of every
// level or a night of solving is not lost to a mistyped folder at its end (the solve's budget
// of ten minutes a level would run out the test's time if it were searched first).
TEST(LevelTools, AnOutputThatCannotBeWrittenIsRefusedBeforeTheWork) {
    TempFolder folder;
    const fs::path file = folder / "a-file";
    std::ofstream(file) << "not a folder";
    const fs::path below = file / "sub";
    const std::vector<std::vector<std::string>> casos = {
        {"levels", "sheet", (below / "sheet.png").string()},
        {"levels", "sheet", folder.Path().string()},
        {"levels", "generate", "--variant", "0", "--seed", "1", "--out", below.string()},
        {"levels", "solve", "--level", "0", "--budget", "600", "--replays", below.string()},
    };
    for (const auto& args : casos) {
        SCOPED_TRACE(args[1]);
        const ScenarioRun run = RunPlumazo(folder, args);
        EXPECT_EQ(run.exitCode, 2) << run.stderrText;
        const std::string named = args[1] == "sheet" ? fs::path(args[2]).string() : below.string();
        EXPECT_NE(run.stderrText.find(named), std::string::npos) << run.stderrText;
    }
}

}  // namespace

namespace {

// What a run logs, without its clock times and data folder.
std::vector<nlohmann::json> Comparable(std::vector<nlohmann::json> events) {
    for (nlohmann::json& e : events)
        for (const char* key : {"t", "rt", "data_dir"}) e.erase(key);
    return events;
}

std::vector<nlohmann::json> ReadEvents(const fs::path& file) {
    std::vector<nlohmann::json> events;
    std::istringstream lines(Read(file));
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

// The tools play their runs on one shared start, each forked from it: a run played so logs
// exactly what it logs started alone, whatever ran beside it, and a run the start cannot play
// fails alone with its own exit code.
TEST(LevelTools, ARunOnASharedStartPlaysAsOneStartedAlone) {
    TempFolder folder;
    const fs::path script = fs::path(PLUMAZO_SOURCE_ASSETS) / "replays" / "juego1" / ReplayScript::FileName(0);
    const ScenarioRun alone = RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--seed",
                                                  "24301", "--script", script.string()});
    ASSERT_EQ(alone.exitCode, 0) << alone.stderrText;
    ASSERT_TRUE(alone.Has("result"));

    std::ofstream(folder / "broken.jsonl") << "{\"wait\": \n";
    const struct {
        int level;
        std::string seed, script;
        int code;
    } runs[] = {{0, "24301", script.string(), 0},
                {1, "24301", (folder / "broken.jsonl").string(), 2},
                {0, "7", script.string(), 2},
                {0, "24301", script.string(), 0}};
    {
        std::ofstream list(folder / "runs.jsonl");
        for (size_t i = 0; i < std::size(runs); ++i)
            list << nlohmann::json{{"variant", 0},
                                   {"level", runs[i].level},
                                   {"seed", std::stoull(runs[i].seed)},
                                   {"script", runs[i].script},
                                   {"events", (folder / ("run" + std::to_string(i) + ".jsonl")).string()},
                                   {"data_dir", (folder / ("data" + std::to_string(i))).string()}}
                        .dump()
                 << "\n";
    }
    const ScenarioRun served = RunPlumazo(folder, {"--scene", "Juego", "--seed", "24301", "--runs",
                                                   (folder / "runs.jsonl").string(), "--jobs", "3"});
    ASSERT_EQ(served.exitCode, 0) << served.stderrText;
    std::map<int, int> codes;
    std::istringstream lines(served.stdoutText);
    for (int index = 0, code = 0; lines >> index >> code;) codes[index] = code;
    ASSERT_EQ(codes.size(), std::size(runs)) << served.stdoutText;
    for (size_t i = 0; i < std::size(runs); ++i) EXPECT_EQ(codes[static_cast<int>(i)], runs[i].code) << "run " << i;
    EXPECT_EQ(Comparable(ReadEvents(folder / "run0.jsonl")), Comparable(alone.events));
    EXPECT_EQ(Comparable(ReadEvents(folder / "run3.jsonl")), Comparable(alone.events));
}

}  // namespace
