#include <gtest/gtest.h>

#include "support/Picture.h"
#include "support/Scenario.h"

namespace {

bool Sky(SDL_Color c) { return c.r == 0x8F && c.g == 0xD3 && c.b == 0xFF; }
bool Red(SDL_Color c) { return c.r > 150 && c.g + 60 < c.r && c.b + 60 < c.r; }
bool Dark(SDL_Color c) { return c.r < 90 && c.g < 90 && c.b < 110; }
bool Yellow(SDL_Color c) { return c.r > 220 && c.g > 180 && c.b < 100; }
bool Spark(SDL_Color c) { return c.r > 200 && c.g > 90 && c.b < 120; }

// The placeholder scene seen from a 60° camera 10 units from the plane, 1 unit up, on 1280 x 720:
// 62.35 pixels per world unit at z = 0, the world point (0, 1) at the centre.
TEST(PlaceholderSceneTest, ScreenshotsShowSpritesTextAButtonAndTheBurstItFires) {
    TempFolder dir;
    const auto before = dir / "before.png", after = dir / "after.png";
    const auto script = WriteScript(dir, {
        R"({"wait": 0.2})",
        R"({"screenshot": ")" + before.string() + R"("})",
        R"({"click": "PlayButton"})",
        R"({"until": "ui_click", "timeout": 1})",
        R"({"wait": 0.05})",
        R"({"screenshot": ")" + after.string() + R"("})",
    });
    // By name, so that the test follows the scene wherever its index moves.
    auto run = RunPlumazo(dir, {"--script", script.string(), "--window", "1280x720", "--scene", "Placeholder"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.Named("ui_click").size(), 1u);
    EXPECT_EQ(run.Named("ui_click")[0]["object"], "Canvas/PlayButton");

    Picture first(before), second(after);
    ASSERT_TRUE(first.Loaded() && second.Loaded());
    ASSERT_EQ(first.Width(), 1280);
    ASSERT_EQ(first.Height(), 720);
    EXPECT_TRUE(Sky(first.At(20, 200)));
    // The bird at (-3, -1): its red body around pixel (453, 485).
    EXPECT_GT(first.Count(433, 470, 20, 20, Red), 300);
    // The title's letters at the top centre; nothing dark at the top corners.
    EXPECT_GT(first.Count(440, 25, 400, 70, Dark), 500);
    EXPECT_EQ(first.Count(0, 0, 200, 100, Dark), 0);
    // The button at the bottom centre, with its dark label inside.
    EXPECT_GT(first.Count(520, 590, 40, 40, Yellow), 1400);
    EXPECT_GT(first.Count(580, 600, 120, 40, Dark), 150);
    // No sparks before the click; after it, the burst at (3, -1), around pixel (827, 485).
    EXPECT_EQ(first.Count(780, 440, 90, 90, Spark), 0);
    EXPECT_GT(second.Count(780, 440, 90, 90, Spark), 200);
}

}  // namespace
