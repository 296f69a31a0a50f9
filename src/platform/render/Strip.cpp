/*
 * Draws a textured band along a row of points, each with its own width, colour and texture
 * position u. Draw works out one sideways offset per point and hands neighbouring pairs to
 * Segment, which cuts the band wherever u crosses a whole number. Each piece then shows at most
 * one repeat of the sprite.
 */
#include "platform/render/Strip.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"

namespace engine {
namespace {

constexpr float kMaxMiter = 2.0f;     // sharper joints are bevelled rather than spiking out
constexpr int kMaxRepeatsPerSegment = 64;

// The direction turned a quarter to the left: (1, 0) gives (0, 1).
Vector2 Normal(Vector2 d) { return Vector2{-d.y, d.x}.Normalized(); }

// The half-width offset at point i: along the mean of the neighbouring segments' normals,
// lengthened so that both edges stay parallel to their segments.
Vector2 JointOffset(const StripPoint* p, int count, int i) {
    const Vector2 before = i > 0 ? Normal(p[i].position.XY() - p[i - 1].position.XY()) : Vector2{};
    const Vector2 after = i + 1 < count ? Normal(p[i + 1].position.XY() - p[i].position.XY()) : Vector2{};
    Vector2 n = (before + after).Normalized();
    // The two normals cancel where the path turns straight back, so one of them is used alone.
    if (n.SqrMagnitude() == 0.0f) n = before.SqrMagnitude() > 0.0f ? before : after;
    const Vector2 reference = after.SqrMagnitude() > 0.0f ? after : before;
    const float cosine = Vector2::Dot(n, reference);
    // A right-angle turn has cosine 0.707 and lengthens the offset 1.41 times. From a 120 degree
    // turn on, the cap of 2 holds the offset to the point's full width.
    const float miter = cosine > 1.0f / kMaxMiter ? 1.0f / cosine : kMaxMiter;
    return n * (p[i].width * 0.5f * miter);
}

}  // namespace

void Strip::Draw(RenderContext& context, const Sprite* sprite, const StripPoint* points, int count) {
    if (count < 2) return;
    SDL_Texture* texture = sprite && sprite->Texture() ? sprite->Texture() : context.White();
    // The sprite's rectangle in its texture, left to right.
    Vector2 uvRange[2] = {{0, 0}, {1, 1}};
    if (sprite && sprite->Texture()) {
        Vector2 uv[4];
        SpriteUV(*sprite, false, false, uv);
        uvRange[0] = uv[3];  // top left
        uvRange[1] = uv[1];  // bottom right
    }
    // Both segments at a joint use the same offset, so their quads meet without a gap or overlap.
    Vector2 previous = JointOffset(points, count, 0);
    for (int i = 0; i + 1 < count; ++i) {
        const Vector2 next = JointOffset(points, count, i + 1);
        Segment(context, texture, uvRange, points[i], points[i + 1], previous, next);
        previous = next;
    }
}

void Strip::Segment(RenderContext& context, SDL_Texture* texture, const Vector2 uvRange[2], const StripPoint& a,
                    const StripPoint& b, Vector2 offsetA, Vector2 offsetB) {
    // u may fall from a to b. The pieces are still walked upwards in u, and the signed span maps
    // them back to the right place.
    const float ua = std::min(a.u, b.u), ub = std::max(a.u, b.u);
    const float span = b.u - a.u;
    float from = ua;
    for (int piece = 0; piece < kMaxRepeatsPerSegment && from < ub; ++piece) {
        // With u from 0.25 to 2.5 the pieces are 0.25 to 1, 1 to 2 and 2 to 2.5, ending at t =
        // 0.33, 0.78 and 1.
        const float repeat = std::floor(from);
        const float to = std::min(ub, repeat + 1.0f);
        // Where along the segment this piece starts and ends (0 at a, 1 at b).
        const float t0 = span != 0.0f ? (from - a.u) / span : 0.0f;
        const float t1 = span != 0.0f ? (to - a.u) / span : 1.0f;
        auto at = [&](float t, float side) {
            const Vector3 centre = Vector3::Lerp(a.position, b.position, t);
            const Vector2 offset = Vector2::Lerp(offsetA, offsetB, t) * side;
            return Vector3{centre.x + offset.x, centre.y + offset.y, centre.z};
        };
        const Vector3 corners[4] = {at(t0, -1), at(t1, -1), at(t1, 1), at(t0, 1)};
        const Color colors[4] = {Color::Lerp(a.color, b.color, t0), Color::Lerp(a.color, b.color, t1),
                                 Color::Lerp(a.color, b.color, t1), Color::Lerp(a.color, b.color, t0)};
        // Taking off the whole repeats keeps the coordinates inside the sprite's own rectangle,
        // which may be only part of its texture.
        auto u = [&](float value) { return uvRange[0].x + (value - repeat) * (uvRange[1].x - uvRange[0].x); };
        const float u0 = u(from), u1 = u(to);
        // The sprite's top row goes to the left of the direction from a to b.
        const Vector2 uv[4] = {{u0, uvRange[1].y}, {u1, uvRange[1].y}, {u1, uvRange[0].y}, {u0, uvRange[0].y}};
        context.WorldQuad(texture, corners, uv, colors);
        from = to;
    }
    // The loop above draws nothing in this case, as from already equals ub.
    if (ua == ub) {  // no length along the texture: one quad on a single column
        const Vector3 corners[4] = {a.position - Vector3(offsetA), b.position - Vector3(offsetB),
                                    b.position + Vector3(offsetB), a.position + Vector3(offsetA)};
        const Color colors[4] = {a.color, b.color, b.color, a.color};
        const Vector2 uv[4] = {{uvRange[0].x, uvRange[1].y}, {uvRange[0].x, uvRange[1].y},
                               {uvRange[0].x, uvRange[0].y}, {uvRange[0].x, uvRange[0].y}};
        context.WorldQuad(texture, corners, uv, colors);
    }
}

}  // namespace engine
