#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PicturePrefetch.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgSize.h"
#include "support/RenderTestBed.h"
#include "support/Scenario.h"

namespace {

namespace fs = std::filesystem;
using engine::SvgSize;

// The size of the texture a sprite got when it was drawn.
SvgSize TexturePixels(const engine::Sprite& sprite) {
    int w = 0, h = 0;
    if (sprite.Texture()) SDL_QueryTexture(sprite.Texture(), nullptr, nullptr, &w, &h);
    return {w, h};
}

// A sprite library over `folder` on the test bed's renderer, with the given raster density.
engine::SpriteLibrary LibraryOver(RenderTestBed& bed, const fs::path& folder, float pixelsPerUnit = 128.0f) {
    engine::RenderSettingsDef settings;
    settings.pixelsPerUnit = pixelsPerUnit;
    return engine::SpriteLibrary(bed.GetWindow().Renderer(), folder, settings);
}

// Headers whose size is read without rasterising, and the forms that must be rasterised to be
// measured. Odd sizes and densities are there because the rasteriser rounds up twice.
struct HeaderCase {
    const char* header;
    bool measured;
};

class SvgHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(SvgHeaderTest, APictureHasTheSizeItRasterisesTo) {
    RenderTestBed bed(64, 64);
    TempFolder folder;
    {
        std::ofstream out(folder / "p.svg");
        out << GetParam().header << "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#f00\"/></svg>";
    }
    const auto measured = engine::MeasureSvg(GetParam().header, 1.28f);
    EXPECT_EQ(measured.has_value(), GetParam().measured);
    if (measured) {  // asked for what scaling its natural size asks for
        SDL_Surface* natural = IMG_Load((folder / "p.svg").c_str());
        ASSERT_NE(natural, nullptr);
        EXPECT_EQ(measured->askedWidth, std::max(1, static_cast<int>(std::lround(natural->w * 1.28f))));
        EXPECT_EQ(measured->askedHeight, std::max(1, static_cast<int>(std::lround(natural->h * 1.28f))));
        SDL_FreeSurface(natural);
    }
    for (float density : {128.0f, 100.0f, 37.0f}) {
        auto library = LibraryOver(bed, folder.Path(), density);
        const engine::Sprite* sprite = library.Get("p");
        ASSERT_NE(sprite, nullptr);
        const SvgSize before{sprite->PixelWidth(), sprite->PixelHeight()};
        EXPECT_EQ(library.RasterisedCount(), 0);  // loading alone draws nothing
        EXPECT_EQ(TexturePixels(*sprite), before) << "at " << density << " pixels per unit";
        EXPECT_EQ((SvgSize{sprite->TextureWidth(), sprite->TextureHeight()}), before);
        EXPECT_EQ(library.RasterisedCount(), GetParam().measured ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, SvgHeaderTest,
    ::testing::Values(HeaderCase{R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)", true},
                      HeaderCase{R"(<svg width="33.3" height="17.25" viewBox="0 0 33.3 17.25">)", true},
                      HeaderCase{R"(<svg height = '1001' width='7px' stroke-width="9">)", true},
                      HeaderCase{R"(<?xml version="1.0"?><svg width="100.5" height="0.7">)", true},
                      HeaderCase{R"(<svg viewBox="0 0 50 20">)", false},
                      HeaderCase{R"(<svg width="50%" height="20" viewBox="0 0 50 20">)", false},
                      HeaderCase{R"(<svg width="2in" height="1in" viewBox="0 0 50 20">)", false},
                      HeaderCase{R"(<svg width="5e1" height="20">)", false}));

TEST(SpriteLibraryLazyTest, EveryShippedPictureKeepsItsSizeWhenItIsDrawn) {
    RenderTestBed bed(64, 64);
    auto library = LibraryOver(bed, fs::path(PLUMAZO_SOURCE_ASSETS) / "sprites");
    std::vector<std::pair<const engine::Sprite*, SvgSize>> loaded;
    for (const std::string& name : library.Names()) {
        const engine::Sprite* sprite = library.Get(name);
        ASSERT_NE(sprite, nullptr) << name;
        loaded.emplace_back(sprite, SvgSize{sprite->TextureWidth(), sprite->TextureHeight()});
    }
    EXPECT_EQ(library.RasterisedCount(), 0);
    for (const auto& [sprite, size] : loaded) EXPECT_EQ(TexturePixels(*sprite), size) << sprite->Name();
    EXPECT_EQ(library.RasterisedCount(), static_cast<int>(loaded.size()));  // every shipped picture waited
}

// A measured picture is rasterised once, at the size the header gives; the same size must be
// what reading it at its natural size and scaling that asks for, or its pixels would change.
TEST(SpriteLibraryLazyTest, EveryShippedPictureIsAskedForTheSizeItsNaturalSizeGives) {
    RenderTestBed bed(64, 64);  // SDL and its image reader ready
    const fs::path root = fs::path(PLUMAZO_SOURCE_ASSETS) / "sprites";
    constexpr float kScale = 1.28f;  // the default 128 pixels per unit of 100 SVG units
    int measured = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto size = engine::MeasureSvg(bytes, kScale);
        ASSERT_TRUE(size) << entry.path().filename() << ": its header does not say its size";
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_Surface* natural = IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        ASSERT_NE(natural, nullptr) << entry.path().filename();
        EXPECT_EQ(size->askedWidth, std::max(1, static_cast<int>(std::lround(natural->w * kScale))))
            << entry.path().filename();
        EXPECT_EQ(size->askedHeight, std::max(1, static_cast<int>(std::lround(natural->h * kScale))))
            << entry.path().filename();
        SDL_FreeSurface(natural);
        ++measured;
    }
    EXPECT_GT(measured, 100);
}

// The software renderer copies a picture with no see-through pixel unblended (the same picture,
// faster); a picture with any see-through pixel keeps blending. Headless is the software renderer.
TEST(SpriteLibraryLazyTest, OnlyOpaquePicturesAreDrawnUnblended) {
    RenderTestBed bed;
    for (const auto& [name, mode] : {std::pair{"red", SDL_BLENDMODE_NONE}, std::pair{"tophalf", SDL_BLENDMODE_BLEND}}) {
        const engine::Sprite* sprite = bed.Sprite(name);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->Texture(), nullptr);
        SDL_BlendMode got = SDL_BLENDMODE_INVALID;
        SDL_GetTextureBlendMode(sprite->Texture(), &got);
        EXPECT_EQ(got, mode) << name;
    }
}

TEST(SpriteLibraryLazyTest, APictureThatFailsOnItsFirstDrawIsTriedOnce) {
    RenderTestBed bed(64, 64);
    TempFolder folder;
    {
        std::ofstream out(folder / "p.svg");
        out << R"(<svg width="10" height="10">)";  // a header and nothing after it
    }
    auto library = LibraryOver(bed, folder.Path());
    const engine::Sprite* sprite = library.Get("p");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->HasPicture());
    fs::remove(folder / "p.svg");  // gone before the first draw
    EXPECT_EQ(sprite->Texture(), nullptr);
    EXPECT_FALSE(sprite->HasPicture());
    EXPECT_EQ(sprite->Texture(), nullptr);
    EXPECT_EQ(library.RasterisedCount(), 0);
}

// In the background every picture arrives at its size, rasterised once: those the frame thread
// draws before the worker reaches them are rasterised there (or waited for), the rest come in
// through RasterisePending without the frame thread waiting for any. The reference screen is
// made huge so that no backdrop counts as large (large pictures have their own test below).
TEST(SpriteLibraryBackgroundTest, EveryPictureArrivesOnceAtItsSizeWhetherDrawnFirstOrNot) {
    RenderTestBed bed(64, 64);
    engine::RenderSettingsDef settings;
    settings.referenceResolution = {1e5f, 1e5f};
    engine::SpriteLibrary library(bed.GetWindow().Renderer(), fs::path(PLUMAZO_SOURCE_ASSETS) / "sprites", settings);
    library.StartBackground();
    std::vector<std::pair<const engine::Sprite*, SvgSize>> loaded;
    for (const std::string& name : library.Names()) {
        const engine::Sprite* sprite = library.Get(name);
        ASSERT_NE(sprite, nullptr) << name;
        loaded.emplace_back(sprite, SvgSize{sprite->TextureWidth(), sprite->TextureHeight()});
    }
    library.RasterisePending();  // hands them all to the worker
    // The frame draws every fifth picture at once, racing the worker for some of them.
    for (std::size_t i = 0; i < loaded.size(); i += 5) EXPECT_EQ(TexturePixels(*loaded[i].first), loaded[i].second);
    while (library.Pending()) {
        library.RasterisePending();
        std::this_thread::yield();
    }
    for (const auto& [sprite, size] : loaded) EXPECT_EQ(TexturePixels(*sprite), size) << sprite->Name();
    EXPECT_EQ(library.RasterisedCount(), static_cast<int>(loaded.size()));
}

// A library that goes while its worker is busy stops the worker and frees what it made.
TEST(SpriteLibraryBackgroundTest, ALibraryGoesWhileItsWorkerIsBusy) {
    RenderTestBed bed(64, 64);
    auto library = LibraryOver(bed, fs::path(PLUMAZO_SOURCE_ASSETS) / "sprites");
    library.StartBackground();
    for (const std::string& name : library.Names()) ASSERT_NE(library.Get(name), nullptr);
    library.RasterisePending();
}

// A picture larger than the reference screen gets no texture until it is drawn, and once more
// than the kept number have one, those no frame drew lately give theirs back until drawn again.
// The reference screen is shrunk here so that small fixtures count as large.
TEST(SpriteLibraryLargeTest, ALargePictureWaitsForItsDrawAndGivesItsTextureBackWhenUnused) {
    static_assert(engine::SpriteLibrary::kKeptLarge == 2, "the frames below keep two");
    RenderTestBed bed(64, 64);
    TempFolder folder;
    const char* picture = R"(<svg width="%d" height="%d"><rect width="100%%" height="100%%" fill="red"/></svg>)";
    auto write = [&](const std::string& name, int side) {
        char text[160];
        std::snprintf(text, sizeof text, picture, side, side);
        std::ofstream(folder / (name + ".svg")) << text;
    };
    for (int i = 0; i < 3; ++i) write("large" + std::to_string(i), 20);  // 26 x 26 px: large
    write("small", 4);                                                   // 5 x 5 px
    engine::RenderSettingsDef settings;
    settings.referenceResolution = {10.0f, 10.0f};  // 100 px
    engine::SpriteLibrary library(bed.GetWindow().Renderer(), folder.Path(), settings);
    library.StartBackground();
    std::vector<const engine::Sprite*> large;
    for (int i = 0; i < 3; ++i) large.push_back(library.Get("large" + std::to_string(i)));
    ASSERT_NE(library.Get("small"), nullptr);
    do library.RasterisePending();
    while (library.Pending());
    EXPECT_EQ(library.RasterisedCount(), 1) << "only the small picture is rasterised ahead of its draw";
    EXPECT_EQ(library.LargeTextureCount(), 0);

    auto frame = [&](std::initializer_list<int> drawn) {
        library.RasterisePending();
        for (int i : drawn) EXPECT_EQ(TexturePixels(*large[static_cast<std::size_t>(i)]), (SvgSize{26, 26}));
    };
    frame({0, 1, 2});
    frame({0});  // the three were all drawn in the last frame: kept
    EXPECT_EQ(library.LargeTextureCount(), 3);
    const long long threeTextures = library.TextureBytes();
    frame({0});  // one of the two undrawn ones goes
    EXPECT_EQ(library.LargeTextureCount(), 2);
    EXPECT_EQ(library.TextureBytes(), threeTextures - 4 * 26 * 26);
    EXPECT_EQ(library.RasterisedCount(), 4);
    frame({1, 2});  // the released one is rasterised again on its draw, at its size
    EXPECT_EQ(library.RasterisedCount(), 5);
    for (const engine::Sprite* sprite : large) EXPECT_TRUE(sprite->HasPicture()) << sprite->Name();
}

// A screen that draws every frame has every loaded picture ready by the next frame, so none
// stalls play on its first appearance; a headless one rasterises only what it draws.
struct WarmUpCase {
    bool drawEveryFrame;
    int rasterisedAfterAFrame;  // of two loaded pictures, one of them on screen
};

class SpriteWarmUpTest : public ::testing::TestWithParam<WarmUpCase> {};

TEST_P(SpriteWarmUpTest, LoadedPicturesAreRasterisedBeforeTheNextFrameOnlyWhenEveryFrameIsDrawn) {
    engine::WindowDef windowDef;
    windowDef.width = 64;
    windowDef.height = 64;
    windowDef.headless = true;
    auto window = engine::Window::Create(windowDef);
    ASSERT_TRUE(window) << window.error();
    {
        engine::Engine engine;
        engine::RenderSystemDef def;
        def.spritesFolder = FixturePath("sprites");
        def.drawEveryFrame = GetParam().drawEveryFrame;
        auto& render = engine.AddService<engine::RenderSystem>(**window, def);
        engine::GameObject* camera = engine.CreateObject("Main Camera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        engine::SpriteRendererDef shown;
        shown.sprite = render.Sprites().Get("red");
        engine.CreateObject("shown")->AddComponent<engine::SpriteRenderer>(shown);
        ASSERT_NE(render.Sprites().Get("blue"), nullptr);  // loaded, never on screen
        render.SetDrawing(true);                           // what a script does for the frames before a screenshot
        engine.Frame(1.0f / 60.0f);
        EXPECT_EQ(render.Sprites().RasterisedCount(), GetParam().rasterisedAfterAFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SpriteWarmUpTest, ::testing::Values(WarmUpCase{true, 2}, WarmUpCase{false, 1}));

// Two backdrops (large against a shrunk reference screen) in a fresh folder.
void WriteBackdrops(const TempFolder& folder) {
    for (const char* colour : {"red", "blue"})
        std::ofstream(folder / (std::string(colour) + ".svg"))
            << R"(<svg width="20" height="20"><rect width="100%" height="100%" fill=")" << colour << R"("/></svg>)";
}

class SwapWhenReadyTest : public ::testing::TestWithParam<bool> {};

// A backdrop changed in the menu: with a background worker the old one stays drawn until the
// worker has made the new one's pixels, so no frame rasterises 10 MB; headless, at once.
TEST_P(SwapWhenReadyTest, TheOldPictureStaysUntilTheNewOneIsMadeOffTheFrame) {
    const bool background = GetParam();
    TempFolder folder;
    WriteBackdrops(folder);
    engine::WindowDef windowDef;
    windowDef.width = 64;
    windowDef.height = 64;
    windowDef.headless = true;
    auto window = engine::Window::Create(windowDef);
    ASSERT_TRUE(window) << window.error();
    engine::Engine engine;
    engine::RenderSystemDef def;
    def.spritesFolder = folder.Path();
    def.settings.referenceResolution = {10.0f, 10.0f};  // 100 px: both pictures are large
    def.rasteriseInBackground = background;
    auto& render = engine.AddService<engine::RenderSystem>(**window, def);
    engine::GameObject* camera = engine.CreateObject("Main Camera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    const engine::Sprite* red = render.Sprites().Get("red");
    const engine::Sprite* blue = render.Sprites().Get("blue");
    engine::SpriteRendererDef shown;
    shown.sprite = red;
    auto* backdrop = engine.CreateObject("backdrop")->AddComponent<engine::SpriteRenderer>(shown);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(render.Sprites().RasterisedCount(), 1);

    EXPECT_EQ(blue->Ready(), !background) << "a large picture waits for its draw unless prepared";
    backdrop->SetSpriteWhenReady(blue);
    if (background) {
        EXPECT_EQ(backdrop->GetSprite(), red);
        while (!blue->Ready()) {
            engine.Frame(1.0f / 60.0f);  // drawn meanwhile: the red one
            ASSERT_TRUE(blue->Ready() || backdrop->GetSprite() == red);
            std::this_thread::yield();
        }
        engine.Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(backdrop->GetSprite(), blue);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(TexturePixels(*blue), (SvgSize{26, 26}));
    EXPECT_EQ(render.Sprites().RasterisedCount(), 2);
    backdrop->SetSprite(red);  // a plain change drops a swap still to come
    EXPECT_EQ(backdrop->GetSprite(), red);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, SwapWhenReadyTest, ::testing::Bool());

// Pictures made before any renderer: each handed over once, exactly as the library would make
// it; the library asks for them first and makes the rest itself.
TEST(PicturePrefetchTest, EachPictureIsHandedOverOnceAndTheLibraryTakesItFirst) {
    TempFolder folder;
    WriteBackdrops(folder);
    std::ofstream(folder / "unsized.svg") << R"(<svg viewBox="0 0 20 20"><rect width="20" height="20"/></svg>)";
    engine::RenderSettingsDef settings;
    auto prefetch = engine::PicturePrefetch::Start(folder.Path(), settings, {"red", "unsized", "missing", "blue"});
    while (prefetch->Pending()) std::this_thread::yield();  // else a Take could claim one not begun
    SDL_Surface* red = prefetch->Take("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->w, 26);
    EXPECT_EQ(red->h, 26);
    SDL_FreeSurface(red);
    EXPECT_EQ(prefetch->Take("red"), nullptr) << "taken already";
    EXPECT_EQ(prefetch->Take("unsized"), nullptr) << "only pictures whose header states their size";
    EXPECT_EQ(prefetch->Take("missing"), nullptr);
    EXPECT_EQ(prefetch->Take("elsewhere"), nullptr);

    RenderTestBed bed(64, 64);
    auto library = LibraryOver(bed, folder.Path());
    library.UsePrefetch(prefetch);
    const engine::Sprite* blue = library.Get("blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(TexturePixels(*blue), (SvgSize{26, 26}));
    EXPECT_EQ(prefetch->Take("blue"), nullptr) << "the library took it";
}

}  // namespace
