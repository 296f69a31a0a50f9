#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/SpriteRenderer.h"
#include "WorldViewTest.h"
#include "support/Scenario.h"

namespace {

using engine::Color;

class SpriteRendererTest : public WorldViewTest {
protected:
    SpriteRendererTest() : WorldViewTest(Color::Hex(0x102030)) {}

    engine::SpriteRenderer* Add(const char* sprite, engine::Vector3 at, int order = 0) {
        engine::GameObject* o = bed.GetEngine().CreateObject(sprite);
        o->transform().SetPosition(at);
        engine::SpriteRendererDef def;
        def.sprite = bed.Sprite(sprite);
        def.sortingOrder = order;
        return o->AddComponent<engine::SpriteRenderer>(def);
    }
};

TEST_F(SpriteRendererTest, ASpriteCoversItsWorldSizeAroundItsPivot) {
    auto* red = Add("red", {2, 1, 0});  // 100 SVG units: one world unit square, centred
    auto* blue = Add("footed", {-3, 0, 0});  // 2 x 1, pivot at the bottom centre
    blue->transform().SetLocalScale({2, 1, 1});
    bed.Frame();
    EXPECT_TRUE(Near(At(2, 1), Color(1, 0, 0)));
    EXPECT_TRUE(Near(At(2.4f, 1.4f), Color(1, 0, 0)));
    EXPECT_TRUE(Near(At(2.6f, 1), sky));
    EXPECT_TRUE(Near(At(-3, 0.5f), Color(0, 0, 1)));
    EXPECT_TRUE(Near(At(-3, -0.2f), sky));  // nothing below the foot
    EXPECT_TRUE(Near(At(-4.9f, 0.5f), Color(0, 0, 1)));

    const engine::Bounds r = red->GetBounds();
    EXPECT_NEAR(r.min.x, 1.5f, 1e-4f);
    EXPECT_NEAR(r.max.y, 1.5f, 1e-4f);
    const engine::Bounds b = blue->GetBounds();
    EXPECT_NEAR(b.Size().x, 4.0f, 1e-4f);  // the scenery reads the rendered width
    EXPECT_NEAR(b.min.y, 0.0f, 1e-4f);
}

// A backdrop covers more than the whole view: the software renderer would tear a quad that big,
// so it is drawn in pieces, and every piece must land where the whole would have.
TEST_F(SpriteRendererTest, ASpriteManyScreensWideIsDrawnWholeAndInPlace) {
    auto* fondo = Add("redblue", {0, 0, 0});
    fondo->transform().SetLocalScale({90, 45, 1});  // 3240 x 1620 pixels
    fondo->transform().SetLocalEulerAngles({0, 0, 3});  // a shaken camera sees it turned
    bed.Frame();
    const float puntos[][2] = {{-16, 8}, {-10, -8}, {-4, 0}, {-1, 3}, {1, -3}, {4, 0}, {10, 8}, {16, -8}};
    for (const auto& p : puntos) {
        SCOPED_TRACE(testing::Message() << p[0] << ", " << p[1]);
        EXPECT_TRUE(Near(At(p[0], p[1]), p[0] < 0 ? Color(1, 0, 0) : Color(0, 0, 1)));
    }
}

// The scenery's grass row is cut at the shores of ponds: a crop draws only its part of the
// picture, in place, with that part's texture, and the bounds follow it.
TEST_F(SpriteRendererTest, ACropDrawsOnlyItsPartOfTheSpriteInPlace) {
    auto* s = Add("redblue", {0, 0, 0});  // red left half, blue right half
    s->transform().SetLocalScale({4, 2, 1});
    s->SetCropX(0.25f, 0.75f);
    bed.Frame();
    EXPECT_TRUE(Near(At(-0.5f, 0), Color(1, 0, 0)));
    EXPECT_TRUE(Near(At(0.5f, 0), Color(0, 0, 1)));
    EXPECT_TRUE(Near(At(-1.5f, 0), sky));
    EXPECT_TRUE(Near(At(1.5f, 0), sky));
    const engine::Bounds b = s->GetBounds();
    EXPECT_NEAR(b.min.x, -1.0f, 1e-4f);
    EXPECT_NEAR(b.max.x, 1.0f, 1e-4f);
    s->SetCropX(0.8f, 0.2f);  // backwards: nothing
    EXPECT_NEAR(s->GetBounds().Size().x, 0.0f, 1e-4f);
    s->SetCropX(-1.0f, 2.0f);  // clamped: whole again
    EXPECT_NEAR(s->GetBounds().Size().x, 4.0f, 1e-4f);
}

TEST_F(SpriteRendererTest, DrawingOrderIsSortingOrderThenDepthThenCreation) {
    // Made in the opposite order of the drawing, so creation alone would get it wrong.
    Add("red", {0, 0, 0}, 2);
    Add("blue", {0, 0, 0}, 1);
    // Same order: the nearer (smaller z) is drawn over the farther one.
    Add("red", {4, 0, -1}, 0);
    Add("blue", {4, 0, 0}, 0);
    // Same order and depth: the later one wins.
    Add("blue", {-4, 0, 0}, 0);
    Add("red", {-4, 0, 0}, 0);
    bed.Frame();
    EXPECT_TRUE(Near(At(0, 0), Color(1, 0, 0)));
    auto nearRed = bed.Render().WorldToScreen({4, 0, -1});
    EXPECT_TRUE(Near(bed.Pixel(static_cast<int>(nearRed->x), static_cast<int>(nearRed->y)), Color(1, 0, 0)));
    EXPECT_TRUE(Near(At(-4, 0), Color(1, 0, 0)));
}

TEST_F(SpriteRendererTest, ColourTintsAndFadesAndADisabledRendererDrawsNothing) {
    auto* red = Add("red", {0, 0, 0});
    red->SetColor(Color(1, 1, 1, 0.5f));
    bed.Frame();
    EXPECT_TRUE(Near(At(0, 0), Color::Lerp(sky, Color(1, 0, 0), 0.5f), 0.04f));

    engine::Material& fade = bed.Render().GetMaterial("level");
    red->SetColor(Color::White());
    red->SetMaterial(&fade);
    fade.SetFloat(engine::Material::kFade, 0.0f);
    bed.Frame();
    EXPECT_TRUE(Near(At(0, 0), sky));

    fade.SetFloat(engine::Material::kFade, 1.0f);
    red->SetEnabled(false);
    bed.Frame();
    EXPECT_TRUE(Near(At(0, 0), sky));
    red->SetEnabled(true);
    bed.Frame();
    EXPECT_TRUE(Near(At(0, 0), Color(1, 0, 0)));
}

TEST_F(SpriteRendererTest, MaterialsLiftAndSwayTheirSprites) {
    engine::Material& grass = bed.Render().GetMaterial("grass");
    auto* tuft = Add("red", {0, 0, 0});
    tuft->SetMaterial(&grass);
    grass.SetFloat(engine::Material::kHeightOffset, 2.0f);
    bed.Frame();
    EXPECT_TRUE(Near(At(0, 0), sky));
    EXPECT_TRUE(Near(At(0, 2), Color(1, 0, 0)));
    // The top edge swings sideways with the time value; the bottom edge stays put.
    grass.SetFloat(engine::Material::kHeightOffset, 0.0f);
    grass.SetFloat(engine::Material::kSwayAmount, 1.0f);
    grass.SetFloat(engine::Material::kSwaySpeed, 1.0f);
    const int time = grass.PropertyId("Time");
    float swing = 0.0f;
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f}) {
        grass.SetFloat(time, t);
        bed.Frame();
        EXPECT_TRUE(Near(At(0, -0.45f), Color(1, 0, 0))) << t;
        // How far right the top row reaches tells where the swing is.
        float reach = 0.0f;
        for (float x = 0.0f; x < 2.0f; x += 0.05f)
            if (Near(At(x, 0.45f), Color(1, 0, 0))) reach = x;
        if (t == 0.0f) swing = reach;
        else EXPECT_NE(reach, swing) << t;
    }
}

TEST_F(SpriteRendererTest, FlippingMirrorsAboutThePivotAndSpritesAreBatchedByTexture) {
    auto* blue = Add("footed", {0, 0, 0});
    blue->SetFlipY(true);  // the foot becomes the head: the picture hangs below the pivot
    bed.Frame();
    EXPECT_TRUE(Near(At(0, -0.5f), Color(0, 0, 1)));
    EXPECT_TRUE(Near(At(0, 0.5f), sky));

    for (int i = 0; i < 10; ++i) Add("red", {static_cast<float>(i) - 5, 5, 0});
    bed.Render().SetCopies(false);
    bed.Frame();
    EXPECT_EQ(bed.Render().LastDrawCalls(), 2);  // one for the ten reds, one for the blue
    // A software screen copies upright pictures as rectangles; the mirrored blue stays triangles.
    bed.Render().SetCopies(true);
    bed.Frame();
    EXPECT_EQ(bed.Render().LastCopies(), 10);
    EXPECT_EQ(bed.Render().LastDrawCalls(), 1);
    // What lies wholly off screen is not handed to the renderer at all.
    blue->transform().SetPosition({0, 40, 0});
    bed.Frame();
    EXPECT_EQ(bed.Render().LastDrawCalls(), 0);
    EXPECT_EQ(bed.Render().LastCopies(), 10);
}

// An opaque picture is drawn unblended, but faded or tinted see-through it still shows what is
// behind it, copied or drawn as triangles, and alone in its batch or after an opaque draw of it.
TEST_F(SpriteRendererTest, AnOpaquePictureDrawnSeeThroughStillBlends) {
    auto* solid = Add("red", {-4, 0, 0});
    auto* faded = Add("red", {4, 0, 0}, 1);
    faded->SetColor(Color(1, 1, 1, 0.5f));
    for (bool copies : {true, false}) {
        bed.Render().SetCopies(copies);
        bed.Frame();
        EXPECT_TRUE(Near(At(-4, 0), Color(1, 0, 0))) << copies;
        EXPECT_TRUE(Near(At(4, 0), Color::Lerp(sky, Color(1, 0, 0), 0.5f), 0.04f)) << copies;
    }
    solid->SetEnabled(false);
    bed.Frame();
    EXPECT_TRUE(Near(At(4, 0), Color::Lerp(sky, Color(1, 0, 0), 0.5f), 0.04f));
}

// Copied as a rectangle or drawn as triangles, a picture lands on the same pixels in the same
// colours: scaled, tinted, faded or half off the screen.
TEST_F(SpriteRendererTest, CopiedAndTriangleQuadsDrawTheSamePicture) {
    Add("red", {2, 1, 0})->SetColor(Color(1, 1, 1, 0.5f));
    Add("footed", {-3, -2, 0})->transform().SetLocalScale({2.5f, 1.5f, 1});
    Add("redblue", {-17, 6, 0})->transform().SetLocalScale({4, 4, 1});  // past the left edge
    Add("blue", {6, -4, 0})->SetColor(Color(1, 0.5f, 0.5f));
    std::vector<Color> pictures[2];
    for (int path = 0; path < 2; ++path) {
        bed.Render().SetCopies(path == 0);
        bed.Frame();
        EXPECT_EQ(bed.Render().LastCopies() > 0, path == 0);
        for (int y = 0; y < 720; y += 3)
            for (int x = 0; x < 1280; x += 3) pictures[path].push_back(bed.Pixel(x, y));
    }
    // Edges may fall a pixel apart (a copy lands on whole pixels); nothing else may differ.
    int differing = 0;
    for (std::size_t i = 0; i < pictures[0].size(); ++i) differing += Near(pictures[0][i], pictures[1][i]) ? 0 : 1;
    EXPECT_LT(differing, static_cast<int>(pictures[0].size() / 500));
}

// A backdrop many screens wide is copied as the part of it on the screen: its halves meet where
// the whole picture puts them (the triangles of the earlier path drifted by up to half a unit).
TEST_F(SpriteRendererTest, ACopiedBackdropShowsTheRightPartOfItsPicture) {
    Add("redblue", {0, 0, 5}, -1)->transform().SetLocalScale({90, 45, 1});  // 2160 x 1080 pixels
    bed.Frame();
    EXPECT_EQ(bed.Render().LastCopies(), 1);
    EXPECT_TRUE(Near(bed.Pixel(638, 360), Color(1, 0, 0)));
    EXPECT_TRUE(Near(bed.Pixel(642, 360), Color(0, 0, 1)));
    EXPECT_TRUE(Near(bed.Pixel(0, 0), Color(1, 0, 0)));
    EXPECT_TRUE(Near(bed.Pixel(1279, 719), Color(0, 0, 1)));
}

TEST_F(SpriteRendererTest, AnAnimatorShowsItsFramesOnScaledTimeFromAnyStartingPoint) {
    engine::SpriteAnimation blink;
    blink.frames = {bed.Sprite("red"), bed.Sprite("blue"), bed.Sprite("footed")};
    blink.framesPerSecond = 10.0f;  // 0.3 s around
    auto* renderer = Add("red", {0, 0, 0});
    engine::SpriteAnimatorDef def;
    def.animation = &blink;
    auto* animator = renderer->gameObject().AddComponent<engine::SpriteAnimator>(def);
    bed.Frame();
    EXPECT_EQ(renderer->GetSprite(), bed.Sprite("red"));
    for (int i = 0; i < 6; ++i) bed.Frame();  // 0.1 s on
    EXPECT_EQ(renderer->GetSprite(), bed.Sprite("blue"));
    animator->Play(0.7f);  // 0.21 s in: the third frame
    EXPECT_EQ(renderer->GetSprite(), bed.Sprite("footed"));
    for (int i = 0; i < 6; ++i) bed.Frame();  // past the end: round again
    EXPECT_EQ(renderer->GetSprite(), bed.Sprite("red"));
    bed.GetEngine().GetTime().SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) bed.Frame();
    EXPECT_EQ(renderer->GetSprite(), bed.Sprite("red"));  // a pause holds the frame
    bed.GetEngine().GetTime().SetTimeScale(1.0f);
    blink.loop = false;
    for (int i = 0; i < 60; ++i) bed.Frame();
    EXPECT_EQ(renderer->GetSprite(), bed.Sprite("footed"));  // once through, then the last frame stays
}

TEST(SpriteLibraryTest, SpritesAreCachedAndBadPicturesGiveNull) {
    RenderTestBed bed;
    const engine::Sprite* red = bed.Sprite("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(bed.Sprite("red"), red);
    EXPECT_NEAR(red->Size().x, 1.0f, 1e-3f);
    EXPECT_EQ(red->PixelWidth(), 128);  // pixels per unit of the default settings
    EXPECT_EQ(bed.Sprite("footed")->Pivot(), engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(bed.Sprite("missing"), nullptr);
    // Nothing outside the sprites folder, however the name is written.
    for (const char* outside : {"../sprites/red", "/red", "sub/../../sprites/red", "..\\sprites\\red"})
        EXPECT_EQ(bed.Sprite(outside), nullptr) << outside;
    EXPECT_EQ(bed.Sprite((FixturePath("sprites") / "red").string()), nullptr);  // even one that exists
    EXPECT_EQ(bed.Sprite("garbage"), nullptr);
    // A broken sidecar is reported and the picture still loads with the defaults.
    ASSERT_NE(bed.Sprite("broken"), nullptr);
    EXPECT_EQ(bed.Sprite("broken")->Pivot(), engine::Vector2(0.5f, 0.5f));
}

}  // namespace
