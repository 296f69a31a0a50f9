/*
 * Paints back to front straight into the window, reading its size and the pointer afresh on every
 * call, so no drawing state is kept between frames.
 */
#include "content/PlaceholderPainter.h"

#include "platform/input/Input.h"
#include "platform/window/Window.h"

namespace content {

void PlaceholderPainter::OnRender(const engine::Time&) {
    const float w = static_cast<float>(window_.Width()), h = static_cast<float>(window_.Height());
    window_.Clear(engine::Color::Hex(0x8FD3FF));
    window_.FillRect(0, h * 0.8f, w, h * 0.2f, engine::Color::Hex(0x6BBF59));
    const engine::Vector2 p = input_.PointerPosition();
    const engine::Color marker = input_.PointerHeld() ? engine::Color::Hex(0xE8463A) : engine::Color::Hex(0xFFD23F);
    // Half of the 40-pixel side is subtracted to centre the square on the pointer.
    window_.FillRect(p.x - 20, p.y - 20, 40, 40, marker);
}

}  // namespace content
