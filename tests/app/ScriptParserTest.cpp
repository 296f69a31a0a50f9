/*
 * Checks how ScriptParser::Parse turns a script, one JSON object per line, into a list of steps,
 * and what it says when a line is wrong. The first test reads a long sound script and looks at the
 * kind, values and line number of its steps. The parameterised test puts a faulty line after a
 * good one and compares the complete error text, so changing the wording or the limits in the
 * parser means changing the table here as well.
 */
#include <gtest/gtest.h>

#include "app/ScriptParser.h"

namespace {

using K = ScriptStep::Kind;

TEST(ScriptParserTest, ReadsEveryStep) {
    const char* script = R"(# a comment
{"wait": 1.5}
{"until": "launch", "timeout": 3}
{"press": [10, 20]}
{"move": [1, 2], "world": true}
{"release": [3, 4]}
{"drag": {"from": [0, 0], "to": [5, 6], "seconds": 0.5}, "world": true}

{"pinch": {"center": [640, 360], "from": 100, "to": 300, "seconds": 1}}
{"click": "Canvas/Pause"}
{"key": "Escape"}
{"screenshot": "out.png"}
{"snapshot": true}
{"random": 90, "seed": 7}
{"quit": true}
)";
    auto steps = ScriptParser::Parse(script);
    ASSERT_TRUE(steps) << steps.error();
    const std::vector<K> kinds = {K::Wait, K::Until,  K::Press, K::Move,       K::Release,  K::Drag, K::Pinch,
                                  K::Click, K::Key,   K::Screenshot, K::Snapshot, K::Random, K::Quit};
    // Stops here on a wrong count, since the loop below indexes both lists with the same i.
    ASSERT_EQ(steps->size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ((*steps)[i].kind, kinds[i]) << i;
    const auto& s = *steps;
    EXPECT_FLOAT_EQ(s[0].seconds, 1.5f);
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[1].text, "launch");
    // The seconds field is shared: it holds the timeout of an "until" step and the running time of
    // a "random" step as well as the length of a wait.
    EXPECT_FLOAT_EQ(s[1].seconds, 3);
    EXPECT_EQ(s[2].from, (engine::Vector2{10, 20}));
    EXPECT_TRUE(s[3].world);
    // Without "world" in the line, the flag is false.
    EXPECT_FALSE(s[4].world);
    EXPECT_EQ(s[5].to, (engine::Vector2{5, 6}));
    EXPECT_TRUE(s[5].world);
    EXPECT_FLOAT_EQ(s[6].distanceFrom, 100);
    EXPECT_FLOAT_EQ(s[6].distanceTo, 300);
    EXPECT_EQ(s[6].line, 9);
    EXPECT_EQ(s[7].text, "Canvas/Pause");
    EXPECT_FLOAT_EQ(s[11].seconds, 90);
    EXPECT_EQ(s[11].seed, 7u);
}

struct BadLine {
    const char* line;
    const char* message;
};

class ScriptParserBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserBadLineTest, NamesTheLineAndTheFault) {
    const std::string script = std::string("{\"wait\": 1}\n") + GetParam().line + "\n";
    auto steps = ScriptParser::Parse(script, "s.jsonl");
    ASSERT_FALSE(steps);
    // Full equality, not a search: extra text or a second fault in the message fails the test.
    EXPECT_EQ(steps.error(), std::string("s.jsonl: line 2: ") + GetParam().message);
}

// The same key can have different rules by step: "from" is a point in a drag but a distance in a
// pinch, where -5 is refused. Numbers are tried on both sides of their range, such as -1 and 1e30
// for a wait that must lie from 0 to 86400.
INSTANTIATE_TEST_SUITE_P(
    Faults, ScriptParserBadLineTest,
    ::testing::Values(
        BadLine{"{\"wait\": ", "not valid JSON"},
        BadLine{"[1, 2]", "expected a JSON object such as {\"wait\": 1}"},
        BadLine{"{\"jump\": 1}", "unknown step; expected one of wait, until, press, move, release, drag, pinch, "
                                 "click, key, hide, screenshot, snapshot, random, quit"},
        BadLine{"{\"wait\": -1}", "\"wait\" must be a number of seconds from 0 to 86400"},
        BadLine{"{\"wait\": \"soon\"}", "\"wait\" must be a number of seconds from 0 to 86400"},
        // Beyond a day the frame count overflowed: the step ran no frame or for ever.
        BadLine{"{\"wait\": 1e30}", "\"wait\" must be a number of seconds from 0 to 86400"},
        BadLine{"{\"drag\": {\"from\": [0, 0], \"to\": [1, 1], \"seconds\": 1e12}}",
                "\"seconds\" must be a number of seconds from 0 to 86400"},
        BadLine{"{\"drag\": {\"from\": [0, 1e300], \"to\": [1, 1], \"seconds\": 1}}",
                "\"from\" must be [x, y], numbers from -1000000 to 1000000"},
        BadLine{"{\"random\": 60, \"seed\": -1}", "\"seed\" must be a whole number, 0 or more"},
        BadLine{"{\"random\": 1e9}", "\"random\" must be a number of seconds from 0 to 86400"},
        BadLine{"{\"until\": \"launch\"}", "\"until\" needs \"timeout\""},
        BadLine{"{\"until\": \"\", \"timeout\": 1}", "\"until\" must be a non-empty string"},
        BadLine{"{\"press\": [1]}", "press must be [x, y], numbers from -1000000 to 1000000"},
        BadLine{"{\"move\": [1, \"a\"]}", "move must be [x, y], numbers from -1000000 to 1000000"},
        BadLine{"{\"release\": [1, 2], \"world\": 1}", "\"world\" must be true or false"},
        BadLine{"{\"drag\": [0, 0]}", "\"drag\" must be {\"from\": [x, y], \"to\": [x, y], \"seconds\": S}"},
        BadLine{"{\"drag\": {\"from\": [0, 0], \"seconds\": 1}}", "\"drag\" needs \"to\""},
        BadLine{"{\"pinch\": {\"center\": [0, 0], \"from\": -5, \"to\": 1, \"seconds\": 1}}",
                "\"from\" must be a distance in pixels from 0 to 1000000"},
        BadLine{"{\"click\": 3}", "\"click\" must be a non-empty string"},
        BadLine{"{\"key\": \"\"}", "\"key\" must be a non-empty string"},
        BadLine{"{\"screenshot\": true}", "\"screenshot\" must be a non-empty string"},
        BadLine{"{\"snapshot\": false}", "\"snapshot\" must be true"},
        BadLine{"{\"quit\": 1}", "\"quit\" must be true"}));

}  // namespace
