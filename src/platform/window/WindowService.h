#pragma once

#include "platform/core/Service.h"

namespace engine {

class Input;
class Window;

// Keeps the input's screen size in step with the window and shows each frame once every
// drawing service has drawn. Added after the services that draw. The first frame shown is
// logged (debug level), so a start-up can be timed from outside the process.
class WindowService : public Service {
public:
    WindowService(Window& window, Input& input) : window_(window), input_(input) {}
    void OnFrameStart(const Time& time) override;
    void OnRender(const Time& time) override;

private:
    Window& window_;
    Input& input_;
    bool shown_ = false;
};

}  // namespace engine
