/*
 * Fixes the edge behaviour of the array, list and transform helpers: unequal lengths, absent
 * arrays, negative sizes, NaN and placement around a pivot. An absent array is modelled as an
 * empty std::optional, and the helpers treat it differently: copying and filling leave it absent,
 * while resizing creates it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/ArrayExtension.h"
#include "core/ListExtension.h"
#include "core/TransformExtend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

using Ints = std::vector<int>;

// The shorter length decides and the target is never resized: three values copied into five places
// give 1, 2, 3 and leave 8, 9 as they were.
TEST(ArrayExtensionTest, AssignArrayCopiesTheCommonPrefixOnly) {
    struct Case {
        Ints target, source, expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 2, 3, 4, 5}, {1, 2, 3}},
        {{0, 0, 0, 8, 9}, {1, 2, 3}, {1, 2, 3, 8, 9}},
        {{7, 7}, {}, {7, 7}},
        {{}, {1, 2}, {}},
    };
    for (const Case& c : cases) {
        Ints target = c.target;
        ArrayExtension::AssignArray(target, c.source);
        EXPECT_EQ(target, c.expected);
    }
    // If either side is absent nothing is copied: the present target keeps its values and the
    // absent one is not created.
    std::optional<Ints> absent;
    std::optional<Ints> some = Ints{4, 4};
    ArrayExtension::AssignArray(some, absent);
    ArrayExtension::AssignArray(absent, some);
    EXPECT_EQ(*some, (Ints{4, 4}));
    EXPECT_FALSE(absent);
}

TEST(ArrayExtensionTest, InitDefaultValueAndResizeArray) {
    std::optional<Ints> absent;
    ArrayExtension::InitDefaultValue(absent, 1);
    EXPECT_FALSE(absent);
    Ints levels(4, 0);
    ArrayExtension::InitDefaultValue(levels, 1);
    EXPECT_EQ(levels, (Ints{1, 1, 1, 1}));

    // Growing keeps the old values and pads with zeros; shrinking cuts from the end.
    std::optional<Ints> a = Ints{1, 2, 3};
    ArrayExtension::ResizeArray(a, 5);
    EXPECT_EQ(*a, (Ints{1, 2, 3, 0, 0}));
    ArrayExtension::ResizeArray(a, 2);
    EXPECT_EQ(*a, (Ints{1, 2}));
    // A negative size counts as zero and does not throw.
    ArrayExtension::ResizeArray(a, -3);
    EXPECT_TRUE(a->empty());
    ArrayExtension::ResizeArray(absent, 2);
    EXPECT_EQ(*absent, (Ints{0, 0}));
}

TEST(ArrayExtensionTest, OrderingIsAnInPlaceExchangeSort) {
    Ints up{3, 1, 2};
    ArrayExtension::OrderAscending(up);
    EXPECT_EQ(up, (Ints{1, 2, 3}));
    Ints down{3, 1, 2};
    ArrayExtension::OrderDescending(down);
    EXPECT_EQ(down, (Ints{3, 2, 1}));
    // The equal values 2.5 must both survive the sort.
    std::vector<float> list{2.5f, -1.0f, 2.5f, 0.0f};
    ListExtension::OrderAscending(list);
    EXPECT_EQ(list, (std::vector<float>{-1.0f, 0.0f, 2.5f, 2.5f}));
    Ints one{5};
    ListExtension::OrderDescending(one);
    EXPECT_EQ(one, (Ints{5}));

    // A NaN never moves by a comparison of its own: it stays first here, and the rest sorts
    // around it exactly as the exchange sort does.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so the pass for the first place swaps nothing. The next pass
    // compares 3 with 1 and swaps them, giving NaN, 1, 3.
    std::vector<float> withNan{nan, 3.0f, 1.0f};
    ArrayExtension::OrderAscending(withNan);
    EXPECT_TRUE(std::isnan(withNan[0]));
    EXPECT_EQ(withNan[1], 1.0f);
    EXPECT_EQ(withNan[2], 3.0f);
}

// The new position is pivot + distance * (cos, sin), with z taken from the pivot: 90 degrees at
// distance 2 from (1, 2, 5) gives (1, 4, 5). The object's own rotation of 30 degrees must not
// change.
TEST(TransformExtendTest, RotateAroundDistance2DPlacesOnTheCircleInThePivotPlane) {
    engine::Engine engine;
    engine::GameObject* object = engine.CreateObject("Pouch");
    object->transform().SetEulerAngles({0.0f, 0.0f, 30.0f});
    TransformExtend::RotateAroundDistance2D(object->transform(), {1.0f, 2.0f, 5.0f}, 90.0f, 2.0f);
    const engine::Vector3 p = object->transform().Position();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 4.0f, 1e-5f);
    EXPECT_FLOAT_EQ(p.z, 5.0f);
    EXPECT_FLOAT_EQ(object->transform().EulerAngles().z, 30.0f);

    // The earlier position plays no part: the object lands at distance 3 from the new pivot, at
    // (-3, 0). The tolerance covers the rounding of sine and cosine.
    TransformExtend::RotateAroundDistance2D(object->transform(), {0.0f, 0.0f, 0.0f}, 180.0f, 3.0f);
    EXPECT_NEAR(object->transform().Position().x, -3.0f, 1e-5f);
    EXPECT_NEAR(object->transform().Position().y, 0.0f, 1e-5f);
}

}  // namespace
