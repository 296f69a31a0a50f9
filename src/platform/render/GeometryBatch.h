#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Collects textured triangles and hands them to the SDL renderer in as few calls as the drawing
// order allows: consecutive shapes with the same texture go in one call. Its buffers keep their
// capacity from frame to frame, so a steady scene allocates nothing.
//
// On a software renderer a quad of one colour that stands upright on the screen and shows its
// picture the right way round (most sprites, the backdrops, the interface) is copied instead:
// SDL's software renderer copies a rectangle many times faster than it fills triangles. The part
// off the screen is cut away first, so SDL never scales through a temporary surface. A picture
// with no see-through pixel may come with the blend mode none (the sprite library sets it on the
// software renderer): drawn opaque it is then copied unblended, and drawn see-through, blended.
class GeometryBatch {
public:
    GeometryBatch();
    ~GeometryBatch();
    GeometryBatch(const GeometryBatch&) = delete;
    GeometryBatch& operator=(const GeometryBatch&) = delete;

    // Before a frame's drawing. The renderer's kind decides whether quads may be copied.
    void Begin(SDL_Renderer* renderer);
    // Copies on a software renderer (the default); off draws every quad as triangles (the
    // benchmark's earlier path, and a check that both paths draw the same picture).
    void SetCopies(bool on) { copiesWanted_ = on; }
    // A quad: corners and texture coordinates in the same order around it (pixels; uv 0..1).
    // One larger than 512 px a side goes to the renderer as a grid of smaller quads.
    void Quad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uv[4], Color color);
    // A quad with a colour per corner (lines and trails fade along their length).
    void Quad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uv[4], const Color colors[4]);
    // A triangle (the fills of shapes).
    void Triangle(SDL_Texture* texture, const Vector2 corners[3], const Vector2 uv[3], Color color);
    // Draws what is pending. Also done on a texture change and at the end of each pass.
    void Flush();
    // Draw calls made since the counter was last reset (for tests and benchmarks); quads copied
    // as rectangles are counted apart.
    int DrawCalls() const { return drawCalls_; }
    int Copies() const { return copies_; }
    void ResetDrawCalls() { drawCalls_ = copies_ = 0; }

private:
    void Use(SDL_Texture* texture);
    void Piece(const Vector2 corners[4], const Vector2 uv[4], const Color colors[4]);
    // Copies the quad as a rectangle when it is one; false when it must go as triangles.
    bool Copy(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uv[4], Color color);
    // Runs `draw` with `texture` blended when the draw is see-through, whatever its own mode.
    template <class Draw>
    void BlendedWhere(SDL_Texture* texture, bool seeThrough, Draw&& draw);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    int copies_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    bool software_ = false;
    bool copiesWanted_ = true;
    bool seeThrough_ = false;  // a pending vertex is not fully opaque
};

}  // namespace engine
