#include "platform/render/WorldText.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/RenderContext.h"

namespace engine {

WorldText::WorldText(const WorldTextDef& def)
    : text_(def.text),
      fontSize_(def.fontSize > 0.0f ? def.fontSize : 0.6f),
      pixelsPerUnit_(def.pixelsPerUnit > 0.0f ? std::clamp(def.pixelsPerUnit, 8.0f, 512.0f) : 0.0f),
      color_(def.color),
      pivot_(def.pivot),
      shadowColor_(def.shadowColor),
      shadowOffset_(def.shadowOffset),
      outlineColor_(def.outlineColor),
      outlineWidth_(std::max(0.0f, def.outlineWidth)) {
    SetSortingOrder(def.sortingOrder);
    SetMaterial(def.material);
}

void WorldText::Draw(RenderContext& context) {
    if (!context.fonts) return;
    // The raster size depends only on the authored size, never on zoom or scale tweens, so an
    // animated popup keeps its one texture.
    const float density = pixelsPerUnit_ > 0.0f ? pixelsPerUnit_ : std::clamp(context.pixelsPerUnit, 8.0f, 512.0f);
    const int pixels = std::max(4, static_cast<int>(std::lround(fontSize_ * density)));
    if (!image_.Update(context.renderer, *context.fonts, text_, pixels)) return;
    // The font's line height is a little more than its pixel size; scale so a line is fontSize tall.
    const float unitsPerPixel = fontSize_ / static_cast<float>(pixels);
    size_ = {static_cast<float>(image_.Width()) * unitsPerPixel, static_cast<float>(image_.Height()) * unitsPerPixel};
    const float fade = Fade();
    if (shadowColor_.a > 0.0f) Quad(context, shadowOffset_, shadowColor_.WithAlpha(shadowColor_.a * color_.a * fade));
    // The rim: the letters' own picture tinted and laid eight times around them, so any sky,
    // pale or dark, ends at a dark edge before the letters begin.
    if (outlineColor_.a > 0.0f && outlineWidth_ > 0.0f) {
        const Color rim = outlineColor_.WithAlpha(outlineColor_.a * color_.a * fade);
        const float w = outlineWidth_, d = outlineWidth_ * 0.7071f;
        for (const Vector2 o : {Vector2{w, 0}, Vector2{-w, 0}, Vector2{0, w}, Vector2{0, -w}, Vector2{d, d},
                                Vector2{-d, d}, Vector2{d, -d}, Vector2{-d, -d}})
            Quad(context, o, rim);
    }
    Quad(context, {}, color_.WithAlpha(color_.a * fade));
}

void WorldText::Quad(RenderContext& context, Vector2 offset, Color color) const {
    if (color.a <= 0.0f) return;
    const float x0 = -pivot_.x * size_.x + offset.x, x1 = x0 + size_.x;
    const float y0 = -pivot_.y * size_.y + offset.y, y1 = y0 + size_.y;
    const Transform& t = transform();
    const Vector3 corners[4] = {t.TransformPoint({x0, y0, 0}), t.TransformPoint({x1, y0, 0}),
                                t.TransformPoint({x1, y1, 0}), t.TransformPoint({x0, y1, 0})};
    const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    context.WorldQuad(image_.Texture(), corners, uv, color);
}

}  // namespace engine
