#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "support/Scenario.h"

namespace {

// The log is wanted exactly while someone reads it, and skipping the unwanted events loses
// none of those that are read: a listener and a file see every event logged while they are on.
TEST(EventLogTest, EventsReachTheirReadersAndAreSkippedWithoutAny) {
    TempFolder folder;
    engine::Engine engine;
    engine::EventLog& log = engine.GetEvents();
    EXPECT_FALSE(engine::EventsWanted());

    std::vector<std::string> heard;
    const int id = log.AddListener([&](std::string_view event, const nlohmann::json& line) {
        heard.push_back(std::string(event) + (line.contains("n") ? line["n"].dump() : ""));
    });
    EXPECT_TRUE(engine::EventsWanted());
    engine::LogEvent("bare");
    engine::LogEvent("with", {{"n", 3}});
    log.RemoveListener(id);
    EXPECT_FALSE(engine::EventsWanted());
    engine::LogEvent("unheard", {{"n", 4}});
    EXPECT_EQ(heard, (std::vector<std::string>{"bare", "with3"}));

    const std::filesystem::path file = folder / "events.jsonl";
    std::string error;
    ASSERT_TRUE(log.Open(file, error)) << error;
    EXPECT_TRUE(engine::EventsWanted());
    engine::LogEvent("written", {{"n", 5}});
    log.Close();
    EXPECT_FALSE(engine::EventsWanted());
    engine::LogEvent("after");

    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string text; std::getline(in, text);) lines.push_back(nlohmann::json::parse(text));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "written");
    EXPECT_EQ(lines[0]["n"], 5);
    EXPECT_TRUE(lines[0].contains("frame"));
}

// A field of outside text that is not UTF-8 (a damaged save's message quotes its bytes) is
// written with U+FFFD for each bad sequence; the write neither throws nor drops the event.
TEST(EventLogTest, TextThatIsNotUtf8IsRepairedNotThrown) {
    TempFolder folder;
    engine::Engine engine;
    engine::EventLog& log = engine.GetEvents();
    std::vector<std::string> heard;
    log.AddListener([&](std::string_view, const nlohmann::json& line) { heard.push_back(line["reason"]); });
    const std::filesystem::path file = folder / "events.jsonl";
    std::string error;
    ASSERT_TRUE(log.Open(file, error)) << error;
    for (const std::string& bad : {std::string("at \xff\xfe end"), std::string("cut \xc3"), std::string("\xed\xa0\x80")})
        EXPECT_NO_THROW(engine::LogEvent("save_damaged", {{"reason", bad}, {"nested", {{"list", {bad}}}}}));
    log.Close();

    std::ifstream in(file);
    std::vector<std::string> reasons;
    for (std::string text; std::getline(in, text);) reasons.push_back(nlohmann::json::parse(text)["reason"]);
    const std::vector<std::string> expected{"at \xEF\xBF\xBD\xEF\xBF\xBD end", "cut \xEF\xBF\xBD",
                                            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"};
    EXPECT_EQ(reasons.size(), 3u);
    EXPECT_EQ(heard, reasons) << "listeners get the repaired line too";
    EXPECT_EQ(reasons[0], expected[0]);
    EXPECT_EQ(reasons[1], expected[1]);
}

}  // namespace
