#include "platform/render/RenderContext.h"

#include <SDL.h>

#include <utility>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

void RenderContext::WorldQuad(SDL_Texture* texture, const Vector3 corners[4], const Vector2 uv[4], Color color) const {
    const Color colors[4] = {color, color, color, color};
    WorldQuad(texture, corners, uv, colors);
}

void RenderContext::WorldQuad(SDL_Texture* texture, const Vector3 corners[4], const Vector2 uv[4],
                              const Color colors[4]) const {
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) {
        const Vector3 c = view.ToCamera(corners[i]);
        if (c.z < view.nearClip) return;
        screen[i] = view.Project(c).XY();
    }
    batch->Quad(texture, screen, uv, colors);
}

void RenderContext::WorldTriangle(SDL_Texture* texture, const Vector3 corners[3], const Vector2 uv[3],
                                  Color color) const {
    Vector2 screen[3];
    for (int i = 0; i < 3; ++i) {
        const Vector3 c = view.ToCamera(corners[i]);
        if (c.z < view.nearClip) return;
        screen[i] = view.Project(c).XY();
    }
    batch->Triangle(texture, screen, uv, color);
}

SDL_Texture* RenderContext::White() const { return sprites ? sprites->White()->Texture() : nullptr; }

void SpriteUV(const Sprite& sprite, bool flipX, bool flipY, Vector2 uv[4]) {
    int tw = 1, th = 1;
    if (sprite.Texture()) SDL_QueryTexture(sprite.Texture(), nullptr, nullptr, &tw, &th);
    float u0 = static_cast<float>(sprite.X()) / static_cast<float>(tw);
    float u1 = static_cast<float>(sprite.X() + sprite.PixelWidth()) / static_cast<float>(tw);
    float v0 = static_cast<float>(sprite.Y()) / static_cast<float>(th);  // top of the picture
    float v1 = static_cast<float>(sprite.Y() + sprite.PixelHeight()) / static_cast<float>(th);
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    uv[0] = {u0, v1};
    uv[1] = {u1, v1};
    uv[2] = {u1, v0};
    uv[3] = {u0, v0};
}

}  // namespace engine
