#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/RenderContext.h"

namespace engine {

// What an interface graphic needs while its canvas draws: the frame's render context and the
// mapping from canvas units (y up) to screen pixels (y down).
struct UIDrawContext {
    RenderContext* render = nullptr;
    float scale = 1.0f;  // pixels per canvas unit
    int screenHeight = 720;

    Vector2 ToPixels(Vector3 canvasPoint) const {
        return {canvasPoint.x * scale, static_cast<float>(screenHeight) - canvasPoint.y * scale};
    }
};

}  // namespace engine
