#pragma once

#include "platform/core/Service.h"

namespace engine {
class Input;
class Window;
}  // namespace engine

namespace content {

// Draws the placeholder scene: a sky, a ground strip and a square under the pointer.
class PlaceholderPainter : public engine::Service {
public:
    PlaceholderPainter(engine::Window& window, engine::Input& input) : window_(window), input_(input) {}
    void OnRender(const engine::Time& time) override;

private:
    engine::Window& window_;
    engine::Input& input_;
};

}  // namespace content
