#include "platform/render/SplineShape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/StripBuilder.h"

namespace engine {
namespace {

// A fill picture far smaller than its shape would cut the fill into a flood of pieces; past this
// many tiles under one triangle the rest are left out (and the look says the profile is wrong).
constexpr int kMaxTilesPerTriangle = 4096;
constexpr int kDefaultSamples = 16;  // pieces per curved segment without a profile
// A triangle clipped by a rectangle has at most 7 corners.
using Clipped = std::array<Vector2, 8>;

// Keeps the part of `in` on the kept side of one rectangle edge (Sutherland-Hodgman).
template <class Inside, class Cut>
int ClipEdge(const Clipped& in, int n, Clipped& out, Inside inside, Cut cut) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Vector2 a = in[static_cast<size_t>(i)], b = in[static_cast<size_t>((i + 1) % n)];
        const bool ia = inside(a), ib = inside(b);
        if (ia && m < 8) out[static_cast<size_t>(m++)] = a;
        if (ia != ib && m < 8) out[static_cast<size_t>(m++)] = cut(a, b);
    }
    return m;
}

int ClipToRect(Clipped& poly, int n, Vector2 lo, Vector2 hi) {
    Clipped tmp;
    auto atX = [](Vector2 a, Vector2 b, float x) { return Vector2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    auto atY = [](Vector2 a, Vector2 b, float y) { return Vector2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    n = ClipEdge(poly, n, tmp, [&](Vector2 p) { return p.x >= lo.x; }, [&](Vector2 a, Vector2 b) { return atX(a, b, lo.x); });
    n = ClipEdge(tmp, n, poly, [&](Vector2 p) { return p.x <= hi.x; }, [&](Vector2 a, Vector2 b) { return atX(a, b, hi.x); });
    n = ClipEdge(poly, n, tmp, [&](Vector2 p) { return p.y >= lo.y; }, [&](Vector2 a, Vector2 b) { return atY(a, b, lo.y); });
    n = ClipEdge(tmp, n, poly, [&](Vector2 p) { return p.y <= hi.y; }, [&](Vector2 a, Vector2 b) { return atY(a, b, hi.y); });
    return n;
}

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
    if (!sprite || !sprite->Texture()) return;
    Vector2 uv[4];
    SpriteUV(*sprite, false, false, uv);
    uvMin_ = {uv[0].x, uv[2].y};
    uvMax_ = {uv[1].x, uv[0].y};
}

void SplineShape::BuildFill() {
    fill_.clear();
    triangles_.clear();
    if (outline_.size() < 3) return;
    const Sprite* picture = profile_ ? profile_->fill : nullptr;
    tile_ = {};
    if (picture && picture->Size().x > 0.0f) {
        // A repeat `fillTile` units across keeps the picture's shape; 0 takes its own size.
        const float across = profile_->fillTile > 0.0f ? profile_->fillTile : picture->Size().x;
        tile_ = {across, across * picture->Size().y / picture->Size().x};
    }
    UvRect(picture);
    triangulator_.Triangulate(outline_, triangles_);
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const Vector2 corners[3] = {outline_[static_cast<size_t>(triangles_[i])],
                                    outline_[static_cast<size_t>(triangles_[i + 1])],
                                    outline_[static_cast<size_t>(triangles_[i + 2])]};
        AddFillTriangle(corners);
    }
}

void SplineShape::AddFillTriangle(const Vector2 corners[3]) {
    if (tile_.x <= 0.0f || tile_.y <= 0.0f) {
        for (int k = 0; k < 3; ++k) fill_.push_back({corners[k], {0.5f, 0.5f}});
        return;
    }
    // The tiles sit on a grid fixed to the shape's frame, so neighbouring shapes line up.
    const float minX = std::min({corners[0].x, corners[1].x, corners[2].x});
    const float maxX = std::max({corners[0].x, corners[1].x, corners[2].x});
    const float minY = std::min({corners[0].y, corners[1].y, corners[2].y});
    const float maxY = std::max({corners[0].y, corners[1].y, corners[2].y});
    const int x0 = static_cast<int>(std::floor(minX / tile_.x)), x1 = static_cast<int>(std::floor(maxX / tile_.x));
    const int y0 = static_cast<int>(std::floor(minY / tile_.y)), y1 = static_cast<int>(std::floor(maxY / tile_.y));
    int tiles = 0;
    for (int ty = y0; ty <= y1; ++ty) {
        for (int tx = x0; tx <= x1 && tiles < kMaxTilesPerTriangle; ++tx, ++tiles) {
            const Vector2 lo{static_cast<float>(tx) * tile_.x, static_cast<float>(ty) * tile_.y};
            const Vector2 hi = lo + tile_;
            Clipped piece{corners[0], corners[1], corners[2]};
            const int n = ClipToRect(piece, 3, lo, hi);
            auto vertex = [&](Vector2 p) {
                const float s = (p.x - lo.x) / tile_.x, t = (p.y - lo.y) / tile_.y;  // 0..1 within the tile, t up
                return FillVertex{p, {uvMin_.x + s * (uvMax_.x - uvMin_.x), uvMax_.y - t * (uvMax_.y - uvMin_.y)}};
            };
            for (int k = 1; k + 1 < n; ++k) {
                fill_.push_back(vertex(piece[0]));
                fill_.push_back(vertex(piece[static_cast<size_t>(k)]));
                fill_.push_back(vertex(piece[static_cast<size_t>(k + 1)]));
            }
        }
    }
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
        if (index >= 0 && index < static_cast<int>(profile_->edges.size()) && profile_->edges[static_cast<size_t>(index)])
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

void SplineShape::DrawFill(RenderContext& context, float fade) const {
    const Sprite* picture = profile_->fill;
    if (fill_.empty() || !picture || !picture->Texture()) return;
    const Color color = Color::White().WithAlpha(fade);
    const Transform& t = transform();
    for (size_t i = 0; i + 2 < fill_.size(); i += 3) {
        const FillVertex &a = fill_[i], &b = fill_[i + 1], &c = fill_[i + 2];
        const Vector3 corners[3] = {At(t, a.position), At(t, b.position), At(t, c.position)};
        const Vector2 uv[3] = {a.uv, b.uv, c.uv};
        context.WorldTriangle(picture->Texture(), corners, uv, color);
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
