/*
 * Checks values that change over a cycle: curves made of keys, colour gradients, and MinMaxCurve,
 * which can be a constant, a random range or a scaled curve. The curve tests evaluate at times
 * before, between and after the keys. The loading tests parse a small JSON text, read it through
 * an AssetReader that collects errors in a vector, and then check both the errors and the value
 * left behind.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Random.h"
#include "platform/render/Curve.h"
#include "platform/render/Gradient.h"
#include "platform/render/MinMaxCurve.h"

namespace {

using engine::Curve;

// A time and the value the curve should have there.
struct CurveCase {
    float t;
    float expected;
};

class ThreeKeyCurveTest : public testing::TestWithParam<CurveCase> {};

// 0 at 0.2, 10 at 0.6, 4 at 1: flat before the first key, straight lines between keys.
TEST_P(ThreeKeyCurveTest, EvaluatesBetweenKeys) {
    const Curve c = Curve::StartingAt(0.2f, 0.0f).Add(0.6f, 10.0f).Add(1.0f, 4.0f);
    EXPECT_NEAR(c.Evaluate(GetParam().t), GetParam().expected, 1e-5f);
}

// 0.4 is halfway from 0.2 to 0.6 and gives 5; 0.8 is halfway from 10 down to 4 and gives 7. Times
// outside the keys take the nearest end's value.
INSTANTIATE_TEST_SUITE_P(Times, ThreeKeyCurveTest,
                         testing::Values(CurveCase{-1.0f, 0.0f}, CurveCase{0.0f, 0.0f}, CurveCase{0.2f, 0.0f},
                                         CurveCase{0.4f, 5.0f}, CurveCase{0.6f, 10.0f}, CurveCase{0.8f, 7.0f},
                                         CurveCase{1.0f, 4.0f}, CurveCase{2.0f, 4.0f}));

TEST(CurveTest, KeysBeyondTheCapacityAreIgnored) {
    Curve c = Curve::Constant(0.0f);
    // The constant already holds one key, so the key added at step i has value i and the last one
    // that fits has value kMaxKeys - 1. The curve stays flat after it, which is what the
    // evaluation at 1 reads.
    for (int i = 1; i < 20; ++i) c.Add(static_cast<float>(i) / 20.0f, static_cast<float>(i));
    EXPECT_EQ(c.KeyCount(), Curve::kMaxKeys);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), static_cast<float>(Curve::kMaxKeys - 1));
}

TEST(GradientTest, BlendsColourAndAlpha) {
    const auto g = engine::Gradient::Between(engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 0));
    const engine::Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    // A gradient without any set-up is plain white, so it leaves a colour it multiplies unchanged.
    EXPECT_EQ(engine::Gradient().Evaluate(0.3f), engine::Color::White());
}

TEST(MinMaxCurveTest, ARangeDrawsInsideItAndACurveFollowsTheCycle) {
    engine::Random random(3);
    const engine::MinMaxCurve range(2.0f, 3.0f);
    for (int i = 0; i < 100; ++i) {
        const float v = range.Evaluate(0.0f, random);
        EXPECT_GE(v, 2.0f);
        EXPECT_LE(v, 3.0f);
    }
    const engine::MinMaxCurve curve(Curve::Linear(0.0f, 1.0f), 4.0f);
    // The line from 0 to 1 gives 0.25 a quarter into the cycle, and the multiplier 4 makes it 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f, random), 1.0f);
}

// One JSON form, with the mode, value and number of errors it should lead to.
struct LoadCase {
    const char* json;
    engine::MinMaxCurve::Mode mode;
    float atHalf;  // value at cycle time 0.5 (the lower end for a range)
    int errors;
};

class MinMaxCurveLoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(MinMaxCurveLoadTest, ReadsEachFormAndNamesTheFieldOfABadOne) {
    engine::AssetDatabase assets;
    std::vector<engine::AssetError> errors;
    const auto json = nlohmann::json::parse(GetParam().json);
    engine::AssetReader reader(json, "leaves.json", "startSize", assets, errors);
    // A recognisable start value: a load that fails must leave this constant 7 in place.
    engine::MinMaxCurve value = 7.0f;
    value.Load(reader);
    // The message looks at errors[0] only when there is one, since the text is built when the
    // count is too low as well.
    ASSERT_EQ(static_cast<int>(errors.size()), GetParam().errors) << (errors.empty() ? "" : errors[0].ToString());
    for (const auto& e : errors) {
        EXPECT_EQ(e.file, "leaves.json");
        EXPECT_NE(e.field.find("startSize"), std::string::npos) << e.ToString();
    }
    EXPECT_EQ(value.mode, GetParam().mode);
    engine::Random random(1);
    // A range has no fixed value at 0.5, so its lower end is compared instead of a random draw.
    const float v =
        value.mode == engine::MinMaxCurve::Mode::RandomBetweenTwoConstants ? value.min : value.Evaluate(0.5f, random);
    EXPECT_NEAR(v, GetParam().atHalf, 1e-5f);
}

using Mode = engine::MinMaxCurve::Mode;
// The valid curve is 1 at half time, times 3 gives 3. An empty key list, key times that go
// backwards and an unknown field each report one error and keep the 7.
INSTANTIATE_TEST_SUITE_P(
    Forms, MinMaxCurveLoadTest,
    testing::Values(LoadCase{R"({"constant": 0.4})", Mode::Constant, 0.4f, 0},
                    LoadCase{R"({"min": 0.2, "max": 0.5})", Mode::RandomBetweenTwoConstants, 0.2f, 0},
                    LoadCase{R"({"curve": [[0, 0], [1, 2]], "multiplier": 3})", Mode::Curve, 3.0f, 0},
                    LoadCase{R"({"curve": []})", Mode::Constant, 7.0f, 1},
                    LoadCase{R"({"curve": [[0.5, 1], [0.2, 2]]})", Mode::Constant, 7.0f, 1},
                    LoadCase{R"({"size": 3})", Mode::Constant, 7.0f, 1}));

}  // namespace
