#pragma once

#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Bounds.h"
#include "platform/render/Drawable.h"
#include "platform/render/Strip.h"

namespace engine {

class SplineProfile;

// How the outline passes through a control point.
enum class ShapeTangentMode {
    Linear = 0,      // a corner: straight segments on both sides, the tangents are ignored
    Continuous = 1,  // a smooth curve along the left and right tangents (kept opposite by whoever edits them)
    Broken = 2,      // a curve whose left and right tangents are independent (a kink)
};

// A control point, in the shape object's local space.
struct SplinePoint {
    Vector3 position{};
    ShapeTangentMode tangentMode = ShapeTangentMode::Linear;
    Vector3 leftTangent{};   // towards the previous point, relative to `position`
    Vector3 rightTangent{};  // towards the next point, relative to `position`
    int spriteIndex = 0;     // edge picture of the profile for the segment from this point to the next
};

struct SplineShapeDef {
    const SplineProfile* profile = nullptr;  // null draws nothing
    std::vector<SplinePoint> points;
    int sortingOrder = 0;
    Material* material = nullptr;  // fade
};

// A closed shape through control points (the visible terrain): its inside is filled with the
// profile's fill picture, tiled in world units, and its outline carries the profile's edge
// pictures. The geometry is built by Regenerate, on demand; editing points or the profile marks
// it stale and the next draw rebuilds it. Drawing a built shape allocates nothing.
class SplineShape : public Drawable {
public:
    explicit SplineShape(const SplineShapeDef& def = {});

    const SplineProfile* Profile() const { return profile_; }
    void SetProfile(const SplineProfile* profile);

    int PointCount() const { return static_cast<int>(points_.size()); }
    void ClearPoints();
    // Inserts a linear point before `index` (clamped to 0..count).
    void InsertPointAt(int index, Vector3 position);
    // Accessors by index; out-of-range indices read defaults and write nothing.
    const SplinePoint& GetPoint(int index) const;
    void SetPosition(int index, Vector3 position);
    void SetTangentMode(int index, ShapeTangentMode mode);
    void SetLeftTangent(int index, Vector3 tangent);
    void SetRightTangent(int index, Vector3 tangent);
    void SetSpriteIndex(int index, int spriteIndex);

    // Builds the fill and edge geometry now.
    void Regenerate();
    bool IsStale() const { return stale_; }
    // The outline as built (local space): the sampled points, in order.
    const std::vector<Vector2>& Outline() const { return outline_; }
    // World rectangle of the outline; the object's position without points.
    Bounds GetBounds() const;

    void Draw(RenderContext& context) override;

private:
    struct FillVertex {
        Vector2 position;  // local
        Vector2 uv;
    };
    struct EdgeRun {
        int sprite;     // index into the profile's edges
        int first;      // into edgePoints_
        int count;
    };
    template <class Fn>
    void Edit(int index, Fn&& change);
    void SampleOutline();
    void BuildFill();
    void BuildEdges();
    void WarnIfCut(int pieces) const;

    const SplineProfile* profile_;
    std::vector<SplinePoint> points_;
    std::vector<Vector2> outline_;
    std::vector<int> segmentOfSample_;  // the control point each outline sample's segment starts at
    std::vector<FillVertex> fill_;      // triangles, three vertices each
    std::vector<StripPoint> edgePoints_;  // local space
    std::vector<EdgeRun> edgeRuns_;
    std::vector<StripPoint> scratch_;   // edge points in world space, reused every frame
    bool stale_ = true;
};

}  // namespace engine
