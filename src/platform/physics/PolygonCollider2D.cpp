/*
 * Turns a polygon outline into Box2D shapes for its collider. A new outline is stored only when
 * each of its points is finite, and the stored one is scaled and offset into a scratch list
 * whenever shapes are built. A small convex outline goes to the sink as one piece; otherwise, or
 * when that piece is refused, it is cut into triangles that are added one by one.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/Triangulator.h"

namespace engine {
namespace {

// Pieces thinner than this are dropped: Box2D cannot build a hull from them.
constexpr float kMinArea2 = 2e-6f;

// Sums twice the signed area and compares both signs with the limit, so either winding passes; a
// unit square gives 2 or -2. The count must not exceed b2_maxPolygonVertices, the size of the
// local array.
bool AddPiece(Collider2D::ShapeSink& sink, const b2Vec2* points, int count) {
    b2Vec2 hullCheck[b2_maxPolygonVertices];
    for (int i = 0; i < count; ++i) hullCheck[i] = points[i];
    float area2 = 0.0f;
    for (int i = 0; i < count; ++i) area2 += b2Cross(hullCheck[i], hullCheck[(i + 1) % count]);
    if (area2 < kMinArea2 && -area2 < kMinArea2) return false;
    // Box2D welds points closer than half a slop and, left with no hull, silently makes a 2 m
    // box instead; such pieces are dropped here first.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (b2DistanceSquared(hullCheck[i], hullCheck[j]) < b2_linearSlop * b2_linearSlop) return false;
    b2PolygonShape shape;
    shape.Set(hullCheck, count);
    sink.Add(shape);
    return true;
}

}  // namespace

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) {
    // The whole list is checked before anything is assigned, so one bad point leaves the previous
    // outline and its shapes in place.
    for (Vector2 p : points)
        if (!Finite(p)) return ReportShapeProblem("a point is not a finite number");
    points_ = points;
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink, Vector2 offset, Vector2 scale) const {
    if (points_.size() < 3) {
        ReportShapeProblem("a polygon needs at least 3 points");
        return;
    }
    scratch_.clear();
    for (Vector2 p : points_) scratch_.push_back(Scaled(p, scale) + offset);
    // The size test also protects the fixed array below. Convexity is tested after scaling, where
    // a mirroring scale may have reversed the winding; both windings are accepted.
    if (scratch_.size() <= static_cast<size_t>(b2_maxPolygonVertices) && Triangulator::IsConvex(scratch_)) {
        b2Vec2 points[b2_maxPolygonVertices];
        for (size_t i = 0; i < scratch_.size(); ++i) points[i] = ToB2(scratch_[i]);
        // A refused piece, such as one with two nearly coincident points, falls through to the
        // triangles.
        if (AddPiece(sink, points, static_cast<int>(scratch_.size()))) return;
    }
    triangles_.clear();
    const int count = Triangulator::Triangulate(scratch_, triangles_);
    int added = 0;
    // Triangle t owns slots 3t to 3t + 2, so the second one reads slots 3, 4 and 5, each an index
    // into the scaled outline.
    for (int t = 0; t < count; ++t) {
        b2Vec2 tri[3];
        for (int k = 0; k < 3; ++k) tri[k] = ToB2(scratch_[static_cast<size_t>(triangles_[static_cast<size_t>(3 * t + k)])]);
        if (AddPiece(sink, tri, 3)) ++added;
    }
    // Single slivers are dropped silently; only an outline that yields no piece at all is
    // reported.
    if (added == 0) ReportShapeProblem("the polygon's points enclose no area");
}

}  // namespace engine
