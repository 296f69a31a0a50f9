#include "platform/render/SplineShape.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/Sprite.h"
#include "platform/render/StripBuilder.h"

namespace engine {
namespace {

// The most fill tiles one shape is cut into (a level's terrain needs a few hundred).
constexpr double kMaxFillTiles = 65536;
constexpr int kDefaultSamples = 16;  // pieces per curved segment without a profile

// Keeps the part of a polygon on one side of a line x = c or y = c (Sutherland-Hodgman). A
// concave polygon cut into several parts comes out as one outline joined along the line by
// edges that enclose no area, which the triangulator passes over.
template <class Inside, class Cut>
void ClipSide(const std::vector<Vector2>& in, std::vector<Vector2>& out, Inside inside, Cut cut) {
    out.clear();
    for (size_t i = 0, n = in.size(); i < n; ++i) {
        const Vector2 a = in[i], b = in[(i + 1) % n];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) out.push_back(cut(a, b));
    }
}

Vector2 AtX(Vector2 a, Vector2 b, float x) { return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }
Vector2 AtY(Vector2 a, Vector2 b, float y) { return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }

Vector3 At(const Transform& t, Vector2 p) { return t.TransformPoint({p.x, p.y, 0.0f}); }

}  // namespace

SplineShape::SplineShape(const SplineShapeDef& def) : profile_(def.profile) {
    for (const SplinePoint& p : def.points) {
        const int i = spline_.GetPointCount();
        spline_.InsertPointAt(i, p.position);
        spline_.SetTangentMode(i, p.mode);
        spline_.SetLeftTangent(i, p.leftTangent);
        spline_.SetRightTangent(i, p.rightTangent);
        spline_.SetSpriteIndex(i, p.spriteIndex);
    }
    SetSortingOrder(def.sortingOrder);
    SetMaterial(def.material);
}

bool SplineShape::IsStale() const { return builtVersion_ != spline_.Version() || builtProfile_ != profile_; }

Bounds SplineShape::GetBounds() const {
    const Vector2 origin = transform().Position().XY();
    if (outline_.empty()) return {origin, origin};
    const Vector2 first = At(transform(), outline_[0]).XY();
    Bounds b{first, first};
    for (const Vector2& p : outline_) b.Encapsulate(At(transform(), p).XY());
    return b;
}

int SplineShape::EdgeQuadCount() const {
    int quads = 0;
    for (const EdgeRun& run : edgeRuns_) quads += std::max(run.count - 1, 0);
    return quads;
}

void SplineShape::Regenerate() {
    spline_.Tessellate(profile_ ? profile_->samplesPerCurve : kDefaultSamples, outline_, &segmentOf_);
    BuildFill();
    BuildEdges();
    builtVersion_ = spline_.Version();
    builtProfile_ = profile_;
    ++regenerations_;
}

void SplineShape::UvRect(const Sprite* sprite) {
    uvMin_ = {0.0f, 0.0f};
    uvMax_ = {1.0f, 1.0f};
    if (!sprite || !sprite->HasPicture()) return;  // built before the first draw: no rasterising here
    Vector2 uv[4];
    SpriteUV(*sprite, false, false, uv);
    uvMin_ = {uv[0].x, uv[2].y};
    uvMax_ = {uv[1].x, uv[0].y};
}

void SplineShape::BuildFill() {
    fill_.clear();
    if (outline_.size() < 3) return;
    const Sprite* picture = profile_ ? profile_->fill : nullptr;
    tile_ = {};
    if (picture && picture->Size().x > 0.0f) {
        // A repeat `fillTile` units across keeps the picture's shape; 0 takes its own size.
        const float across = profile_->fillTile > 0.0f ? profile_->fillTile : picture->Size().x;
        tile_ = {across, across * picture->Size().y / picture->Size().x};
    }
    UvRect(picture);
    if (tile_.x <= 0.0f || tile_.y <= 0.0f) return AddPiece(outline_, {}, {});
    // The tiles sit on a grid fixed to the shape's frame, so neighbouring shapes line up. The
    // outline is cut into rows of tiles, each row into tiles: a tile wholly inside is two
    // triangles, and only the tiles on the outline need triangulating.
    Bounds box{outline_[0], outline_[0]};
    for (const Vector2& p : outline_) box.Encapsulate(p);
    FitTiles(box);
    const int x0 = static_cast<int>(std::floor(box.min.x / tile_.x)),
              x1 = static_cast<int>(std::floor(box.max.x / tile_.x));
    const int y0 = static_cast<int>(std::floor(box.min.y / tile_.y)),
              y1 = static_cast<int>(std::floor(box.max.y / tile_.y));
    for (int ty = y0; ty <= y1; ++ty) {
        const float bottom = static_cast<float>(ty) * tile_.y, top = bottom + tile_.y;
        ClipSide(
            outline_, scratch_, [&](Vector2 p) { return p.y >= bottom; },
            [&](Vector2 a, Vector2 b) { return AtY(a, b, bottom); });
        ClipSide(
            scratch_, row_, [&](Vector2 p) { return p.y <= top; },
            [&](Vector2 a, Vector2 b) { return AtY(a, b, top); });
        if (row_.size() < 3) continue;
        for (int tx = x0; tx <= x1; ++tx) {
            const float left = static_cast<float>(tx) * tile_.x, right = left + tile_.x;
            ClipSide(
                row_, scratch_, [&](Vector2 p) { return p.x >= left; },
                [&](Vector2 a, Vector2 b) { return AtX(a, b, left); });
            ClipSide(
                scratch_, piece_, [&](Vector2 p) { return p.x <= right; },
                [&](Vector2 a, Vector2 b) { return AtX(a, b, right); });
            AddPiece(piece_, {left, bottom}, {right, top});
        }
    }
}

void SplineShape::FitTiles(const Bounds& box) {
    const double columns = std::ceil(static_cast<double>(box.Size().x) / tile_.x) + 1.0;
    const double rows = std::ceil(static_cast<double>(box.Size().y) / tile_.y) + 1.0;
    if (columns * rows <= kMaxFillTiles) return;
    // A picture far too small for its shape (or a shape far too big) would cut the fill into
    // millions of pieces: draw it with larger tiles, and say so.
    const float grow = static_cast<float>(std::sqrt(columns * rows / kMaxFillTiles)) + 1.0f;
    spdlog::error(
        "spline profile \"{}\": a fill tile of {} x {} units is too small for a shape of {} x {}; drawn {} "
        "times larger",
        profile_->Name(), tile_.x, tile_.y, box.Size().x, box.Size().y, grow);
    tile_ = tile_ * grow;
}

void SplineShape::AddPiece(const std::vector<Vector2>& piece, Vector2 lo, Vector2 hi) {
    if (piece.size() < 3) return;
    const bool tiled = hi.x > lo.x && hi.y > lo.y;
    auto vertex = [&](Vector2 p) {
        if (!tiled) return FillVertex{p, {0.5f, 0.5f}};
        const float s = (p.x - lo.x) / tile_.x, t = (p.y - lo.y) / tile_.y;  // 0..1 within the tile, t up
        return FillVertex{p, {uvMin_.x + s * (uvMax_.x - uvMin_.x), uvMax_.y - t * (uvMax_.y - uvMin_.y)}};
    };
    const float area = std::fabs(PolygonTriangulator::SignedArea2(piece)) * 0.5f;
    if (area <= 1e-9f) return;
    if (tiled && area >= (hi.x - lo.x) * (hi.y - lo.y) * (1.0f - 1e-5f)) {
        for (Vector2 p : {lo, Vector2{hi.x, lo.y}, hi, lo, hi, Vector2{lo.x, hi.y}}) fill_.push_back(vertex(p));
        return;
    }
    triangles_.clear();
    triangulator_.Triangulate(piece, triangles_);
    for (int index : triangles_) fill_.push_back(vertex(piece[static_cast<size_t>(index)]));
}

void SplineShape::BuildEdges() {
    edgeSteps_.clear();
    edgeRuns_.clear();
    const int n = static_cast<int>(outline_.size());
    if (!profile_ || profile_->edges.empty() || n < 3) return;
    // Each control point's segment is a run of consecutive corners, closed by the next run's first.
    for (int from = 0; from < n;) {
        int to = from + 1;
        while (to < n && segmentOf_[static_cast<size_t>(to)] == segmentOf_[static_cast<size_t>(from)]) ++to;
        const int index = spline_.GetPoint(segmentOf_[static_cast<size_t>(from)]).spriteIndex;
        if (index >= 0 && index < static_cast<int>(profile_->edges.size()) &&
            profile_->edges[static_cast<size_t>(index)])
            BuildEdgeRun(from, to, profile_->edges[static_cast<size_t>(index)]);
        from = to;
    }
}

void SplineShape::BuildEdgeRun(int from, int to, const Sprite* sprite) {
    const int n = static_cast<int>(outline_.size());
    auto corner = [&](int k) { return outline_[static_cast<size_t>(((k % n) + n) % n)]; };
    // Outwards is to the right of the direction of travel on an anticlockwise outline.
    const float outwards = PolygonTriangulator::SignedArea2(outline_) >= 0.0f ? -1.0f : 1.0f;
    // `edgeHeight` across (0: the picture's own), repeating at the length that keeps its shape.
    const float height = profile_->edgeHeight > 0.0f ? profile_->edgeHeight : sprite->Size().y;
    const float repeat = sprite->Size().y > 0.0f ? sprite->Size().x * height / sprite->Size().y : 0.0f;
    const float outer = height * 0.5f + profile_->edgeOffset, inner = height - outer;
    EdgeRun run{static_cast<int>(edgeSteps_.size()), 0, sprite, 0.0f};
    float distance = 0.0f;
    for (int k = from; k <= to; ++k) {
        const Vector3 prev{corner(k - 1)}, at{corner(k)}, next{corner(k + 1)};
        const Vector2 normal = StripBuilder::JoinNormal(&prev, at, &next).XY() * outwards;
        if (k > from) distance += Vector2::Distance(corner(k - 1), at.XY());
        edgeSteps_.push_back({at.XY() - normal * inner, at.XY() + normal * outer, distance});
        ++run.count;
    }
    // A whole number of copies per segment, so the picture never ends cut off at a control point.
    const float repeats = repeat > 0.0f ? std::max(1.0f, std::round(distance / repeat)) : 1.0f;
    run.uPerUnit = distance > 0.0f ? repeats / distance : 0.0f;
    edgeRuns_.push_back(run);
}

void SplineShape::Draw(RenderContext& context) {
    if (IsStale()) Regenerate();
    const float fade = Fade();
    if (!profile_ || fade <= 0.0f) return;
    DrawFill(context, fade);
    DrawEdges(context, fade);
}

namespace {

bool SameFillVertex(const SplineShape::FillVertex& a, const SplineShape::FillVertex& b) {
    return a.position == b.position && a.uv == b.uv;
}

}  // namespace

void SplineShape::DrawFill(RenderContext& context, float fade) const {
    const Sprite* picture = profile_->fill;
    if (fill_.empty() || !picture || !picture->Texture()) return;
    const Color color = Color::White().WithAlpha(fade);
    const Transform& t = transform();
    for (size_t i = 0; i + 2 < fill_.size();) {
        const FillVertex &a = fill_[i], &b = fill_[i + 1], &c = fill_[i + 2];
        // A whole tile is two triangles over one diagonal (a b c, a c d): drawn as the quad they
        // make, the same two triangles, which a software screen copies as a rectangle.
        if (i + 5 < fill_.size() && SameFillVertex(fill_[i + 3], a) && SameFillVertex(fill_[i + 4], c)) {
            const FillVertex& d = fill_[i + 5];
            const Vector3 corners[4] = {At(t, a.position), At(t, b.position), At(t, c.position), At(t, d.position)};
            const Vector2 uv[4] = {a.uv, b.uv, c.uv, d.uv};
            context.WorldQuad(picture->Texture(), corners, uv, color);
            i += 6;
            continue;
        }
        const Vector3 corners[3] = {At(t, a.position), At(t, b.position), At(t, c.position)};
        const Vector2 uv[3] = {a.uv, b.uv, c.uv};
        context.WorldTriangle(picture->Texture(), corners, uv, color);
        i += 3;
    }
}

void SplineShape::DrawEdges(RenderContext& context, float fade) const {
    const Transform& t = transform();
    const Color color = Color::White().WithAlpha(fade);
    for (const EdgeRun& run : edgeRuns_) {
        StripBuilder strip(context, run.sprite, run.uPerUnit, 0.0f, true);
        for (int k = run.first; k < run.first + run.count; ++k) {
            const EdgeStep& step = edgeSteps_[static_cast<size_t>(k)];
            strip.Step(At(t, step.inner), At(t, step.outer), step.distance, color);
        }
    }
}

}  // namespace engine
