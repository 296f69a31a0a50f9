/*
 * Turns an image into textured quads in the render batch. DrawUI either emits one quad over the
 * rectangle or hands over to DrawSliced, which cuts both the sprite and the rectangle into a three
 * by three grid. Corners and texture coordinates are listed in the same order, bottom left first
 * and then round by the bottom right, so each corner gets its own point of the picture.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

namespace engine {
namespace {

// Shrinks the corners towards their centre so that the picture keeps its width / height.
void FitAspect(Vector2 c[4], float aspect) {
    const Vector2 right = (c[1] - c[0]), up = (c[3] - c[0]);
    const float w = right.Magnitude(), h = up.Magnitude();
    // A rectangle without area or an aspect of zero would lead to a division by zero, so the
    // corners are left as they are.
    if (w <= 0.0f || h <= 0.0f || aspect <= 0.0f) return;
    float sx = 1.0f, sy = 1.0f;
    // Only the side that is too long shrinks: a 200 x 100 rectangle with aspect 1 gives sx = 0.5,
    // so the picture covers 100 x 100.
    if (w / h > aspect) sx = (h * aspect) / w;
    else sy = (w / aspect) / h;
    const Vector2 centre = (c[0] + c[2]) * 0.5f;
    // Half edges taken along the rectangle's own sides, so a turned image stays turned.
    const Vector2 hr = right * (0.5f * sx), hu = up * (0.5f * sy);
    c[0] = centre - hr - hu;
    c[1] = centre + hr - hu;
    c[2] = centre + hr + hu;
    c[3] = centre - hr + hu;
}

}  // namespace

void Image::DrawUI(UIDrawContext& context, float groupAlpha) {
    const Color color = DrawnColor(groupAlpha);
    if (color.a <= 0.0f) return;
    // With no texture there is nothing to slice, and a sliced image falls through to the plain
    // quad.
    if (type_ == ImageType::Sliced && sprite_ && sprite_->Texture()) {
        DrawSliced(context, color);
        return;
    }
    Vector2 corners[4];
    PixelCorners(context, corners);
    Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    SDL_Texture* texture = context.render->White();
    if (sprite_ && sprite_->Texture()) {
        texture = sprite_->Texture();
        SpriteUV(*sprite_, false, false, uv);
        if (preserveAspect_) FitAspect(corners, static_cast<float>(sprite_->PixelWidth()) / sprite_->PixelHeight());
    }
    context.render->batch->Quad(texture, corners, uv, color);
}

void Image::DrawSliced(UIDrawContext& context, Color color) {
    const auto& border = sprite_->Border();  // left, bottom, right, top, in texture pixels
    const Vector2 min = Rect()->LocalMin(), size = Rect()->Size();
    // Canvas units per texture pixel: a picture's own units map one to one onto the canvas.
    const float unit = 100.0f / sprite_->PixelsPerUnit();
    // At 100 pixels per unit a border pixel is one canvas unit; at 200 it is half a unit.
    float l = border[0] * unit, b = border[1] * unit, r = border[2] * unit, t = border[3] * unit;
    // Borders that do not fit share the width in proportion: 30 and 10 in a width of 20 give k =
    // 0.5, so 15 and 5, and the middle column has no width left.
    if (l + r > size.x && l + r > 0.0f) {
        const float k = size.x / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > size.y && b + t > 0.0f) {
        const float k = size.y / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {min.x, min.x + l, min.x + size.x - r, min.x + size.x};
    const float ys[4] = {min.y, min.y + b, min.y + size.y - t, min.y + size.y};
    Vector2 uv[4];
    SpriteUV(*sprite_, false, false, uv);  // bottom left, bottom right, top right, top left
    // Texture coordinates per texture pixel. dv is the bottom v minus the top v, so vs subtracts
    // when stepping up from the bottom and adds when stepping down from the top.
    const float du = (uv[1].x - uv[0].x) / static_cast<float>(sprite_->PixelWidth());
    const float dv = (uv[0].y - uv[3].y) / static_cast<float>(sprite_->PixelHeight());
    // Uses the border in texture pixels, not the shrunk l and r, so a squeezed border still shows
    // its whole strip of the picture.
    const float us[4] = {uv[0].x, uv[0].x + border[0] * du, uv[1].x - border[2] * du, uv[1].x};
    const float vs[4] = {uv[0].y, uv[0].y - border[1] * dv, uv[3].y + border[3] * dv, uv[3].y};
    const Transform& tr = transform();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // A border of zero or a middle squeezed away leaves an empty column or row, which adds
            // no quad.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            const Vector2 corners[4] = {context.ToPixels(tr.TransformPoint({xs[col], ys[row], 0})),
                                        context.ToPixels(tr.TransformPoint({xs[col + 1], ys[row], 0})),
                                        context.ToPixels(tr.TransformPoint({xs[col + 1], ys[row + 1], 0})),
                                        context.ToPixels(tr.TransformPoint({xs[col], ys[row + 1], 0}))};
            const Vector2 patch[4] = {{us[col], vs[row]}, {us[col + 1], vs[row]}, {us[col + 1], vs[row + 1]},
                                      {us[col], vs[row + 1]}};
            context.render->batch->Quad(sprite_->Texture(), corners, patch, color);
        }
    }
}

}  // namespace engine
