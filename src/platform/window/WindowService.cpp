/*
 * Passes the window's size to the input at frame start and presents the frame on render.
 */
#include "platform/window/WindowService.h"

#include "platform/input/Input.h"
#include "platform/window/Window.h"

namespace engine {

void WindowService::OnFrameStart(const Time&) { input_.SetScreenSize(window_.Width(), window_.Height()); }

void WindowService::OnRender(const Time&) { window_.Present(); }

}  // namespace engine
