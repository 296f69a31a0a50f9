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
class GeometryBatch {
public:
    GeometryBatch();
    ~GeometryBatch();
    GeometryBatch(const GeometryBatch&) = delete;
    GeometryBatch& operator=(const GeometryBatch&) = delete;

    void Begin(SDL_Renderer* renderer) { renderer_ = renderer; }
    // A quad: corners and texture coordinates in the same order around it (pixels; uv 0..1).
    // One larger than 512 px a side goes to the renderer as a grid of smaller quads.
    void Quad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uv[4], Color color);
    // A quad with a colour per corner (lines and trails fade along their length).
    void Quad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uv[4], const Color colors[4]);
    // A triangle (the fills of shapes).
    void Triangle(SDL_Texture* texture, const Vector2 corners[3], const Vector2 uv[3], Color color);
    // Draws what is pending. Also done on a texture change and at the end of each pass.
    void Flush();
    // Draw calls made since the counter was last reset (for tests and benchmarks).
    int DrawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }

private:
    void Use(SDL_Texture* texture);
    void Piece(const Vector2 corners[4], const Vector2 uv[4], const Color colors[4]);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace engine
