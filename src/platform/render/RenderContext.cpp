/*
 * Turns world-space quads and triangles into screen-space ones and hands them to the frame's
 * batch. Both shapes pass through Project, which can reject the whole shape before the batch sees
 * it, and SpriteUV supplies texture coordinates in the matching corner order. No state is kept
 * here, but batch must be set before a shape is added and view before anything is projected.
 */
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

bool RenderContext::Project(const Vector3* world, Vector2* screen, int count) const {
    bool left = true, right = true, above = true, below = true;
    const float width = view.halfWidth * 2.0f, height = view.halfHeight * 2.0f;
    for (int i = 0; i < count; ++i) {
        const Vector3 c = view.ToCamera(world[i]);
        if (c.z < view.nearClip) return false;
        screen[i] = view.Project(c).XY();
        // Each flag survives only while all points lie beyond that one edge. At width 1920, x
        // values of -50 and 2000 clear both left and right, so a shape wider than the screen is
        // not dropped for its width. A point exactly on an edge counts as on screen.
        left = left && screen[i].x < 0.0f;
        right = right && screen[i].x > width;
        above = above && screen[i].y < 0.0f;
        below = below && screen[i].y > height;
    }
    // Wholly off screen: nothing for the renderer to do, which saves it the clipping.
    return !(left || right || above || below);
}

void RenderContext::WorldQuad(SDL_Texture* texture, const Vector3 corners[4], const Vector2 uv[4],
                              const Color colors[4]) const {
    Vector2 screen[4];
    if (Project(corners, screen, 4)) batch->Quad(texture, screen, uv, colors);
}

void RenderContext::WorldTriangle(SDL_Texture* texture, const Vector3 corners[3], const Vector2 uv[3],
                                  Color color) const {
    Vector2 screen[3];
    if (Project(corners, screen, 3)) batch->Triangle(texture, screen, uv, color);
}

SDL_Texture* RenderContext::White() const { return sprites ? sprites->White()->Texture() : nullptr; }

void SpriteUV(const Sprite& sprite, bool flipX, bool flipY, Vector2 uv[4]) {
    // A library sprite knows its texture's size before it is rasterised, so building shapes
    // asks nothing of the texture; a sprite made around a bare texture measures it.
    int tw = 1, th = 1;
    // Without a picture the size stays 1 x 1, which keeps the divisions below from dividing by
    // zero.
    if (sprite.HasPicture()) {
        if (sprite.TextureWidth() > 0 && sprite.TextureHeight() > 0) {
            tw = sprite.TextureWidth();
            th = sprite.TextureHeight();
        } else if (sprite.Texture()) {
            SDL_QueryTexture(sprite.Texture(), nullptr, nullptr, &tw, &th);
        }
    }
    // A 32 pixel wide sprite at x 64 of a 256 pixel texture spans u 0.25 to 0.375.
    float u0 = static_cast<float>(sprite.X()) / static_cast<float>(tw);
    float u1 = static_cast<float>(sprite.X() + sprite.PixelWidth()) / static_cast<float>(tw);
    float v0 = static_cast<float>(sprite.Y()) / static_cast<float>(th);  // top of the picture
    float v1 = static_cast<float>(sprite.Y() + sprite.PixelHeight()) / static_cast<float>(th);
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // v grows downwards, so the bottom corners take v1. A flip has already swapped the values,
    // which mirrors the picture while the corners keep their order.
    uv[0] = {u0, v1};
    uv[1] = {u1, v1};
    uv[2] = {u1, v0};
    uv[3] = {u0, v0};
}

}  // namespace engine
