/*
 * Draws a string as one textured quad inside its element's rectangle. Each draw first settles the
 * pixel size, then brings the shared text image up to that size, and only then measures it to
 * align the quad. Shrinking uses the same image as its measuring tool and remembers the outcome,
 * so the search runs again only when the text, the size on screen or the width changes.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

namespace engine {

int Text::PixelSize(UIDrawContext& context, TextImage::LineAlign lines, float width) {
    // Rasterised at the size it shows on screen, so it is sharp whatever the window.
    const int pixelSize = static_cast<int>(std::lround(fontSize_ * context.scale));
    if (!shrinkToFit_) return pixelSize;
    if (fit_.pixelSize == pixelSize && fit_.width == width && fit_.text == text_) return fit_.fitted;
    fit_.text = text_;
    fit_.pixelSize = pixelSize;
    fit_.width = width;
    fit_.fitted = pixelSize;
    if (!image_.Update(context.render->renderer, *context.render->fonts, text_, pixelSize, lines)) return pixelSize;
    const float widthPixels = width * context.scale;
    // Glyph widths grow about in proportion to the size; a step down covers the rounding.
    for (int size = pixelSize; image_.Width() > widthPixels && size > 4; ) {
        // At size 40, an image 300 pixels wide with room for 200 gives 40 * 200 / 300, cut to 26.
        // Taking at least one off each time guarantees the loop ends; at size 4 it stops even if
        // the text still overflows.
        size = std::max(4, std::min(size - 1, static_cast<int>(size * widthPixels / image_.Width())));
        fit_.fitted = size;
        if (!image_.Update(context.render->renderer, *context.render->fonts, text_, size, lines)) break;
    }
    return fit_.fitted;
}

void Text::DrawUI(UIDrawContext& context, float groupAlpha) {
    const Color color = DrawnColor(groupAlpha);
    if (color.a <= 0.0f || text_.empty() || !context.render->fonts) return;
    const auto lines = align_ == TextAlign::Left    ? TextImage::LineAlign::Left
                       : align_ == TextAlign::Right ? TextImage::LineAlign::Right
                                                    : TextImage::LineAlign::Center;
    const RectTransform& rect = *Rect();
    const Vector2 min = rect.LocalMin(), size = rect.Size();
    const int pixelSize = PixelSize(context, lines, size.x);
    // Needed even after fitting, since a remembered fit returns without touching the image.
    if (!image_.Update(context.render->renderer, *context.render->fonts, text_, pixelSize, lines)) return;
    // Back from pixels to canvas units, the space the rectangle is measured in: 300 pixels at
    // scale 1.5 are 200 units.
    const float w = static_cast<float>(image_.Width()) / context.scale;
    const float h = static_cast<float>(image_.Height()) / context.scale;
    // Overflowing text keeps its alignment: centred, 160 units in a 100 wide rectangle start 30
    // left of its edge and spill equally on both sides.
    const float x = align_ == TextAlign::Left ? min.x : align_ == TextAlign::Right ? min.x + size.x - w
                                                                                  : min.x + (size.x - w) * 0.5f;
    const float y = verticalAlign_ == TextVerticalAlign::Bottom ? min.y
                    : verticalAlign_ == TextVerticalAlign::Top  ? min.y + size.y - h
                                                                : min.y + (size.y - h) * 0.5f;
    const Transform& t = transform();
    const Vector2 corners[4] = {context.ToPixels(t.TransformPoint({x, y, 0})),
                                context.ToPixels(t.TransformPoint({x + w, y, 0})),
                                context.ToPixels(t.TransformPoint({x + w, y + h, 0})),
                                context.ToPixels(t.TransformPoint({x, y + h, 0}))};
    // Listed in the order of the corners, from the bottom left; v is 1 at the bottom because the
    // image's first row is its top.
    const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    context.render->batch->Quad(image_.Texture(), corners, uv, color);
}

}  // namespace engine
