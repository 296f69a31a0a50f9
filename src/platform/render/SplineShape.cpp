#include "platform/render/SplineShape.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/SplineProfile.h"

namespace engine {
namespace {

// A runaway shape (or a tiny tile) cannot eat the memory: a terrain 200 units long with a fill
// of 2 units needs about 2 000 pieces.
constexpr int kMaxFillPieces = 1 << 16;

Vector2 Bezier(Vector2 p0, Vector2 c0, Vector2 c1, Vector2 p1, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) + p1 * (t * t * t);
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

float SignedArea(const std::vector<Vector2>& polygon) {
    float area = 0.0f;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) area += Cross(polygon[i], polygon[(i + 1) % n]);
    return area * 0.5f;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Ear clipping of a simple polygon in counter-clockwise order: triangles as index triples.
void Triangulate(const std::vector<Vector2>& polygon, std::vector<int>& triangles) {
    std::vector<int> left(polygon.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    int guard = static_cast<int>(left.size() * left.size()) + 8;
    while (left.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < left.size() && !clipped; ++i) {
            const int ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            const Vector2 a = polygon[static_cast<size_t>(ia)], b = polygon[static_cast<size_t>(ib)],
                          c = polygon[static_cast<size_t>(ic)];
            if (Cross(b - a, c - b) <= 0.0f) continue;  // a reflex (or flat) corner is no ear
            bool empty = true;
            for (int j : left) {
                if (j == ia || j == ib || j == ic) continue;
                if (InTriangle(polygon[static_cast<size_t>(j)], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<long>(i));
            clipped = true;
        }
        // A self-touching outline may leave no clean ear: drop a flat corner and go on.
        if (!clipped) left.erase(left.begin());
    }
    if (left.size() == 3) triangles.insert(triangles.end(), {left[0], left[1], left[2]});
}

// Clips a convex polygon to the half plane where the coordinate `axis` is >= (sign > 0) or <=
// (sign < 0) the limit.
void ClipAxis(std::vector<Vector2>& poly, std::vector<Vector2>& out, int axis, float limit, float sign) {
    out.clear();
    auto inside = [&](Vector2 p) { return ((axis == 0 ? p.x : p.y) - limit) * sign >= 0.0f; };
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        const Vector2 a = poly[i], b = poly[(i + 1) % n];
        const bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        if (ina != inb) {
            const float da = (axis == 0 ? a.x : a.y) - limit, db = (axis == 0 ? b.x : b.y) - limit;
            out.push_back(Vector2::Lerp(a, b, da / (da - db)));
        }
    }
    poly.swap(out);
}

}  // namespace

SplineShape::SplineShape(const SplineShapeDef& def) : profile_(def.profile), points_(def.points) {
    SetSortingOrder(def.sortingOrder);
    SetMaterial(def.material);
}

void SplineShape::SetProfile(const SplineProfile* profile) {
    profile_ = profile;
    stale_ = true;
}

void SplineShape::ClearPoints() {
    points_.clear();
    stale_ = true;
}

void SplineShape::InsertPointAt(int index, Vector3 position) {
    index = std::clamp(index, 0, PointCount());
    SplinePoint p;
    p.position = position;
    points_.insert(points_.begin() + index, p);
    stale_ = true;
}

const SplinePoint& SplineShape::GetPoint(int index) const {
    static const SplinePoint none{};
    return index >= 0 && index < PointCount() ? points_[static_cast<size_t>(index)] : none;
}

template <class Fn>
void SplineShape::Edit(int index, Fn&& change) {
    if (index < 0 || index >= PointCount()) return;
    change(points_[static_cast<size_t>(index)]);
    stale_ = true;
}

void SplineShape::SetPosition(int index, Vector3 position) {
    Edit(index, [&](SplinePoint& p) { p.position = position; });
}
void SplineShape::SetTangentMode(int index, ShapeTangentMode mode) {
    Edit(index, [&](SplinePoint& p) { p.tangentMode = mode; });
}
void SplineShape::SetLeftTangent(int index, Vector3 tangent) {
    Edit(index, [&](SplinePoint& p) { p.leftTangent = tangent; });
}
void SplineShape::SetRightTangent(int index, Vector3 tangent) {
    Edit(index, [&](SplinePoint& p) { p.rightTangent = tangent; });
}
void SplineShape::SetSpriteIndex(int index, int spriteIndex) {
    Edit(index, [&](SplinePoint& p) { p.spriteIndex = spriteIndex; });
}

void SplineShape::Regenerate() {
    stale_ = false;
    outline_.clear();
    segmentOfSample_.clear();
    fill_.clear();
    edgePoints_.clear();
    edgeRuns_.clear();
    if (!profile_ || points_.size() < 2) return;
    SampleOutline();
    BuildFill();
    BuildEdges();
    scratch_.reserve(edgePoints_.size());
}

void SplineShape::SampleOutline() {
    const int n = PointCount();
    const int samples = std::clamp(profile_->samplesPerCurve, 1, 64);
    for (int i = 0; i < n; ++i) {
        const SplinePoint& a = points_[static_cast<size_t>(i)];
        const SplinePoint& b = points_[static_cast<size_t>((i + 1) % n)];
        const Vector2 out = a.tangentMode == ShapeTangentMode::Linear ? Vector2{} : a.rightTangent.XY();
        const Vector2 in = b.tangentMode == ShapeTangentMode::Linear ? Vector2{} : b.leftTangent.XY();
        const bool straight = out.SqrMagnitude() == 0.0f && in.SqrMagnitude() == 0.0f;
        const int steps = straight ? 1 : samples;
        const Vector2 p0 = a.position.XY(), p1 = b.position.XY();
        for (int s = 0; s < steps; ++s) {
            outline_.push_back(Bezier(p0, p0 + out, p1 + in, p1, static_cast<float>(s) / static_cast<float>(steps)));
            segmentOfSample_.push_back(i);
        }
    }
}

void SplineShape::BuildFill() {
    const Sprite* sprite = profile_->fill;
    if (!sprite || outline_.size() < 3) return;
    std::vector<Vector2> polygon = outline_;
    if (SignedArea(polygon) < 0.0f) std::reverse(polygon.begin(), polygon.end());
    std::vector<int> triangles;
    Triangulate(polygon, triangles);
    // One repeat of the fill covers tile.x by tile.y world units, keeping the picture's shape.
    const Vector2 size = sprite->Size();
    const float across = profile_->fillTile > 0.0f ? profile_->fillTile : size.x;
    const Vector2 tile{across, size.x > 0.0f ? across * size.y / size.x : across};
    Vector2 uv[4];
    SpriteUV(*sprite, false, false, uv);  // bottom left, bottom right, top right, top left
    std::vector<Vector2> column, piece, spare;
    int pieces = 0;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vector2 a = polygon[static_cast<size_t>(triangles[t])], b = polygon[static_cast<size_t>(triangles[t + 1])],
                      c = polygon[static_cast<size_t>(triangles[t + 2])];
        const int x0 = static_cast<int>(std::floor(std::min({a.x, b.x, c.x}) / tile.x));
        const int x1 = static_cast<int>(std::floor(std::max({a.x, b.x, c.x}) / tile.x));
        // The texture cannot repeat by itself, so each triangle is cut along the tile grid and
        // every piece maps into one copy of the picture: first into columns, then each column
        // into the rows it reaches (a long thin triangle crosses few of the cells of its box).
        for (int cx = x0; cx <= x1 && pieces < kMaxFillPieces; ++cx) {
            column = {a, b, c};
            ClipAxis(column, spare, 0, cx * tile.x, 1.0f);
            ClipAxis(column, spare, 0, (cx + 1) * tile.x, -1.0f);
            if (column.size() < 3) continue;
            float low = column[0].y, high = column[0].y;
            for (Vector2 p : column) {
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            }
            const int row0 = static_cast<int>(std::floor(low / tile.y));
            const int row1 = static_cast<int>(std::floor(high / tile.y));
            for (int cy = row0; cy <= row1 && pieces < kMaxFillPieces; ++cy) {
                piece = column;
                const Vector2 lo{cx * tile.x, cy * tile.y};
                ClipAxis(piece, spare, 1, lo.y, 1.0f);
                ClipAxis(piece, spare, 1, lo.y + tile.y, -1.0f);
                if (piece.size() < 3) continue;
                ++pieces;
                auto vertex = [&](Vector2 p) {
                    const float fx = std::clamp((p.x - lo.x) / tile.x, 0.0f, 1.0f);
                    const float fy = std::clamp((p.y - lo.y) / tile.y, 0.0f, 1.0f);
                    return FillVertex{p, {uv[0].x + fx * (uv[1].x - uv[0].x), uv[0].y + fy * (uv[3].y - uv[0].y)}};
                };
                for (size_t k = 1; k + 1 < piece.size(); ++k)
                    fill_.insert(fill_.end(), {vertex(piece[0]), vertex(piece[k]), vertex(piece[k + 1])});
            }
        }
    }
    WarnIfCut(pieces);
}

void SplineShape::WarnIfCut(int pieces) const {
    if (pieces >= kMaxFillPieces)
        spdlog::warn("spline shape {}: the fill was cut at {} pieces; a larger fillTile draws it whole",
                     gameObject().Path(), kMaxFillPieces);
}

void SplineShape::BuildEdges() {
    const int n = static_cast<int>(outline_.size());
    if (n < 2 || profile_->edges.empty()) return;
    const float outward = SignedArea(outline_) >= 0.0f ? -1.0f : 1.0f;  // right of the way round, for a CCW outline
    auto sample = [&](int i) { return outline_[static_cast<size_t>(((i % n) + n) % n)]; };
    auto normalAt = [&](int i) {
        const Vector2 d = (sample(i + 1) - sample(i - 1)).Normalized();
        return Vector2{d.y, -d.x} * -outward;
    };
    int i = 0;
    while (i < n) {
        // A run: consecutive samples whose segments use the same edge picture.
        const int sprite = points_[static_cast<size_t>(segmentOfSample_[static_cast<size_t>(i)])].spriteIndex;
        int end = i;
        while (end < n && points_[static_cast<size_t>(segmentOfSample_[static_cast<size_t>(end)])].spriteIndex == sprite)
            ++end;
        const Sprite* picture = sprite >= 0 && sprite < static_cast<int>(profile_->edges.size())
                                    ? profile_->edges[static_cast<size_t>(sprite)]
                                    : nullptr;
        if (picture) {
            const Vector2 size = picture->Size();
            const float height = profile_->edgeHeight > 0.0f ? profile_->edgeHeight : size.y;
            const float length = size.x > 0.0f ? size.x * height / std::max(size.y, 1e-6f) : 1.0f;
            const EdgeRun run{sprite, static_cast<int>(edgePoints_.size()), 0};
            float along = 0.0f;
            for (int k = i; k <= end; ++k) {  // through the first sample of the next run, so runs meet
                const Vector2 p = sample(k) + normalAt(k) * profile_->edgeOffset;
                if (k > i) along += Vector2::Distance(p, edgePoints_.back().position.XY());
                edgePoints_.push_back({Vector3{p.x, p.y, 0.0f}, height, Color::White(), along / length});
            }
            // A ribbon's top is on its left; walking a counter-clockwise outline backwards puts
            // the top of the edge picture outside, whichever way the points were given.
            if (outward < 0.0f) std::reverse(edgePoints_.begin() + run.first, edgePoints_.end());
            edgeRuns_.push_back({run.sprite, run.first, static_cast<int>(edgePoints_.size()) - run.first});
        }
        i = end;
    }
}

Bounds SplineShape::GetBounds() const {
    const Vector2 origin = transform().Position().XY();
    Bounds b{origin, origin};
    bool first = true;
    for (const SplinePoint& p : points_) {
        const Vector2 w = transform().TransformPoint(p.position).XY();
        if (first) b = {w, w};
        else b.Encapsulate(w);
        first = false;
    }
    return b;
}

void SplineShape::Draw(RenderContext& context) {
    if (stale_) Regenerate();
    const float fade = Fade();
    if (fade <= 0.0f || !profile_) return;
    const Transform& t = transform();
    const Color color = Color::White().WithAlpha(fade);
    if (profile_->fill && profile_->fill->Texture()) {
        for (size_t i = 0; i + 2 < fill_.size(); i += 3) {
            const Vector3 corners[3] = {t.TransformPoint(fill_[i].position), t.TransformPoint(fill_[i + 1].position),
                                        t.TransformPoint(fill_[i + 2].position)};
            const Vector2 uv[3] = {fill_[i].uv, fill_[i + 1].uv, fill_[i + 2].uv};
            context.WorldTriangle(profile_->fill->Texture(), corners, uv, color);
        }
    }
    const Vector3 scale = t.LossyScale();
    for (const EdgeRun& run : edgeRuns_) {
        scratch_.assign(edgePoints_.begin() + run.first, edgePoints_.begin() + run.first + run.count);
        for (StripPoint& p : scratch_) {
            p.position = t.TransformPoint(p.position);
            p.width *= std::fabs(scale.y);
            p.color.a = fade;
        }
        Strip::Draw(context, profile_->edges[static_cast<size_t>(run.sprite)], scratch_.data(), run.count);
    }
}

}  // namespace engine
