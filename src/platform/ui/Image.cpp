#include "platform/ui/Image.h"

#include "platform/render/Sprite.h"
#include "platform/ui/UIDrawContext.h"

namespace engine {
namespace {

// Shrinks the corners towards their centre so that the picture keeps its width / height.
void FitAspect(Vector2 c[4], float aspect) {
    const Vector2 right = (c[1] - c[0]), up = (c[3] - c[0]);
    const float w = right.Magnitude(), h = up.Magnitude();
    if (w <= 0.0f || h <= 0.0f || aspect <= 0.0f) return;
    float sx = 1.0f, sy = 1.0f;
    if (w / h > aspect) sx = (h * aspect) / w;
    else sy = (w / aspect) / h;
    const Vector2 centre = (c[0] + c[2]) * 0.5f;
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

}  // namespace engine
