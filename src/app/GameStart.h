#pragma once

#include <filesystem>
#include <future>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/system/Platform.h"
#include "platform/window/Window.h"

// A game started up to its first scene: the platform, the window, and the engine with the data
// loaded and checked. The members go in reverse order: the engine, then the window (the render
// service's textures belong to its renderer), then the platform. Held by the frame loop when the
// browser drives the frames after RunGame returned.
struct GameStart {
    explicit GameStart(engine::PlatformSession started) : platform(std::move(started)) {}
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    engine::PlatformSession platform;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Engine> engine;
    std::filesystem::path assets;  // the assets folder the data came from
    bool eventsOpen = false;       // the event log's file was opened by the start
    std::future<void> dataFreed;   // a window's start frees the parsed data files on a worker
};
