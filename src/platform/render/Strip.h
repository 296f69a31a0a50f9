#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

struct SDL_Texture;

namespace engine {

class Sprite;
struct RenderContext;

// One point of a ribbon: where the centre line passes, how wide and what colour it is there, and
// how far along the texture it is (in texture lengths; whole numbers are where the texture repeats).
struct StripPoint {
    Vector3 position;
    float width;
    Color color;
    float u;
};

// A ribbon through a row of points (lines, trails, the edges of shapes), drawn as quads with
// mitred joints. The texture repeats along the ribbon: the renderer cannot wrap texture
// coordinates, so a segment that spans a repeat is cut at it.
class Strip {
public:
    // Draws points[0 .. count-1]; fewer than two draw nothing. `sprite` null draws plain colour.
    static void Draw(RenderContext& context, const Sprite* sprite, const StripPoint* points, int count);

private:
    static void Segment(RenderContext& context, SDL_Texture* texture, const Vector2 uvRange[2], const StripPoint& a,
                        const StripPoint& b, Vector2 offsetA, Vector2 offsetB);
};

}  // namespace engine
