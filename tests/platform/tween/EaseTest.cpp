/*
 * Holds the easing curves to a table of known values: the shape at five points within a small
 * tolerance, then the two ends exactly. The first two tests walk kCases and print the curve's name
 * on a failure, and the last one compares the number of rows with the enum. A new curve therefore
 * needs a new row here.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/tween/Ease.h"

namespace {

using engine::Ease;

// One row of expectations. The entries of `at` pair by index with the `ts` array in the first
// test, so the two must keep the same order and length; for OutQuad at[1] is 1 - 0.75 * 0.75 =
// 0.4375.
struct EaseCase {
    Ease ease;
    const char* name;
    std::array<float, 5> at;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Worked out in double precision from the standard easing formulas (back 1.70158, in-out back
// 1.70158 * 1.525, elastic period 0.3 and 0.45 in-out, bounce 7.5625 / 2.75).
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::InSine, "InSine", {0.0f, 0.07612047f, 0.2928932f, 0.6173166f, 1.0f}},
    {Ease::OutSine, "OutSine", {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
    {Ease::InOutSine, "InOutSine", {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
    {Ease::InQuad, "InQuad", {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::OutQuad, "OutQuad", {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::InOutQuad, "InOutQuad", {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::InCubic, "InCubic", {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::OutCubic, "OutCubic", {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, "InOutCubic", {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::InQuart, "InQuart", {0.0f, 0.00390625f, 0.0625f, 0.3164062f, 1.0f}},
    {Ease::OutQuart, "OutQuart", {0.0f, 0.6835938f, 0.9375f, 0.9960938f, 1.0f}},
    {Ease::InOutQuart, "InOutQuart", {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {Ease::InQuint, "InQuint", {0.0f, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f}},
    {Ease::OutQuint, "OutQuint", {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
    {Ease::InOutQuint, "InOutQuint", {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InExpo, "InExpo", {0.0f, 0.005524272f, 0.03125f, 0.1767767f, 1.0f}},
    {Ease::OutExpo, "OutExpo", {0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
    {Ease::InOutExpo, "InOutExpo", {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InCirc, "InCirc", {0.0f, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f}},
    {Ease::OutCirc, "OutCirc", {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
    {Ease::InOutCirc, "InOutCirc", {0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
    {Ease::InBack, "InBack", {0.0f, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f}},
    {Ease::OutBack, "OutBack", {0.0f, 0.8174097f, 1.087697f, 1.064137f, 1.0f}},
    {Ease::InOutBack, "InOutBack", {0.0f, -0.09968184f, 0.5f, 1.099682f, 1.0f}},
    {Ease::InElastic, "InElastic", {0.0f, -0.005524272f, -0.015625f, 0.08838835f, 1.0f}},
    {Ease::OutElastic, "OutElastic", {0.0f, 0.9116117f, 1.015625f, 1.005524f, 1.0f}},
    {Ease::InOutElastic, "InOutElastic", {0.0f, 0.01196944f, 0.5f, 0.9880306f, 1.0f}},
    {Ease::InBounce, "InBounce", {0.0f, 0.02734375f, 0.234375f, 0.5273438f, 1.0f}},
    {Ease::OutBounce, "OutBounce", {0.0f, 0.4726562f, 0.765625f, 0.9726562f, 1.0f}},
    {Ease::InOutBounce, "InOutBounce", {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
};

TEST(EaseTest, EveryCurveFollowsItsFormulaAtTheQuarters) {
    const float ts[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const EaseCase& c : kCases) {
        // The tolerance covers float rounding in Evaluate and in the seven-digit table; a float
        // near 1 has steps of about 1e-7, so 2e-6 allows only some tens of them.
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(engine::Evaluate(c.ease, ts[i]), c.at[i], 2e-6f) << c.name << " at " << ts[i];
    }
}

// The comparison is exact because a curve ending on 0.9999999 would leave an animated value just
// short of its target. Clamping applies to the time and not to the result: OutBack still rises to
// 1.087697 at 0.5.
TEST(EaseTest, EndsAreExactAndOutsideValuesAreClamped) {
    for (const EaseCase& c : kCases) {
        EXPECT_EQ(engine::Evaluate(c.ease, 0.0f), 0.0f) << c.name;
        EXPECT_EQ(engine::Evaluate(c.ease, 1.0f), 1.0f) << c.name;
        EXPECT_EQ(engine::Evaluate(c.ease, -0.5f), 0.0f) << c.name;
        EXPECT_EQ(engine::Evaluate(c.ease, 7.0f), 1.0f) << c.name;
    }
}

// The count relies on InOutBounce being the last enumerator and on the values running from 0
// without gaps, so that its number plus one is how many curves there are.
TEST(EaseTest, TheTableCoversEveryCurveAndTheDefaultIsOutQuad) {
    EXPECT_EQ(std::size(kCases), static_cast<std::size_t>(Ease::InOutBounce) + 1);
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

}  // namespace
