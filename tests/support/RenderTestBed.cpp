/*
 * Builds a headless window and an engine that draws to it, then lets tests read back pixels. The
 * window comes first because the render service is given a reference to it, and the input system
 * gets the same size.
 */
#include "support/RenderTestBed.h"

#include <cmath>
#include <stdexcept>

#include "support/Scenario.h"

RenderTestBed::RenderTestBed(int width, int height) {
    engine::WindowDef windowDef;
    windowDef.width = width;
    windowDef.height = height;
    windowDef.headless = true;
    auto window = engine::Window::Create(windowDef);
    // A test without a screen cannot go on, so the window's error becomes an exception.
    if (!window) throw std::runtime_error(window.error());
    window_ = std::move(*window);
    engine_ = std::make_unique<engine::Engine>();
    engine::RenderSystemDef def;
    def.spritesFolder = FixturePath("sprites");
    def.fontFolders = {PLUMAZO_FONT_DIR};
    render_ = &engine_->AddService<engine::RenderSystem>(*window_, def);
    engine_->GetInput().SetScreenSize(width, height);
}

// The engine goes first: its scenes still reach the render service while they are torn down.
RenderTestBed::~RenderTestBed() { engine_.reset(); }

// Where the window has no pixel to give, the result is the clear colour and not an error.
engine::Color RenderTestBed::Pixel(int x, int y) const { return window_->PixelAt(x, y).value_or(engine::Color::Clear()); }

bool Near(engine::Color a, engine::Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance &&
           std::fabs(a.a - b.a) <= tolerance;
}
