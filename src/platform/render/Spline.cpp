/*
 * Edits the control points of a closed outline and flattens that outline into polygon corners.
 * Every edit raises version_, which a shape compares with the version it last built from. The
 * setters share Change for this, while clearing, inserting and removing raise it themselves.
 * Tessellate reads tangents through OutTangent and InTangent, which apply each point's mode, so
 * the stored tangents survive a switch to Linear and back.
 */
#include "platform/render/Spline.h"

#include <algorithm>
#include <cassert>

namespace engine {

void Spline::Clear() {
    points_.clear();
    ++version_;
}

void Spline::InsertPointAt(int index, Vector3 position) {
    SplinePoint p;
    p.position = position;
    // With 3 points, index 3, 7 or -1 all give the end iterator and append.
    const auto at = index >= 0 && index <= GetPointCount() ? points_.begin() + index : points_.end();
    points_.insert(at, p);
    ++version_;
}

void Spline::SetPosition(int index, Vector3 position) { Change(index).position = position; }

void Spline::SetTangentMode(int index, ShapeTangentMode mode) { Change(index).mode = mode; }

void Spline::SetLeftTangent(int index, Vector3 tangent) { Change(index).leftTangent = tangent; }

void Spline::SetRightTangent(int index, Vector3 tangent) { Change(index).rightTangent = tangent; }

void Spline::SetSpriteIndex(int index, int spriteIndex) { Change(index).spriteIndex = spriteIndex; }

SplinePoint& Spline::Change(int index) {
    assert(index >= 0 && index < GetPointCount());
    // Counted without comparing values, so writing the same position again still makes the
    // geometry stale.
    ++version_;
    return points_[static_cast<size_t>(index)];
}

void Spline::RemovePointAt(int index) {
    points_.erase(points_.begin() + index);
    ++version_;
}

Vector2 Spline::OutTangent(int index) const {
    const SplinePoint& p = GetPoint(index);
    switch (p.mode) {
        case ShapeTangentMode::Linear:
            return {};
        // A continuous point is smooth whichever tangent was authored: mirror the left one if
        // the right one is missing.
        case ShapeTangentMode::Continuous:
            return p.rightTangent.SqrMagnitude() > 0.0f ? p.rightTangent.XY() : -p.leftTangent.XY();
        case ShapeTangentMode::Broken:
            return p.rightTangent.XY();
    }
    return {};
}

Vector2 Spline::InTangent(int index) const {
    const SplinePoint& p = GetPoint(index);
    switch (p.mode) {
        case ShapeTangentMode::Linear:
            return {};
        case ShapeTangentMode::Continuous:
            // Same choice as OutTangent with the sign turned, which keeps both sides in line: a
            // right tangent of (2, 0) gives (-2, 0) here.
            return p.rightTangent.SqrMagnitude() > 0.0f ? -p.rightTangent.XY() : p.leftTangent.XY();
        case ShapeTangentMode::Broken:
            return p.leftTangent.XY();
    }
    return {};
}

void Spline::Tessellate(int detail, std::vector<Vector2>& out, std::vector<int>* segmentOf) const {
    out.clear();
    if (segmentOf) segmentOf->clear();
    detail = std::clamp(detail, 1, 64);
    const int n = GetPointCount();
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const Vector2 p0 = GetPosition(i).XY(), p3 = GetPosition(j).XY();
        const Vector2 c1 = p0 + OutTangent(i), c2 = p3 + InTangent(j);
        const bool straight = c1 == p0 && c2 == p3;
        // A straight segment needs only its start corner, and a lone point, being its own
        // neighbour, also yields one.
        const int pieces = straight || n < 2 ? 1 : detail;
        // Each segment adds its start and its inner points; the next segment adds its own start.
        for (int k = 0; k < pieces; ++k) {
            // With 4 pieces t is 0, 0.25, 0.5 and 0.75; at 0.5 the weights are 0.125, 0.375, 0.375
            // and 0.125.
            const float t = static_cast<float>(k) / static_cast<float>(pieces), u = 1.0f - t;
            out.push_back(p0 * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + p3 * (t * t * t));
            if (segmentOf) segmentOf->push_back(i);
        }
    }
}

}  // namespace engine
