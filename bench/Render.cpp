// Frame cost of the render service on the headless screen: a busy level's worth of sprites,
// particles, trails, texts and an interface, drawn through the software renderer. The counters
// report draw calls and heap allocations per frame (which must be zero once the scene is steady).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIInputHandler.h"
#include "platform/window/Window.h"

namespace {

// Total for the whole program since it started, so a benchmark takes the difference of two
// readings. It is constant-initialised, which makes it usable by allocations that happen while
// other globals are still being constructed.
std::atomic<long> allocations{0};

}  // namespace

// Counting allocations means replacing the global allocation functions; GCC cannot see that the
// replaced new and delete agree.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    // Relaxed order is enough: only the total matters, and no other data is published through it.
    // The default array new ends up here too, while memory that a C library takes straight from
    // malloc is not counted.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, which would look like a failure here, while operator
    // new has to return a real pointer; hence the one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A populated scene, already warmed up when the constructor returns, so that the benchmarks start
// timing in a steady state. The window is declared before the engine and is therefore destroyed
// after it: the render service inside the engine was given a reference to that window.
struct Scene {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Engine> engine;

    Scene(int sprites, int bursts) {
        engine::WindowDef w;
        w.headless = true;
        window = std::move(*engine::Window::Create(w));
        engine = std::make_unique<engine::Engine>();
        engine::RenderSystemDef def;
        def.spritesFolder = std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "sprites";
        def.fontFolders = {PLUMAZO_FONT_DIR};
        auto& render = engine->AddService<engine::RenderSystem>(*window, def);
        engine->GetInput().SetScreenSize(1280, 720);

        engine::GameObject* camera = engine->CreateObject("Camera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        const engine::Sprite* bird = render.Sprites().Get("placeholder/bird");
        const engine::Sprite* spark = render.Sprites().Get("placeholder/spark");
        for (int i = 0; i < sprites; ++i) {
            engine::GameObject* o = engine->CreateObject("Block");
            // Rows of 40, 0.4 units apart, starting at (-8, -4). Sprite 199 is in column 39 of row
            // 4, at x = 7.6, y = -2.4 and z = 1; with 1000 sprites the last row is 24, at y = 5.6.
            o->transform().SetPosition({static_cast<float>(i % 40) * 0.4f - 8.0f,
                                        static_cast<float>(i / 40) * 0.4f - 4.0f, static_cast<float>(i % 3)});
            engine::SpriteRendererDef s;
            s.sprite = bird;
            // Four sorting orders against three depths: the pair repeats only every 12 sprites, so
            // consecutive blocks differ in both and the renderer has real sorting to do, although
            // they all share one sprite.
            s.sortingOrder = i % 4;
            o->AddComponent<engine::SpriteRenderer>(s);
        }
        for (int i = 0; i < bursts; ++i) {
            engine::ParticleSystemDef p;
            p.looping = true;
            // 100 particles a second living one second each settle at about 100 alive, below the
            // limit of 120, so the limit does not hold back emission.
            p.rateOverTime = 100.0f;
            p.startLifetime = 1.0f;
            p.sprite = spark;
            p.maxParticles = 120;
            engine::GameObject* o = engine->CreateObject("Burst");
            o->transform().SetPosition({static_cast<float>(i) - 5.0f, 0, 0});
            o->AddComponent<engine::ParticleSystem>(p);
            o->AddComponent<engine::TrailRenderer>();
            engine::WorldTextDef t;
            t.text = "5000";
            o->AddComponent<engine::WorldText>(t);
        }
        engine::GameObject* canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine->CreateObject("EventSystem")->AddComponent<engine::UIInputHandler>();
        for (int i = 0; i < 12; ++i) {
            engine::GameObject* b = engine->CreateObject("Button", &canvas->transform());
            engine::RectTransformDef r;
            // Both anchors are the same point, so the buttons are placed by offset alone: 100, 250
            // and so on up to 1750 for the twelfth.
            r.anchorMin = r.anchorMax = {0, 0};
            r.anchoredPosition = {100.0f + 150.0f * static_cast<float>(i), 100.0f};
            r.sizeDelta = {120, 80};
            b->AddComponent<engine::RectTransform>(r);
            b->AddComponent<engine::Image>();
            b->AddComponent<engine::Button>();
            engine::GameObject* label = engine->CreateObject("Label", &b->transform());
            label->AddComponent<engine::RectTransform>();
            engine::TextDef text;
            text.text = std::to_string(i);
            label->AddComponent<engine::Text>(text);
        }
        // 90 frames are 1.5 seconds, longer than the one-second life of a particle, so by the end
        // old particles die as new ones appear. Timing that began earlier would include the growth
        // of the pools.
        for (int i = 0; i < 90; ++i) engine->Frame(1.0f / 60.0f);  // pools fill, texts rasterise
    }
};

void BM_RenderFrame(benchmark::State& state) {
    // The first argument is the number of sprites, the second the number of bursts, each of which
    // also brings a trail and a text. The canvas with its 12 buttons is the same for every pair.
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto* render = scene.engine->GetService<engine::RenderSystem>();
    long frames = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        scene.engine->Frame(1.0f / 60.0f);
        ++frames;
    }
    // The figure of the last frame, not an average over the run.
    state.counters["draw_calls"] = render->LastDrawCalls();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_RenderFrame)->Args({200, 4})->Args({1000, 10})->Unit(benchmark::kMillisecond);

// A headless frame between screenshots: everything but the pixel work.
void BM_FrameWithoutDrawing(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Switched off only after Scene has run its warm-up frames, so this case starts from the same
    // warmed scene as the others.
    scene.engine->GetService<engine::RenderSystem>()->SetDrawing(false);
    for (auto _ : state) scene.engine->Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithoutDrawing)->Args({200, 4})->Args({1000, 10})->Unit(benchmark::kMicrosecond);

// The drawing alone, without the rest of the frame loop.
void BM_RenderOnly(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto* render = scene.engine->GetService<engine::RenderSystem>();
    engine::Time time;
    // OnRender is called directly, so the frame time that the engine's loop would supply is filled
    // in by hand, scaled and unscaled alike.
    time.deltaTime = time.unscaledDeltaTime = 1.0f / 60.0f;
    long frames = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        // No engine frame runs between these calls, so the rest of the loop adds neither time nor
        // allocations to the figures.
        render->OnRender(time);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_RenderOnly)->Args({200, 4})->Args({1000, 10})->Unit(benchmark::kMillisecond);

}  // namespace
