#include "platform/render/GeometryBatch.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

SDL_Color Bytes(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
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
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({{corners[i].x, corners[i].y}, Bytes(colors[i]), {uv[i].x, uv[i].y}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void GeometryBatch::Triangle(SDL_Texture* texture, const Vector2 corners[3], const Vector2 uv[3], Color color) {
    Use(texture);
    const int base = static_cast<int>(vertices_.size());
    const SDL_Color c = Bytes(color);
    for (int i = 0; i < 3; ++i) {
        vertices_.push_back({{corners[i].x, corners[i].y}, c, {uv[i].x, uv[i].y}});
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
