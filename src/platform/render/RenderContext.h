#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/GeometryBatch.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontLibrary;
class Sprite;
class SpriteLibrary;

// What a drawable needs while the frame is drawn: the camera's view of this frame, the batch
// it adds its triangles to, and the shared libraries. Valid during OnRender only.
struct RenderContext {
    SDL_Renderer* renderer = nullptr;
    GeometryBatch* batch = nullptr;
    Camera::View view;
    SpriteLibrary* sprites = nullptr;
    FontLibrary* fonts = nullptr;
    float pixelsPerUnit = 128.0f;  // raster density of pictures made at run time (world texts)

    // Projects a quad given by its world corners (bottom left, bottom right, top right, top
    // left) and adds it; nothing when a corner is behind the near clip.
    void WorldQuad(SDL_Texture* texture, const Vector3 corners[4], const Vector2 uv[4], Color color) const;
    void WorldQuad(SDL_Texture* texture, const Vector3 corners[4], const Vector2 uv[4], const Color colors[4]) const;
    // A triangle given by its world corners; nothing when a corner is behind the near clip.
    void WorldTriangle(SDL_Texture* texture, const Vector3 corners[3], const Vector2 uv[3], Color color) const;
    // The white texture for untextured shapes.
    SDL_Texture* White() const;
    // Screen pixels of world points; false (and `screen` partly written) when one is behind the
    // near clip or all lie beyond one edge of the screen.
    bool Project(const Vector3* world, Vector2* screen, int count) const;
};

// Texture coordinates of a sprite's rectangle, in the corner order of WorldQuad, mirrored as asked.
void SpriteUV(const Sprite& sprite, bool flipX, bool flipY, Vector2 uv[4]);

}  // namespace engine
