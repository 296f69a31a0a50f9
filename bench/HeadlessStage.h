#pragma once

// A headless screen with an engine, its render service and a main camera looking at the plane
// z = 0: what a benchmark of whole frames draws on. Include from the one source file of a
// benchmark program.

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/Window.h"

namespace bench {

class HeadlessStage {
public:
    // The camera stands `distance` units in front of the plane.
    explicit HeadlessStage(float distance) {
        engine::WindowDef windowDef;
        windowDef.headless = true;
        auto window = engine::Window::Create(windowDef);
        if (!window) return;
        screen_ = std::move(*window);
        engine_ = std::make_unique<engine::Engine>();
        render_ = &engine_->AddService<engine::RenderSystem>(*screen_, engine::RenderSystemDef{});
        engine::GameObject* camera = engine_->CreateObject("Main Camera");
        camera->transform().SetPosition({0, 0, -distance});
        camera->AddComponent<engine::Camera>();
    }
    // The engine goes first: its scene still reaches the render service while it is torn down.
    ~HeadlessStage() { engine_.reset(); }
    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;

    // False when no headless screen could be made.
    bool Ready() const { return engine_ != nullptr; }
    engine::Engine& GetEngine() { return *engine_; }
    engine::RenderSystem& Render() { return *render_; }

private:
    std::unique_ptr<engine::Window> screen_;
    std::unique_ptr<engine::Engine> engine_;
    engine::RenderSystem* render_ = nullptr;
};

}  // namespace bench
