#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

struct SDL_Texture;

namespace engine {

class Sprite;
struct RenderContext;

// Draws a ribbon of quads along a polyline, as lines, trails and shape edges need: the caller
// gives the two edge points of the ribbon at each step along it, with the distance travelled, and
// the builder adds the quads between consecutive steps. The texture's u runs with the distance,
// and a quad is split wherever u crosses a whole number, because the renderer cannot repeat a
// texture by itself: each piece then maps into one copy of the picture. Nothing is allocated.
class StripBuilder {
public:
    // `uPerUnit`: texture lengths per world unit of distance, >= 0; `uOffset`: the u at distance
    // 0 (a scroll); `tile`: repeat the picture instead of clamping u to 0..1. The picture's bottom
    // row lies along the `bottom` side, its top row along the `top` side.
    // A null sprite (or one without a texture) draws plain colour.
    StripBuilder(RenderContext& context, const Sprite* sprite, float uPerUnit, float uOffset, bool tile);

    // One step along the ribbon: its two side points (world), distance from the start (world
    // units, not decreasing) and colour. The first call only starts the ribbon.
    void Step(Vector3 bottom, Vector3 top, float distance, Color color);
    // The side direction (in the z-plane) of a ribbon at `at`, to be scaled by the half width:
    // the mean of the normals of the segments from `before` and to `after`, lengthened at a bend
    // (at most twice) so both segments keep their width; null for a missing neighbour at an end.
    static Vector3 JoinNormal(const Vector3* before, Vector3 at, const Vector3* after);
    // Ends the ribbon, so that the next Step starts a new one.
    void Break() { started_ = false; }

private:
    struct Edge {
        Vector3 bottom, top;
        float u;
        Color color;
    };
    void Between(const Edge& a, const Edge& b);
    void Piece(const Edge& a, const Edge& b, float uShift);
    static Edge Mix(const Edge& a, const Edge& b, float t);

    RenderContext& context_;
    SDL_Texture* texture_;
    Vector2 uvMin_{0.0f, 0.0f};  // the sprite's rectangle within its texture (v down)
    Vector2 uvMax_{1.0f, 1.0f};
    float uPerUnit_;
    float uOffset_;
    bool tile_;
    Edge last_{};
    bool started_ = false;
};

}  // namespace engine
