#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"

namespace {

// Headless runs draw only the frames that a screenshot looks at. That is safe only while the
// game's state never depends on drawing: the same play with every frame drawn (a screenshot
// after every step) must log the very same events.
TEST(HeadlessDrawing, DrawingEveryFrameChangesNothingTheGameLogs) {
    // A pull from the first level's seat, 2.0 above its slingshot's foot, back and down.
    std::ifstream in(std::string(PLUMAZO_SOURCE_ASSETS) + "/data/juego1/levels/level_000.json");
    const nlohmann::json honda = nlohmann::json::parse(in)["posicionHonda"];
    const float x = honda[0].get<float>(), y = honda[1].get<float>() + 2.0f;
    const nlohmann::json drag = {{"drag", {{"from", {x, y}}, {"to", {x - 2.5f, y - 1.0f}}, {"seconds", 0.4}}},
                                 {"world", true}};
    const std::vector<std::string> play{R"({"until": "slingshot_ready", "timeout": 8})", R"({"wait": 0.4})",
                                        drag.dump(), R"({"wait": 3})"};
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
