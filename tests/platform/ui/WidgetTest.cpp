/*
 * Builds one widget per test on a fresh headless 1920 by 1080 canvas and checks what it does to
 * values, rectangles and pixels. Values are changed through setters or through pointer events that
 * pass the input queue, one frame per event. Rectangles are read after the canvas is refreshed, in
 * canvas units with y going up; colours are read after a frame, in pixels with y going down. The
 * expected numbers are worked out from the boxes the tests place, with one canvas unit to a pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGrid.h"
#include "platform/ui/LayoutRow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "UITestBed.h"

namespace {

using engine::Vector2;

// One row of the table below: the range, whether values are whole, the value asked for and the
// value the slider must then report.
struct SliderCase {
    float min, max;
    bool whole;
    float set, expected;
};

class SliderClampTest : public testing::TestWithParam<SliderCase> {};

TEST_P(SliderClampTest, ValuesAreClampedAndRoundedToWholeNumbers) {
    const SliderCase& c = GetParam();
    UITestBed bed;
    engine::SliderDef def;
    def.minValue = c.min;
    def.maxValue = c.max;
    def.wholeNumbers = c.whole;
    // The definition is filled in first because AddComponent takes it; the box's place and size
    // play no part in these cases.
    auto* slider = bed.Box("Slider", {960, 540}, {400, 40})->AddComponent<engine::Slider>(def);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.expected);
}

// Rounding and clamping both apply: in 0 to 10, 3.5 goes up to 4, while 12.6 would round to 13 and
// is held at 10. In 0.5 to 4.5, 0.6 becomes 1, since 0 lies below the range.
INSTANTIATE_TEST_SUITE_P(Cases, SliderClampTest,
                         testing::Values(SliderCase{0, 1, false, 0.25f, 0.25f}, SliderCase{0, 1, false, -3, 0},
                                         SliderCase{0, 1, false, 7, 1}, SliderCase{0, 10, true, 3.4f, 3},
                                         SliderCase{0, 10, true, 3.5f, 4}, SliderCase{0, 10, true, 12.6f, 10},
                                         SliderCase{0.5f, 4.5f, true, 0.6f, 1},  // the lowest whole value inside
                                         SliderCase{2, 1, false, 5, 2}));         // an empty range holds the minimum

TEST(SliderTest, HandlersRunOnChangesOnlyAndTheFillAndHandleFollow) {
    UITestBed bed;
    // Centred on 960 and 400 wide, the slider runs from x 760 to 1160, so a value v between 0 and
    // 1 stands at 760 + 400v.
    engine::GameObject* o = bed.Box("Volume", {960, 540}, {400, 40});
    // The fill is given no width of its own, so the width measured later comes from the slider.
    engine::RectTransformDef fillDef{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}};
    engine::RectTransformDef handleDef{{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {30, 0}};
    auto* fill = bed.Element("Fill", fillDef, o)->GetComponent<engine::RectTransform>();
    engine::GameObject* handleObject = bed.Element("Handle", handleDef, o);
    handleObject->AddComponent<engine::Image>();
    engine::SliderDef def;
    def.fillRect = fill;
    def.handleRect = handleObject->GetComponent<engine::RectTransform>();
    // Starting at 1 makes the 0.9 set below a real change, which runs both handlers once.
    def.value = 1.0f;
    auto* slider = o->AddComponent<engine::Slider>(def);
    std::vector<float> seen;
    slider->AddListener([&](float v) { seen.push_back(v); });
    engine::GameObject* owner = bed.GetEngine().CreateObject("Options");
    int ownedCalls = 0;
    slider->AddListener(*owner, [&](float) { ++ownedCalls; });
    slider->SetValue(0.9f);
    bed.GetEngine().Destroy(owner);
    bed.Frame();
    EXPECT_EQ(ownedCalls, 1);  // the handler went with its owner
    // Drops the 0.9 so that the list holds just what the next four calls report.
    seen.clear();
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    // Moves the value to 0.2 without telling the handlers, so the 0.75 after it is still a change.
    // The repeated 0.5 changes nothing and adds no entry.
    slider->SetValueWithoutNotify(0.2f);
    slider->SetValue(0.75f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.75f}));
    // Lays the canvas out at once, so the rectangles below reflect 0.75: a fill of 0.75 * 400 =
    // 300 and a handle centred on 1060.
    bed.canvas->Refresh(1920, 1080);
    EXPECT_NEAR(fill->Width(), 300.0f, 1e-3f);
    EXPECT_NEAR(def.handleRect->CanvasCenter().x, 760 + 300, 1e-3f);

    // Dragging the handle sets the value where the pointer is, across the rectangle.
    bed.Frame();
    bed.Push(engine::InputEvent::Type::PointerDown, bed.PixelOf(*handleObject));
    // 100 units along a 400-unit slider is 0.25, wherever on the handle the press began.
    bed.Push(engine::InputEvent::Type::PointerMove, {760 + 100, 540});
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-3f);
    // The pointer is now far left of the slider's edge at 760; the drag goes on outside the
    // rectangle and the value stops at the minimum.
    bed.Push(engine::InputEvent::Type::PointerMove, {100, 540});
    EXPECT_NEAR(slider->Value(), 0.0f, 1e-3f);
    bed.Push(engine::InputEvent::Type::PointerUp, {100, 540});
    // Were the drag still held, x 1100 would give 340 / 400 = 0.85.
    bed.Push(engine::InputEvent::Type::PointerMove, {1100, 540});
    EXPECT_NEAR(slider->Value(), 0.0f, 1e-3f);  // released: no more dragging
}

TEST(LayoutTest, ARowPlacesActiveChildrenSideBySideCentred) {
    UITestBed bed;
    engine::GameObject* row = bed.Box("Maps", {960, 540}, {1000, 200});
    engine::LayoutRowDef def;
    def.spacing = 20;
    row->AddComponent<engine::LayoutRow>(def);
    engine::GameObject* a = bed.Box("A", {0, 0}, {100, 100}, row);
    engine::GameObject* hidden = bed.Box("Hidden", {0, 0}, {100, 100}, row);
    engine::GameObject* b = bed.Box("B", {0, 0}, {200, 100}, row);
    // The hidden child must take neither width nor spacing: counted in, it would make the row 440
    // wide and shift both others.
    hidden->SetActive(false);
    // The children were all created at the same point; their places in the row can be read once
    // the refresh has laid it out.
    bed.canvas->Refresh(1920, 1080);
    // 100 + 20 + 200 = 320 wide, centred on 960.
    EXPECT_NEAR(a->GetComponent<engine::RectTransform>()->CanvasCenter().x, 960 - 160 + 50, 1e-3f);
    // The row starts at 960 - 160 = 800. B begins after A's 100 and the gap of 20, at 920, and its
    // own half width puts its centre at 1020.
    EXPECT_NEAR(b->GetComponent<engine::RectTransform>()->CanvasCenter().x, 960 - 160 + 120 + 100, 1e-3f);
    EXPECT_NEAR(b->GetComponent<engine::RectTransform>()->CanvasCenter().y, 540, 1e-3f);
}

TEST(LayoutTest, AGridFillsRowsFromTheTopLeft) {
    UITestBed bed;
    engine::GameObject* grid = bed.Box("Levels", {960, 540}, {1000, 600});
    engine::LayoutGridDef def;
    def.cellSize = {100, 100};
    // The gap is 10 between columns and 20 between rows: 3 * 100 + 2 * 10 = 320 across and 2 * 100
    // + 20 = 220 down.
    def.spacing = {10, 20};
    def.columns = 3;
    grid->AddComponent<engine::LayoutGrid>(def);
    std::vector<engine::RectTransform*> cells;
    // Five cells in three columns leave the second row one short, which shows how an unfilled row
    // is aligned. They are created 10 by 10 so that the grid's cell size can be told from their
    // own.
    for (int i = 0; i < 5; ++i) cells.push_back(bed.Box("Cell", {0, 0}, {10, 10}, grid)->GetComponent<engine::RectTransform>());
    bed.canvas->Refresh(1920, 1080);
    // Three columns 320 wide, two rows 220 high, centred.
    EXPECT_NEAR(cells[0]->CanvasCenter().x, 960 - 160 + 50, 1e-3f);
    // Canvas y goes up, so the first row is the higher one: its top is at 650 and its centre at
    // 600, against 480 for the second.
    EXPECT_NEAR(cells[0]->CanvasCenter().y, 540 + 110 - 50, 1e-3f);
    EXPECT_NEAR(cells[2]->CanvasCenter().x, 960 + 160 - 50, 1e-3f);
    // The short row keeps to the left column instead of being centred by itself.
    EXPECT_NEAR(cells[3]->CanvasCenter().x, cells[0]->CanvasCenter().x, 1e-3f);
    EXPECT_NEAR(cells[3]->CanvasCenter().y, 540 - 110 + 50, 1e-3f);
    EXPECT_NEAR(cells[4]->Width(), 100, 1e-3f);
}

TEST(TextTest, ASteadyLabelIsRasterisedOnceAndDrawsInItsRectangle) {
    UITestBed bed;
    engine::ImageDef backdrop;
    backdrop.color = engine::Color::Black();
    bed.Box("Backdrop", {960, 540}, {800, 200})->AddComponent<engine::Image>(backdrop);
    engine::TextDef def;
    def.text = "88888";
    def.fontSize = 150;
    auto* text = bed.Box("Score", {960, 540}, {800, 200})->AddComponent<engine::Text>(def);
    // Five frames with nothing changed must still cost a single rasterisation.
    for (int i = 0; i < 5; ++i) bed.Frame();
    EXPECT_EQ(text->Rasterisations(), 1);
    // Setting the text it already holds must not count as a change.
    text->SetText("88888");
    text->SetColor(engine::Color(1, 0, 0));  // a colour change is free too
    bed.Frame();
    EXPECT_EQ(text->Rasterisations(), 1);
    // Some pixel of the digits' strokes in the middle is red; the backdrop's corner is not.
    int red = 0;
    // Samples every second pixel of one line, 200 in all, through the middle of the digits.
    for (int x = 760; x < 1160; x += 2)
        if (bed.Pixel(x, 540).r > 0.8f) ++red;
    EXPECT_GT(red, 10);
    // The backdrop's corner is at pixel (560, 440), so this point lies 20 inside it and clear of
    // the digits.
    EXPECT_LT(bed.Pixel(580, 460).r, 0.1f);
    text->SetText("12");
    bed.Frame();
    EXPECT_EQ(text->Rasterisations(), 2);
}

// A balance of many digits in a narrow pill: asked to, the text shrinks to the pill's width
// rather than running over what stands beside it, and a steady label still rasterises no more.
TEST(TextTest, AShrinkingLabelKeepsInsideItsWidthAndAShortOneKeepsItsSize) {
    UITestBed bed;
    engine::ImageDef backdrop;
    backdrop.color = engine::Color::Black();
    // Covers x 160 to 1760, wider than the columns scanned below, so red there can come from the
    // text alone.
    bed.Box("Backdrop", {960, 540}, {1600, 400})->AddComponent<engine::Image>(backdrop);
    engine::TextDef def;
    def.text = "8888888888";
    def.fontSize = 150;
    def.color = engine::Color(1, 0, 0);
    def.shrinkToFit = true;
    auto* text = bed.Box("Balance", {960, 540}, {300, 200})->AddComponent<engine::Text>(def);
    // The red columns of the digits' strokes, across the whole backdrop.
    auto inked = [&] {
        // With no red found these give a width of -2001. The two edge checks would pass on that,
        // but the width checks fail, so an undrawn label is caught.
        int left = 2000, right = -1;
        for (int x = 200; x < 1720; ++x)
            for (int y = 460; y < 620; y += 4)
                if (bed.Pixel(x, y).r > 0.5f) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::pair{left, right};
    };
    for (int i = 0; i < 3; ++i) bed.Frame();
    // The number the fitting itself takes is not fixed here, just that a further frame adds none.
    const int fitted = text->Rasterisations();
    bed.Frame();
    EXPECT_EQ(text->Rasterisations(), fitted);
    auto [left, right] = inked();
    EXPECT_GE(left, 960 - 150);
    EXPECT_LE(right, 960 + 150);
    EXPECT_GT(right - left, 250);  // shrunk to the width, not further
    text->SetText("88");
    bed.Frame();
    auto [shortLeft, shortRight] = inked();
    // Ten digits within 300 leave about 30 each, so two at the shrunken size would span some 60;
    // more than 100 shows the size came back.
    EXPECT_GT(shortRight - shortLeft, 100);  // two digits at the full size of 150
    text->SetShrinkToFit(false);
    text->SetText("8888888888");
    bed.Frame();
    auto [wideLeft, wideRight] = inked();
    EXPECT_GT(wideRight - wideLeft, 500);  // left alone, it overflows
}

TEST(ImageTest, ASlicedImageKeepsItsBorderWhileTheMiddleStretches) {
    UITestBed bed;
    engine::Image* image = bed.ImageBox("Panel", {960, 540}, {600, 200});
    image->SetSprite(bed.Sprite("framed"));  // 20 units of red around a blue middle
    bed.Frame();
    const engine::Color red(1, 0, 0), blue(0, 0, 1);
    // Stretched six times across, the border is 120 units wide.
    EXPECT_TRUE(Near(bed.Pixel(660 + 60, 540), red));
    image->SetType(engine::ImageType::Sliced);
    bed.Frame();
    // The panel spans x 660 to 1260. Sliced, its border is 20 wide again: 10 in is red, and 30 in
    // is blue where the stretched image was still red.
    EXPECT_TRUE(Near(bed.Pixel(660 + 10, 540), red));
    EXPECT_TRUE(Near(bed.Pixel(660 + 30, 540), blue));
    EXPECT_TRUE(Near(bed.Pixel(1260 - 10, 540), red));
    EXPECT_TRUE(Near(bed.Pixel(960, 440 + 10), red));  // the top border (pixels count down)
    EXPECT_TRUE(Near(bed.Pixel(960, 440 + 30), blue));
    // A rectangle narrower than both borders shrinks them to fit: no middle is left.
    image->Rect()->SetSizeDelta({30, 200});
    bed.Frame();
    // The rectangle now spans 945 to 975. Two borders of 20 do not fit in 30, so they meet in the
    // middle and both samples are red.
    EXPECT_TRUE(Near(bed.Pixel(960 - 5, 540), red));
    EXPECT_TRUE(Near(bed.Pixel(960 + 5, 540), red));
}

TEST(CanvasGroupTest, TheGroupAlphaFadesAWholePanel) {
    UITestBed bed;
    engine::GameObject* panel = bed.Box("Panel", {960, 540}, {400, 400});
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    engine::ImageDef white;
    white.color = engine::Color::White();
    engine::RectTransformDef fill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    // The image sits on a child filling the panel, while the group is on the panel itself, so the
    // alpha has to reach down the hierarchy.
    bed.Element("Inner", fill, panel)->AddComponent<engine::Image>(white);
    group->SetAlpha(0.0f);
    bed.Frame();
    // Taken with the panel wholly faded; that it is not white proves the white seen at full alpha
    // comes from the panel.
    const engine::Color background = bed.Pixel(960, 540);
    group->SetAlpha(1.0f);
    bed.Frame();
    EXPECT_TRUE(Near(bed.Pixel(960, 540), engine::Color::White()));
    EXPECT_FALSE(Near(background, engine::Color::White()));
}

}  // namespace
