#include "platform/render/StripBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"

namespace engine {
namespace {

// More pieces than this between two steps means a texture far too small for the line; clamping
// keeps a mistaken setting from flooding the frame with quads.
constexpr int kMaxPiecesPerStep = 256;
constexpr float kMaxMiter = 2.0f;  // at most twice the half width at a corner

Vector3 PerpendicularOf(Vector3 from, Vector3 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 1e-6f) return {};
    return {-dy / length, dx / length, 0.0f};
}

}  // namespace

Vector3 StripBuilder::JoinNormal(const Vector3* before, Vector3 at, const Vector3* after) {
    const Vector3 in = before ? PerpendicularOf(*before, at) : Vector3{};
    const Vector3 out = after ? PerpendicularOf(at, *after) : Vector3{};
    const Vector3 sum = in + out;
    const float length = std::sqrt(sum.x * sum.x + sum.y * sum.y);
    // Where the line turns right back on itself the two cancel: take either side.
    if (length <= 1e-6f) return in.SqrMagnitude() > 0.0f ? in : out;
    const Vector3 normal = sum / length;
    // A bend keeps the ribbon's full width on both of its segments when the corner reaches out
    // by 1 / cos(half the turn); sharp turns are capped so the corner does not spike.
    const Vector3 side = in.SqrMagnitude() > 0.0f ? in : out;
    const float cosine = normal.x * side.x + normal.y * side.y;
    return normal * (1.0f / std::max(cosine, 1.0f / kMaxMiter));
}

StripBuilder::StripBuilder(RenderContext& context, const Sprite* sprite, float uPerUnit, float uOffset, bool tile)
    : context_(context), texture_(context.White()), uPerUnit_(uPerUnit), uOffset_(uOffset), tile_(tile) {
    if (!sprite || !sprite->Texture()) return;
    texture_ = sprite->Texture();
    Vector2 uv[4];
    SpriteUV(*sprite, false, false, uv);
    uvMin_ = {uv[0].x, uv[2].y};
    uvMax_ = {uv[1].x, uv[0].y};
}

StripBuilder::Edge StripBuilder::Mix(const Edge& a, const Edge& b, float t) {
    return {Vector3::Lerp(a.bottom, b.bottom, t), Vector3::Lerp(a.top, b.top, t), a.u + (b.u - a.u) * t,
            Color::Lerp(a.color, b.color, t)};
}

void StripBuilder::Step(Vector3 bottom, Vector3 top, float distance, Color color) {
    const Edge next{bottom, top, uOffset_ + distance * uPerUnit_, color};
    if (started_) Between(last_, next);
    last_ = next;
    started_ = true;
}

void StripBuilder::Between(const Edge& a, const Edge& b) {
    if (!tile_) {
        Edge from = a, to = b;
        from.u = std::clamp(from.u, 0.0f, 1.0f);
        to.u = std::clamp(to.u, 0.0f, 1.0f);
        return Piece(from, to, 0.0f);
    }
    const float span = b.u - a.u;
    if (span <= 0.0f) return Piece(a, b, -std::floor(a.u));
    // Cut at every whole u between the two steps; each piece is shifted into one copy, 0..1.
    float cell = std::floor(a.u);
    Edge from = a;
    for (int pieces = 0; pieces < kMaxPiecesPerStep && cell < b.u; ++pieces, cell += 1.0f) {
        const float cut = std::min(cell + 1.0f, b.u);
        const Edge to = Mix(a, b, (cut - a.u) / span);
        Piece(from, to, -cell);
        from = to;
    }
}

void StripBuilder::Piece(const Edge& a, const Edge& b, float uShift) {
    const Vector3 corners[4] = {a.bottom, b.bottom, b.top, a.top};
    const float ua = uvMin_.x + (a.u + uShift) * (uvMax_.x - uvMin_.x);
    const float ub = uvMin_.x + (b.u + uShift) * (uvMax_.x - uvMin_.x);
    const Vector2 uv[4] = {{ua, uvMax_.y}, {ub, uvMax_.y}, {ub, uvMin_.y}, {ua, uvMin_.y}};
    const Color colors[4] = {a.color, b.color, b.color, a.color};
    context_.WorldQuad(texture_, corners, uv, colors);
}

}  // namespace engine
