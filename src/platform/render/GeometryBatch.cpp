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

void GeometryBatch::Use(SDL_Texture* texture) {
    if (texture != texture_) Flush();
    texture_ = texture;
}

void GeometryBatch::Quad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uv[4], Color color) {
    const Color colors[4] = {color, color, color, color};
    Quad(texture, corners, uv, colors);
}

void GeometryBatch::Quad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uv[4], const Color colors[4]) {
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
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({{corners[i].x, corners[i].y}, Bytes(colors[i]), TexCoord(uv[i])});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void GeometryBatch::Triangle(SDL_Texture* texture, const Vector2 corners[3], const Vector2 uv[3], Color color) {
    Use(texture);
    const int base = static_cast<int>(vertices_.size());
    const SDL_Color c = Bytes(color);
    for (int i = 0; i < 3; ++i) {
        vertices_.push_back({{corners[i].x, corners[i].y}, c, TexCoord(uv[i])});
        indices_.push_back(base + i);
    }
}

void GeometryBatch::Flush() {
    if (!vertices_.empty() && renderer_) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
