#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"

namespace {

// Headless runs draw only the frames that a screenshot looks at. That is safe only while the
// game's state never depends on drawing: the same play with every frame drawn (a screenshot
// after every step) must log the very same events.
TEST(HeadlessDrawing, DrawingEveryFrameChangesNothingTheGameLogs) {
    const std::vector<std::string> play{
        R"({"until": "slingshot_ready", "timeout": 8})", R"({"wait": 0.4})",
        R"({"drag": {"from": [-7, -0.3], "to": [-9.5, -1.3], "seconds": 0.4}, "world": true})", R"({"wait": 3})"};
    TempFolder folder;
    std::vector<std::string> drawn;
    for (size_t i = 0; i < play.size(); ++i) {
        drawn.push_back(play[i]);
        drawn.push_back(nlohmann::json{{"screenshot", (folder / ("f" + std::to_string(i) + ".png")).string()}}.dump());
    }
    std::vector<std::vector<nlohmann::json>> logs;
    for (const auto& script : {WriteScript(folder, play, "plain.jsonl"), WriteScript(folder, drawn, "drawn.jsonl")}) {
        std::filesystem::remove_all(folder / "data");
        const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--script",
                                                    script.string()});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        ASSERT_TRUE(run.Has("launch"));
        std::vector<nlohmann::json> events;
        for (const auto& e : run.events)
            if (e.value("event", "") != "screenshot") events.push_back(e);
        logs.push_back(std::move(events));
    }
    EXPECT_EQ(logs[0], logs[1]);
}

}  // namespace
