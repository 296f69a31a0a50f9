#pragma once

#include <optional>

#include "platform/core/Vector2.h"

namespace engine {

class GameObject;
struct RenderContext;

// Something drawn over the world after every drawable, in screen space (the interface's
// canvases). Kept apart from the world so that the renderer does not depend on the interface.
class Overlay {
public:
    virtual ~Overlay() = default;
    // Lower draws first.
    virtual int OverlayOrder() const = 0;
    virtual void DrawOverlay(RenderContext& context, int screenWidth, int screenHeight) = 0;
    // Places its elements for the screen without drawing (a frame that is not drawn).
    virtual void LayoutOverlay(int screenWidth, int screenHeight) = 0;
    // The pixel at the centre of an object drawn by this overlay; empty when it is not one of its.
    virtual std::optional<Vector2> ScreenPointOf(GameObject& object) = 0;
};

}  // namespace engine
