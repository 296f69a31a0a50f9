#include <gtest/gtest.h>

#include "platform/window/Window.h"
#include "support/Picture.h"
#include "support/Scenario.h"

namespace {

// The game's view inside a window: the whole window down to the narrowest shape, a band of that
// shape across the window's width below it.
TEST(LetterboxTest, AWindowNarrowerThanTheShapeShowsABandAcrossItsWidth) {
    struct Caso {
        int ancho, alto;
        float minAspect;
        int vistaAlto, vistaY;  // the view's height and top, pixels (its width is the window's)
    };
    const Caso casos[] = {{800, 600, 4.0f / 3.0f, 600, 0},     {2340, 1080, 4.0f / 3.0f, 1080, 0},
                          {720, 1280, 4.0f / 3.0f, 540, 370},  {1000, 1000, 4.0f / 3.0f, 750, 125},
                          {720, 1280, 0.0f, 1280, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto) + " at " + std::to_string(c.minAspect));
        engine::WindowDef def;
        def.width = c.ancho;
        def.height = c.alto;
        def.headless = true;
        def.minAspect = c.minAspect;
        auto window = engine::Window::Create(def);
        ASSERT_TRUE(window) << window.error();
        engine::Window& w = **window;
        EXPECT_EQ(w.Width(), c.ancho);
        EXPECT_EQ(w.Height(), c.vistaAlto);
        EXPECT_EQ(w.ViewX(), 0);
        EXPECT_EQ(w.ViewY(), c.vistaY);
        EXPECT_EQ(w.OutputHeight(), c.alto);
    }
}

// Drawing lands in the view and its pixels are the view's own; the bars stay black and the
// screenshot keeps them.
TEST(LetterboxTest, TheBarsAreBlackAndTheViewHoldsTheDrawing) {
    engine::WindowDef def;
    def.width = 72;
    def.height = 128;
    def.headless = true;
    def.minAspect = 4.0f / 3.0f;
    auto window = engine::Window::Create(def);
    ASSERT_TRUE(window) << window.error();
    engine::Window& w = **window;
    ASSERT_EQ(w.Height(), 54);
    w.Clear(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    w.FillRect(0, 0, 4, 4, engine::Color{0.0f, 0.0f, 1.0f, 1.0f});  // the view's top left corner
    EXPECT_EQ(w.PixelAt(0, 0)->b, 1.0f);
    EXPECT_EQ(w.PixelAt(40, 30)->r, 1.0f);
    EXPECT_FALSE(w.PixelAt(0, 60));  // under the view: not the game's pixel

    TempFolder folder;
    ASSERT_TRUE(w.SaveScreenshot(folder / "shot.png"));
    const Picture p(folder / "shot.png");
    ASSERT_TRUE(p.Loaded());
    ASSERT_EQ(p.Height(), 128);
    const auto negro = [](SDL_Color c) { return c.r == 0 && c.g == 0 && c.b == 0; };
    EXPECT_EQ(p.Count(0, 0, 72, 37, negro), 72 * 37);
    EXPECT_EQ(p.Count(0, 91, 72, 37, negro), 72 * 37);
    EXPECT_EQ(p.At(1, 38).b, 255);  // the blue corner, 37 rows down
    EXPECT_EQ(p.At(40, 70).r, 255);
}

}  // namespace
