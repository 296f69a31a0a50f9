#include "platform/render/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kEpsilon = 1e-7f;

float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool InsideOrOn(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= -kEpsilon && Cross(b, c, p) >= -kEpsilon && Cross(c, a, p) >= -kEpsilon;
}

}  // namespace

float PolygonTriangulator::SignedArea2(std::span<const Vector2> polygon) {
    float sum = 0.0f;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

bool PolygonTriangulator::IsEar(std::span<const Vector2> polygon, int prev, int at, int next) const {
    const Vector2 a = polygon[static_cast<size_t>(prev)], b = polygon[static_cast<size_t>(at)],
                  c = polygon[static_cast<size_t>(next)];
    if (Cross(a, b, c) <= kEpsilon) return false;  // reflex or flat: not an ear
    for (int k : ring_) {
        if (k == prev || k == at || k == next) continue;
        const Vector2 p = polygon[static_cast<size_t>(k)];
        if (p == a || p == b || p == c) continue;  // a corner visited twice where the outline touches itself
        if (InsideOrOn(p, a, b, c)) return false;
    }
    return true;
}

void PolygonTriangulator::Triangulate(std::span<const Vector2> polygon, std::vector<int>& triangles) {
    const int n = static_cast<int>(polygon.size());
    ring_.clear();
    for (int i = 0; i < n; ++i)
        if (ring_.empty() || polygon[static_cast<size_t>(i)] != polygon[static_cast<size_t>(ring_.back())])
            ring_.push_back(i);
    while (ring_.size() > 1 &&
           polygon[static_cast<size_t>(ring_.front())] == polygon[static_cast<size_t>(ring_.back())])
        ring_.pop_back();
    if (SignedArea2(polygon) < 0.0f) std::reverse(ring_.begin(), ring_.end());

    size_t i = 0;
    int misses = 0;  // corners tried since the last cut; a full round without a cut means a bad outline
    while (ring_.size() >= 3) {
        const size_t m = ring_.size();
        const int prev = ring_[(i + m - 1) % m], at = ring_[i % m], next = ring_[(i + 1) % m];
        const float turn = Cross(polygon[static_cast<size_t>(prev)], polygon[static_cast<size_t>(at)],
                                 polygon[static_cast<size_t>(next)]);
        const bool flat = std::abs(turn) <= kEpsilon;
        const bool stuck = misses > static_cast<int>(m);
        if (flat || stuck || IsEar(polygon, prev, at, next)) {
            // A flat corner adds no area: drop it without a triangle. When stuck, cut anyway so a
            // self-crossing outline still ends.
            if (!flat) triangles.insert(triangles.end(), {prev, at, next});
            ring_.erase(ring_.begin() + static_cast<std::ptrdiff_t>(i % m));
            misses = 0;
            if (i >= ring_.size()) i = 0;
        } else {
            i = (i + 1) % m;
            ++misses;
        }
    }
}

}  // namespace engine
