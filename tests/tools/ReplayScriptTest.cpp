/*
 * Covers the text format of replays and the reading of a finished run. Shots and a header are
 * written as one commented first line followed by script steps; the header is read back with
 * errors returned as values, and the steps are parsed as the script runner would see them. The
 * outcome tests go the other way, from an event log to stars, score and counts.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"
#include "tools/ReplayScript.h"
#include "tools/RunOutcome.h"

namespace {

TEST(ReplayScript, TheHeaderReadsBackWhatWasWritten) {
    TempFolder folder;
    // Every field has a different value, so two fields swapped in writing or reading cannot go
    // unnoticed.
    const ReplayHeader h{1, 17, 3, 51234, 2, 99};
    const auto file = folder / "level_017.jsonl";
    std::ofstream(file) << ReplayScript::Text(h, {-7, -0.3f}, {Shot{20, 3, -1}, Shot{35, 2.3f, 0.7f}});
    auto read = ReplayScript::ReadHeader(file);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->variant, 1);
    EXPECT_EQ(read->level, 17);
    EXPECT_EQ(read->stars, 3);
    EXPECT_EQ(read->score, 51234);
    EXPECT_EQ(read->launches, 2);
    EXPECT_EQ(read->seed, 99u);
}

TEST(ReplayScript, EveryLineAfterTheHeaderIsAStepOfTheRunner) {
    // Both angles are below 90 degrees, so both shots fly right and each pull must end to the left
    // of the centre.
    const auto lines = ReplayScript::Lines({-7, -0.3f}, {Shot{0, 3, -1}, Shot{45, 2, 0.5f}});
    int drags = 0, presses = 0;
    for (const std::string& line : lines) {
        const auto step = nlohmann::json::parse(line);
        if (step.contains("drag")) {
            ++drags;
            // The pull starts on the centre and points away from the flight.
            EXPECT_FLOAT_EQ(step["drag"]["from"][0].get<float>(), -7.0f);
            EXPECT_LT(step["drag"]["to"][0].get<float>(), -7.0f);
        }
        presses += step.contains("press") ? 1 : 0;
    }
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(presses, 1);  // only the second shot taps
    // The script must end by waiting for the result, or it would run out while the last shot is
    // still in play.
    EXPECT_EQ(nlohmann::json::parse(lines.back())["until"], "result");
}

TEST(ReplayScript, ABrokenHeaderNamesTheFileAndTheFault) {
    struct Case {
        const char* name;
        const char* first;
        const char* expect;
    };
    // Each case gets one step further: no header at all, a header with bad JSON, a missing key,
    // and a value out of range. The message has to tell them apart.
    const Case cases[] = {
        {"NoHeader", R"({"wait": 1})", "line 1: expected"},
        {"NotJson", "# plumazo replay {oops", "line 1:"},
        {"NoStars", R"(# plumazo replay {"variant":0,"level":0,"score":1,"launches":1,"seed":1})", "stars"},
        {"StarsOutOfRange", R"(# plumazo replay {"variant":0,"level":0,"stars":4,"score":1,"launches":1,"seed":1})",
         "stars: expected 1 to 3"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const auto file = folder / (std::string(c.name) + ".jsonl");
        std::ofstream(file) << c.first << "\n";
        auto read = ReplayScript::ReadHeader(file);
        ASSERT_FALSE(read) << c.name;
        EXPECT_NE(read.error().find(file.string()), std::string::npos) << c.name << ": " << read.error();
        EXPECT_NE(read.error().find(c.expect), std::string::npos) << c.name << ": " << read.error();
    }
    // A file that does not exist is an error value too, not an exception.
    EXPECT_FALSE(ReplayScript::ReadHeader(folder / "missing.jsonl"));
}

TEST(RunOutcome, StarsFollowTheScoreAtTheExactThresholds) {
    // Both thresholds are inclusive: 39999 gives one star and 40000 two, 49999 two and 50000
    // three. A score of 0 still gives one, so stars alone do not tell a win from a loss.
    const std::pair<int, int> cases[] = {{0, 1}, {39999, 1}, {40000, 2}, {49999, 2}, {50000, 3}, {52100, 3}};
    for (auto [score, stars] : cases) EXPECT_EQ(RunOutcome::StarsFor(score), stars) << score;
}

TEST(RunOutcome, TheResultEventIsTheGamesOwnWord) {
    TempFolder folder;
    const auto log = folder / "events.jsonl";
    // The line break is a separate ordinary literal because inside a raw string it would stay a
    // backslash and an n. The torn line stands for a half-written log and must be skipped without
    // losing the events after it.
    std::ofstream(log) << R"({"event":"score","value":0})" "\n"
                       << R"({"event":"launch","count":0})" "\n"
                       << R"({"event":"enemy_defeated","index":0,"points":52000,"left":0})" "\n"
                       << R"({"event":"score","value":52000})" "\n"
                       << "torn line\n"
                       << R"({"event":"win_ready"})" "\n"
                       << R"({"event":"result","nivel":0,"score":52000,"stars":3,"best":52000})" "\n";
    const RunOutcome o = RunOutcome::Read(log, 0);
    EXPECT_TRUE(o.won);
    EXPECT_TRUE(o.result);
    EXPECT_EQ(o.stars, 3);
    EXPECT_EQ(o.score, 52000);
    // The launch event carries a count of 0, yet one launch was made, so the field cannot be taken
    // as the total.
    EXPECT_EQ(o.launches, 1);
    EXPECT_EQ(o.defeated, 1);
    // A missing log reads as a run that was not won, with a score of 0.
    const RunOutcome none = RunOutcome::Read(folder / "missing.jsonl", -1);
    EXPECT_FALSE(none.won);
    EXPECT_EQ(none.score, 0);
}

}  // namespace
