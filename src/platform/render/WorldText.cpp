#include "platform/render/WorldText.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"

namespace engine {

WorldText::WorldText(const WorldTextDef& def)
    : text_(def.text), fontSize_(def.fontSize), color_(def.color), anchor_(def.anchor) {
    SetSortingOrder(def.sortingOrder);
    SetMaterial(def.material);
}

void WorldText::Draw(RenderContext& context) {
    Color color = color_;
    color.a *= Fade();
    if (color.a <= 0.0f || text_.empty() || !context.fonts || fontSize_ <= 0.0f) return;
    // The same density as the sprites, so a popup is as sharp as the block it stands over.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(fontSize_ * context.pixelsPerUnit)), 4, 512);
    if (!image_.Update(context.renderer, *context.fonts, text_, pixelSize)) return;
    const float unitsPerPixel = fontSize_ / static_cast<float>(pixelSize);
    const float w = static_cast<float>(image_.Width()) * unitsPerPixel;
    const float h = static_cast<float>(image_.Height()) * unitsPerPixel;
    const float x0 = -anchor_.x * w, y0 = -anchor_.y * h;
    const Transform& t = transform();
    const Vector3 corners[4] = {t.TransformPoint({x0, y0, 0}), t.TransformPoint({x0 + w, y0, 0}),
                                t.TransformPoint({x0 + w, y0 + h, 0}), t.TransformPoint({x0, y0 + h, 0})};
    const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    context.WorldQuad(image_.Texture(), corners, uv, color);
}

}  // namespace engine
