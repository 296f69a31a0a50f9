#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/Window.h"

// An engine with the real render service on a headless screen, sprites from the test fixtures
// (tests/fixtures/sprites) and the interface font, for tests that look at pixels.
class RenderTestBed {
public:
    explicit RenderTestBed(int width = 1280, int height = 720);
    ~RenderTestBed();

    engine::Engine& GetEngine() { return *engine_; }
    engine::RenderSystem& Render() { return *render_; }
    engine::Window& GetWindow() { return *window_; }
    const engine::Sprite* Sprite(std::string_view name) { return render_->Sprites().Get(name); }

    // Runs one frame of 1/60 s (which draws it).
    void Frame() { engine_->Frame(1.0f / 60.0f); }
    // The colour of a pixel of the last frame drawn.
    engine::Color Pixel(int x, int y) const;

private:
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Engine> engine_;
    engine::RenderSystem* render_ = nullptr;
};

// Colours equal to within `tolerance` in every channel (rasterising and blending round).
bool Near(engine::Color a, engine::Color b, float tolerance = 0.03f);
