#include "platform/render/GeometryBatch.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// SDL's software renderer tears a textured triangle much larger than the screen (a backdrop
// scaled to cover the whole view is two of them) into slivers of wrong texels, so a quad wider
// or taller than this many pixels goes to it in pieces no bigger.
constexpr float kMaxSide = 512.0f;
constexpr int kMaxPieces = 16;  // per side

SDL_Color Bytes(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

int PiecesPerSide(const Vector2 corners[4]) {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, corners[i].x), x1 = std::max(x1, corners[i].x);
        y0 = std::min(y0, corners[i].y), y1 = std::max(y1, corners[i].y);
    }
    const float side = std::max(x1 - x0, y1 - y0);
    return std::clamp(static_cast<int>(std::ceil(side / kMaxSide)), 1, kMaxPieces);
}

// The point at (s, t) of a quad whose corners run bottom left, bottom right, top right, top left.
template <class T>
T Bilinear(const T q[4], float s, float t) {
    const T bottom = q[0] + (q[1] - q[0]) * s;
    const T top = q[3] + (q[2] - q[3]) * s;
    return bottom + (top - bottom) * t;
}

// The renderer rejects a whole batch over one texture coordinate outside 0..1, and strips cut
// at whole repeats land a rounding error past the ends (-0.0000001), so coordinates are clamped.
SDL_FPoint TexCoord(Vector2 uv) { return {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}; }

Color Bilinear(const Color q[4], float s, float t) {
    auto mix = [](Color a, Color b, float k) {
        return Color(a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k);
    };
    return mix(mix(q[0], q[1], s), mix(q[3], q[2], s), t);
}

}  // namespace

GeometryBatch::GeometryBatch() {
    // Room for a busy frame up front; it grows (once) if a scene needs more.
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

GeometryBatch::~GeometryBatch() = default;

void GeometryBatch::Begin(SDL_Renderer* renderer) {
    renderer_ = renderer;
    software_ = false;
    if (!renderer_) return;
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (SDL_GetRendererOutputSize(renderer_, &screenWidth_, &screenHeight_) != 0) software_ = false;
}

namespace {

// Within this many pixels (or this much of a texture) two coordinates count as one: what the
// projection's rounding leaves of a quad that stands upright.
constexpr float kUprightPixels = 0.01f;
constexpr float kUprightTexture = 1e-5f;

bool NearlyEqualForCopy(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

}  // namespace

bool GeometryBatch::Copy(SDL_Texture* texture, const Vector2 c[4], const Vector2 uv[4], Color color) {
    // Corners run bottom left, bottom right, top right, top left; on the screen y grows down.
    const bool upright = NearlyEqualForCopy(c[0].y, c[1].y, kUprightPixels) && NearlyEqualForCopy(c[2].y, c[3].y, kUprightPixels) &&
                         NearlyEqualForCopy(c[0].x, c[3].x, kUprightPixels) && NearlyEqualForCopy(c[1].x, c[2].x, kUprightPixels) &&
                         NearlyEqualForCopy(uv[0].y, uv[1].y, kUprightTexture) && NearlyEqualForCopy(uv[2].y, uv[3].y, kUprightTexture) &&
                         NearlyEqualForCopy(uv[0].x, uv[3].x, kUprightTexture) && NearlyEqualForCopy(uv[1].x, uv[2].x, kUprightTexture);
    // The right way round: left on the left, the picture's top (v = 0 side) at the top. A
    // mirrored copy would go through SDL's turning path, which makes a surface per call.
    if (!upright || !(c[1].x > c[0].x) || !(c[0].y > c[3].y) || !(uv[1].x > uv[0].x) || !(uv[0].y > uv[3].y))
        return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    // The visible part only, and the part of the picture that lands there.
    const float x0 = c[0].x, x1 = c[1].x, y0 = c[3].y, y1 = c[0].y;
    const float cx0 = std::max(x0, 0.0f), cx1 = std::min(x1, static_cast<float>(screenWidth_));
    const float cy0 = std::max(y0, 0.0f), cy1 = std::min(y1, static_cast<float>(screenHeight_));
    if (cx1 <= cx0 || cy1 <= cy0) return true;  // nothing of it on the screen
    const float u0 = uv[0].x, u1 = uv[1].x, v0 = uv[3].y, v1 = uv[0].y;
    auto u = [&](float x) { return (u0 + (u1 - u0) * (x - x0) / (x1 - x0)) * static_cast<float>(tw); };
    auto v = [&](float y) { return (v0 + (v1 - v0) * (y - y0) / (y1 - y0)) * static_cast<float>(th); };
    const int sx0 = std::clamp(static_cast<int>(std::lround(u(cx0))), 0, tw);
    const int sx1 = std::clamp(static_cast<int>(std::lround(u(cx1))), 0, tw);
    const int sy0 = std::clamp(static_cast<int>(std::lround(v(cy0))), 0, th);
    const int sy1 = std::clamp(static_cast<int>(std::lround(v(cy1))), 0, th);
    if (sx1 <= sx0 || sy1 <= sy0) return false;  // thinner than a texel: triangles draw it
    const SDL_Rect source{sx0, sy0, sx1 - sx0, sy1 - sy0};
    // Whole pixels, as the software renderer places a copy, cut to the screen.
    const int dx0 = static_cast<int>(std::lround(cx0)), dx1 = static_cast<int>(std::lround(cx1));
    const int dy0 = static_cast<int>(std::lround(cy0)), dy1 = static_cast<int>(std::lround(cy1));
    if (dx1 <= dx0 || dy1 <= dy0) return true;
    const SDL_Rect target{dx0, dy0, dx1 - dx0, dy1 - dy0};
    Flush();
    const SDL_Color k = Bytes(color);
    // The copy takes the texture's colour and alpha as they are now; they go back to white at
    // once, so the texture's triangles are never tinted by them.
    SDL_SetTextureColorMod(texture, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(texture, k.a);
    BlendedWhere(texture, k.a < 255, [&] { SDL_RenderCopy(renderer_, texture, &source, &target); });
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++copies_;
    return true;
}

template <class Draw>
void GeometryBatch::BlendedWhere(SDL_Texture* texture, bool seeThrough, Draw&& draw) {
    // An opaque picture (blend mode none, set by the sprite library) drawn see-through blends
    // for that draw; SDL takes the mode when the draw is queued, so it goes back at once.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    const bool lend = seeThrough && texture && SDL_GetTextureBlendMode(texture, &mode) == 0 &&
                      mode == SDL_BLENDMODE_NONE;
    if (lend) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    draw();
    if (lend) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

void GeometryBatch::Use(SDL_Texture* texture) {
    if (texture != texture_) Flush();
    texture_ = texture;
}

void GeometryBatch::Quad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uv[4], Color color) {
    const Color colors[4] = {color, color, color, color};
    Quad(texture, corners, uv, colors);
}

void GeometryBatch::Quad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uv[4], const Color colors[4]) {
    const bool oneColour = colors[0] == colors[1] && colors[0] == colors[2] && colors[0] == colors[3];
    if (software_ && copiesWanted_ && texture && oneColour && Copy(texture, corners, uv, colors[0])) return;
    Use(texture);
    const int n = PiecesPerSide(corners);
    if (n == 1) {
        Piece(corners, uv, colors);
        return;
    }
    const float step = 1.0f / static_cast<float>(n);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const float s0 = static_cast<float>(i) * step, s1 = s0 + step;
            const float t0 = static_cast<float>(j) * step, t1 = t0 + step;
            const Vector2 c[4] = {Bilinear(corners, s0, t0), Bilinear(corners, s1, t0), Bilinear(corners, s1, t1),
                                  Bilinear(corners, s0, t1)};
            const Vector2 u[4] = {Bilinear(uv, s0, t0), Bilinear(uv, s1, t0), Bilinear(uv, s1, t1),
                                  Bilinear(uv, s0, t1)};
            const Color k[4] = {Bilinear(colors, s0, t0), Bilinear(colors, s1, t0), Bilinear(colors, s1, t1),
                                Bilinear(colors, s0, t1)};
            Piece(c, u, k);
        }
    }
}

void GeometryBatch::Piece(const Vector2 corners[4], const Vector2 uv[4], const Color colors[4]) {
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back({{corners[i].x, corners[i].y}, Bytes(colors[i]), TexCoord(uv[i])});
        seeThrough_ = seeThrough_ || vertices_.back().color.a < 255;
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void GeometryBatch::Triangle(SDL_Texture* texture, const Vector2 corners[3], const Vector2 uv[3], Color color) {
    Use(texture);
    const int base = static_cast<int>(vertices_.size());
    const SDL_Color c = Bytes(color);
    seeThrough_ = seeThrough_ || c.a < 255;
    for (int i = 0; i < 3; ++i) {
        vertices_.push_back({{corners[i].x, corners[i].y}, c, TexCoord(uv[i])});
        indices_.push_back(base + i);
    }
}

void GeometryBatch::Flush() {
    if (!vertices_.empty() && renderer_) {
        BlendedWhere(texture_, seeThrough_, [&] {
            SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
        });
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
    seeThrough_ = false;
}

}  // namespace engine
