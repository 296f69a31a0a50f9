#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Drawable.h"
#include "platform/render/PolygonTriangulator.h"
#include "platform/render/Spline.h"

namespace engine {

class Sprite;
class SplineShapeProfile;

struct SplineShapeDef {
    const SplineShapeProfile* profile = nullptr;  // null fills with plain white and draws no edges
    int detail = 16;              // pieces per curved segment, 1..64
    int sortingOrder = 0;
    Material* material = nullptr;  // fade
};

// A closed shape filled and edged from a spline: the visible terrain. Game code edits the
// spline's points and then calls Regenerate, which rebuilds the outline, the fill triangles and
// the edge strips at once in the shape's own frame; drawing then only places them. If the spline
// or the profile changed without a Regenerate, the next draw regenerates first.
class SplineShape : public Drawable {
public:
    explicit SplineShape(const SplineShapeDef& def = {});

    Spline& GetSpline() { return spline_; }
    const Spline& GetSpline() const { return spline_; }
    const SplineShapeProfile* Profile() const { return profile_; }
    void SetProfile(const SplineShapeProfile* profile);

    // Rebuilds the geometry from the spline and the profile now.
    void Regenerate();

    // What the last regeneration built, in the shape's frame (world units).
    // The outline's corners, in the spline's order (either winding).
    const std::vector<Vector2>& Outline() const { return outline_; }
    // Fill triangles, three corners each, split along the tile grid.
    struct FillVertex {
        Vector2 position;
        Vector2 uv;
    };
    const std::vector<FillVertex>& FillTriangles() const { return fill_; }
    int EdgeQuadCount() const;
    // Times the geometry has been built (tests prove drawing does not rebuild).
    int Regenerations() const { return regenerations_; }

    void Draw(RenderContext& context) override;

private:
    struct EdgeStep {
        Vector2 inner, outer;
        float distance;
    };
    struct EdgeRun {
        int first, count;  // into edgeSteps_
        const Sprite* sprite;
        float uPerUnit;
    };
    bool Stale() const;
    void UvRect(const Sprite* sprite);
    void BuildFill();
    void AddFillTriangle(const Vector2 corners[3]);
    void BuildEdges();
    void BuildEdgeRun(int from, int to, const Sprite* sprite);
    void DrawFill(RenderContext& context, float fade) const;
    void DrawEdges(RenderContext& context, float fade) const;

    Spline spline_;
    const SplineShapeProfile* profile_;
    int detail_;
    std::uint64_t builtVersion_ = ~std::uint64_t{0};
    const SplineShapeProfile* builtProfile_ = nullptr;
    int regenerations_ = 0;

    std::vector<Vector2> outline_;
    std::vector<int> segmentOf_;
    Vector2 tile_{};                  // world size of one fill tile; zero: untiled
    Vector2 uvMin_{}, uvMax_{1, 1};   // the fill picture's rectangle in its texture (v down)
    std::vector<int> triangles_;
    std::vector<FillVertex> fill_;
    std::vector<EdgeStep> edgeSteps_;
    std::vector<EdgeRun> edgeRuns_;
    PolygonTriangulator triangulator_;
};

}  // namespace engine
