/*
 * Builds interface elements in a test bed, refreshes the canvas for a screen size, and compares
 * the resulting rectangles with hand-computed ones. Canvas units count y from the bottom and
 * pixels count it from the top, so the two kinds of expectation differ in y. Anchors are fractions
 * of the parent's rectangle, and the pivot is the point of the element that the anchored position
 * places. The tests run from single elements to resizing, safe area insets and nesting.
 */
#include <gtest/gtest.h>

#include "UITestBed.h"

namespace {

using engine::Vector2;

// One row of the table: the layout inputs, then the expected result. The size is the anchor span
// times the parent's size plus sizeDelta, so anchors from 0 to 1 with a delta of -100 give 1920 -
// 100 = 1820.
struct AnchorCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector2 size, centre;  // expected, canvas units on a 1920 x 1080 canvas
};

class AnchorTest : public testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorTest, AnchorsAndPivotPlaceTheRectangle) {
    const AnchorCase& c = GetParam();
    UITestBed bed;
    engine::RectTransformDef def{c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta};
    engine::GameObject* o = bed.Element("Element", def);
    // This screen size gives a scale of 1, so the expected values can be written directly in
    // canvas units.
    bed.canvas->Refresh(1920, 1080);
    auto* rect = o->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->Width(), c.size.x, 1e-3f) << c.what;
    EXPECT_NEAR(rect->Height(), c.size.y, 1e-3f) << c.what;
    EXPECT_NEAR(rect->CanvasCenter().x, c.centre.x, 1e-3f) << c.what;
    EXPECT_NEAR(rect->CanvasCenter().y, c.centre.y, 1e-3f) << c.what;
    // Layout must not alter its input: the anchored position reads back as it was given.
    EXPECT_NEAR(rect->AnchoredPosition().x, c.anchored.x, 1e-3f) << c.what;
    EXPECT_NEAR(rect->AnchoredPosition().y, c.anchored.y, 1e-3f) << c.what;
}

// The top right case puts its pivot at (1920 - 10, 1080 - 10) = (1910, 1070); the pivot is the
// element's own top right corner, so the centre lies half a size back, at (1810, 1020). The bottom
// strip has its pivot on its lower edge at y = 30, so its centre is 30 + 60 = 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTest,
    testing::Values(AnchorCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {200, 100}, {960, 540}},
                    AnchorCase{"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}, {1820, 980}, {960, 540}},
                    AnchorCase{"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {200, 100}, {1810, 1020}},
                    AnchorCase{"left middle", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {100, 100}, {100, 100}, {70, 540}},
                    AnchorCase{"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 120}, {1920, 120}, {960, 90}}));

TEST(CanvasTest, TheShorterSideMatchesTheReferenceAndAnchorsFollowTheScreen) {
    UITestBed bed(2400, 1080);  // a long phone: the extra width goes to the canvas
    engine::RectTransformDef corner{{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}};
    engine::GameObject* o = bed.Element("Corner", corner);
    bed.canvas->Refresh(2400, 1080);
    EXPECT_NEAR(bed.canvas->ScaleFactor(), 1.0f, 1e-5f);
    EXPECT_NEAR(bed.canvas->Size().x, 2400.0f, 1e-3f);
    // The right edge is 10 units in from the screen's and the centre another 100, hence 110.
    // Vertically it is 10 + 50 = 60 below the top.
    EXPECT_NEAR(bed.PixelOf(*o).x, 2400 - 110, 1e-2f);
    EXPECT_NEAR(bed.PixelOf(*o).y, 60, 1e-2f);  // pixels count from the top

    bed.canvas->Refresh(1280, 720);  // the window shrinks: everything scales by 2/3
    EXPECT_NEAR(bed.canvas->ScaleFactor(), 720.0f / 1080.0f, 1e-5f);
    // 1280 pixels divided by the scale of 2/3 give 1920 units, so the canvas is narrower than
    // before and the corner element moves with its anchor.
    EXPECT_NEAR(bed.canvas->Size().x, 1920.0f, 1e-2f);
    EXPECT_NEAR(bed.PixelOf(*o).x, (1920 - 110) * 2.0f / 3.0f, 1e-2f);
    auto* rect = o->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->AnchoredPosition().x, -10.0f, 1e-3f);  // kept through the resize
}

TEST(CanvasTest, TheSafeAreaInsetsStretchedElements) {
    UITestBed bed;
    // Set before the refresh that lays out the element. The width loses 100 + 50 and the height
    // 20.
    bed.canvas->SetSafeArea(100, 0, 50, 20);  // a notch on the left, a bar at the bottom
    engine::RectTransformDef fill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    auto* rect = bed.Element("Fill", fill)->GetComponent<engine::RectTransform>();
    bed.canvas->Refresh(1920, 1080);
    EXPECT_NEAR(rect->Width(), 1770.0f, 1e-3f);
    EXPECT_NEAR(rect->Height(), 1060.0f, 1e-3f);
    // The unequal side insets move the centre from 960 to 985, which a check of the width alone
    // would miss.
    EXPECT_NEAR(rect->CanvasCenter().x, 100 + 1770 / 2.0f, 1e-3f);
}

TEST(CanvasTest, ANestedElementIsPlacedInItsParentAndMovesWithIt) {
    UITestBed bed;
    engine::GameObject* panel = bed.Box("Panel", {500, 400}, {400, 300});
    // Anchored to the panel's bottom right corner, which is (700, 250) for a 400 x 300 panel
    // centred on (500, 400). The offset then puts the centre at (650, 300).
    engine::RectTransformDef child{{1, 0}, {1, 0}, {0.5f, 0.5f}, {-50, 50}, {60, 60}};
    engine::GameObject* button = bed.Element("Close", child, panel);
    bed.canvas->Refresh(1920, 1080);
    auto* rect = button->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->CanvasCenter().x, 500 + 200 - 50, 1e-3f);
    EXPECT_NEAR(rect->CanvasCenter().y, 400 - 150 + 50, 1e-3f);
    // No refresh follows, so the child's position has to reflect the moved parent as soon as it is
    // read.
    panel->GetComponent<engine::RectTransform>()->SetAnchoredPosition({600, 400});
    EXPECT_NEAR(rect->CanvasCenter().x, 600 + 200 - 50, 1e-3f);
    // The world position of an element (what a flying coin aims at) is its place on the canvas.
    EXPECT_NEAR(button->transform().Position().x, 750, 1e-3f);
}

}  // namespace
