#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Bounds.h"
#include "platform/render/Drawable.h"
#include "platform/render/PolygonTriangulator.h"
#include "platform/render/Spline.h"

namespace engine {

class Sprite;
class SplineProfile;

struct SplineShapeDef {
    const SplineProfile* profile = nullptr;  // the look; null draws nothing (the outline is still built)
    std::vector<SplinePoint> points;         // the first outline, in order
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
    const SplineProfile* Profile() const { return profile_; }
    // Takes effect at the next Regenerate (or draw). Editing a profile's fields in place needs a
    // Regenerate of every shape that uses it.
    void SetProfile(const SplineProfile* profile) { profile_ = profile; }

    // Rebuilds the geometry from the spline and the profile now.
    void Regenerate();
    // The spline or the profile changed since the last regeneration.
    bool IsStale() const;
    // The world rectangle of the outline as last built (edges not included); empty at the
    // object's position without one.
    Bounds GetBounds() const;

    // What the last regeneration built, in the shape's frame (world units).
    // The outline's corners, in the spline's order (either winding).
    const std::vector<Vector2>& Outline() const { return outline_; }
    // Fill triangles, three corners each, split along the tile grid (built without a fill
    // picture too, with no tiling).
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
    void UvRect(const Sprite* sprite);
    void BuildFill();
    // Grows the fill tiles when the shape would need more of them than is sensible.
    void FitTiles(const Bounds& box);
    // Adds the fill triangles of one piece of the inside, the tile lo..hi (lo == hi: untiled).
    void AddPiece(const std::vector<Vector2>& piece, Vector2 lo, Vector2 hi);
    void BuildEdges();
    void BuildEdgeRun(int from, int to, const Sprite* sprite);
    void DrawFill(RenderContext& context, float fade) const;
    void DrawEdges(RenderContext& context, float fade) const;

    Spline spline_;
    const SplineProfile* profile_;
    std::uint64_t builtVersion_ = ~std::uint64_t{0};
    const SplineProfile* builtProfile_ = nullptr;
    int regenerations_ = 0;

    std::vector<Vector2> outline_;
    std::vector<int> segmentOf_;
    Vector2 tile_{};                 // world size of one fill tile; zero: untiled
    Vector2 uvMin_{}, uvMax_{1, 1};  // the fill picture's rectangle in its texture (v down)
    std::vector<int> triangles_;
    std::vector<Vector2> row_, piece_, scratch_;  // the outline cut to a row of tiles and to a tile
    std::vector<FillVertex> fill_;
    std::vector<EdgeStep> edgeSteps_;
    std::vector<EdgeRun> edgeRuns_;
    PolygonTriangulator triangulator_;
};

}  // namespace engine
