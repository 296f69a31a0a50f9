/*
 * Tests outlines for convexity and cuts them into triangles by clipping ears. The signed area
 * supplies the winding, which lets both operations accept clockwise and counter-clockwise input.
 * The cutting works on a ring of indices, so the points themselves are neither copied into the
 * result nor reordered.
 */
#include "platform/physics/Triangulator.h"

#include <cstddef>

namespace engine {
namespace {

// Positive when o, a, b turn left, negative when they turn right, zero when they lie on one line:
// (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Holds only for a counter-clockwise triangle. Points on an edge or corner count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

float Triangulator::SignedArea2(const std::vector<Vector2>& outline) {
    float area = 0.0f;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        // The modulo closes the outline by pairing the last point with the first.
        const Vector2 a = outline[i], b = outline[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool Triangulator::IsConvex(const std::vector<Vector2>& outline) {
    const size_t n = outline.size();
    if (n < 3) return false;
    // Multiplying by the winding's sign makes a proper turn positive either way; collinear points
    // give zero and still pass.
    const float sign = SignedArea2(outline) >= 0.0f ? 1.0f : -1.0f;
    for (size_t i = 0; i < n; ++i)
        if (sign * Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]) < 0.0f) return false;
    return true;
}

int Triangulator::Triangulate(const std::vector<Vector2>& outline, std::vector<int>& out) {
    const int n = static_cast<int>(outline.size());
    if (n < 3) return 0;
    // Indices of the remaining outline, counter-clockwise.
    std::vector<int> ring(static_cast<size_t>(n));
    const bool ccw = SignedArea2(outline) >= 0.0f;
    // A clockwise outline is walked backwards, 3, 2, 1, 0 for four points, yet the stored indices
    // still refer to the caller's order.
    for (int i = 0; i < n; ++i) ring[static_cast<size_t>(i)] = ccw ? i : n - 1 - i;
    auto at = [&](int k) { return outline[static_cast<size_t>(ring[static_cast<size_t>(k)])]; };

    int made = 0;
    int guard = 2 * n * n;  // a bad outline cannot loop forever
    int i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        const int m = static_cast<int>(ring.size());
        const int prev = (i + m - 1) % m, next = (i + 1) % m;
        const Vector2 a = at(prev), b = at(i), c = at(next);
        // An ear needs a strict left turn, which rules out reflex and flat corners, and no other
        // remaining point inside its triangle.
        bool ear = Cross(a, b, c) > 0.0f;
        for (int k = 0; ear && k < m; ++k)
            if (k != prev && k != i && k != next && InTriangle(at(k), a, b, c)) ear = false;
        if (ear) {
            out.insert(out.end(), {ring[static_cast<size_t>(prev)], ring[static_cast<size_t>(i)],
                                   ring[static_cast<size_t>(next)]});
            ++made;
            ring.erase(ring.begin() + i);
            // After the erase, position i already holds the following corner; the modulo wraps it
            // to 0 when the last entry was removed.
            i = i % static_cast<int>(ring.size());
        } else {
            i = (i + 1) % m;
        }
    }
    // The ring is still longer than three if the guard ran out, and then only the ears cut so far
    // are returned. A four-point outline gives at most two triangles.
    if (ring.size() == 3 && Cross(at(0), at(1), at(2)) > 0.0f) {
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
        ++made;
    }
    return made;
}

}  // namespace engine
