#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

// How the outline passes through a control point.
enum class ShapeTangentMode {
    Linear = 0,      // a corner: the tangents are ignored and both sides are straight
    Continuous = 1,  // smooth: the left tangent is the mirror of the right one
    Broken = 2,      // the left and right tangents are used as they are (a curved corner)
};

// One control point of a closed outline, in the shape's own frame (world units).
struct SplinePoint {
    Vector3 position{};
    ShapeTangentMode mode = ShapeTangentMode::Linear;
    Vector3 leftTangent{};   // towards the previous point, relative to the position
    Vector3 rightTangent{};  // towards the next point, relative to the position
    int spriteIndex = 0;     // the profile's edge picture drawn from this point to the next
};

// The control points of a closed outline, in order; the last joins the first. Every change
// bumps a version, which is how the shape knows its geometry is stale.
class Spline {
public:
    int GetPointCount() const { return static_cast<int>(points_.size()); }
    const SplinePoint& GetPoint(int index) const { return points_[static_cast<size_t>(index)]; }
    Vector3 GetPosition(int index) const { return GetPoint(index).position; }

    // Removes every point (keeping the storage for the next outline).
    void Clear();
    // Inserts a linear point before `index` (0 .. GetPointCount()); out-of-range indices append.
    void InsertPointAt(int index, Vector3 position);
    // Index 0 .. GetPointCount() - 1 for all the setters.
    void SetPosition(int index, Vector3 position);
    void SetTangentMode(int index, ShapeTangentMode mode);
    void SetLeftTangent(int index, Vector3 tangent);
    void SetRightTangent(int index, Vector3 tangent);
    void SetSpriteIndex(int index, int spriteIndex);
    void RemovePointAt(int index);

    // The outline as a polygon in the x-y plane: each segment from point i to the next is a
    // straight line when neither end has a tangent towards it, else a cubic curve cut into
    // `detail` pieces (1..64). `out` receives the polygon's corners and `segmentOf` (when not
    // null) the control point each corner's outgoing edge starts from. Cleared first; keeps the
    // vectors' capacity.
    void Tessellate(int detail, std::vector<Vector2>& out, std::vector<int>* segmentOf = nullptr) const;

    std::uint64_t Version() const { return version_; }

private:
    // The point to edit, counting the edit.
    SplinePoint& Change(int index);
    // The tangents actually used at a point, after its mode.
    Vector2 OutTangent(int index) const;
    Vector2 InTangent(int index) const;

    std::vector<SplinePoint> points_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
