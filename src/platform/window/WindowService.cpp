/*
 * Hands the input the view's size, bars excluded, as each frame starts, and presents the drawn
 * frame, logging only the first time.
 */
#include "platform/window/WindowService.h"

#include <spdlog/spdlog.h>

#include "platform/input/Input.h"
#include "platform/window/Window.h"

namespace engine {

void WindowService::OnFrameStart(const Time&) { input_.SetScreenSize(window_.Width(), window_.Height()); }

void WindowService::OnRender(const Time&) {
    window_.Present();
    if (shown_) return;
    shown_ = true;
    spdlog::debug("first frame shown");
}

}  // namespace engine
