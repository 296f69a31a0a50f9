// The colliders that docs/art.md gives for a picture (the values kind assets and templates copy)
// must match what is drawn: just inside the collider's edge the picture is opaque, and for blocks,
// whose picture is exactly their collider, just outside it is empty and a box fills its frame.
// A drawing moved off its pivot, an outline inset changed, or a table entry that went stale all
// show up here by sprite name.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "content/SpriteFiles.h"

namespace {

using namespace sprites;

constexpr double kPi = 3.14159265358979323846;
constexpr double kProbe = 0.03;  // world units from the collider's edge: half the outline's width
constexpr int kOpaque = 100;     // glass is translucent, but its outline is not
constexpr int kEmpty = 30;

struct Point {
    double x = 0, y = 0;  // world units from the pivot, y up
};

// A collider as the table states it, around the pivot.
struct Collider {
    enum class Kind { Box, Circle, Polygon } kind = Kind::Circle;
    double halfWidth = 0, halfHeight = 0;  // box: outer half extents, edge radius included
    double radius = 0;                     // circle
    std::vector<Point> points;             // polygon, in order
};

std::optional<Collider> ParseCollider(const std::string& notes) {
    std::smatch m;
    if (std::regex_search(notes, m, std::regex(R"re((?:^|; )box ([0-9.]+) × ([0-9.]+), edge radius ([0-9.]+))re"))) {
        const double r = std::stod(m[3].str());
        Collider c;
        c.kind = Collider::Kind::Box;
        c.halfWidth = std::stod(m[1].str()) / 2 + r;
        c.halfHeight = std::stod(m[2].str()) / 2 + r;
        return c;
    }
    if (std::regex_search(notes, m, std::regex(R"re((?:^|; )circle (?:collider )?r ([0-9.]+))re"))) {
        Collider c;
        c.radius = std::stod(m[1].str());
        return c;
    }
    if (std::regex_search(notes, m, std::regex(R"re((?:^|; )polygon ((?:\(-?[0-9.]+, -?[0-9.]+\) ?)+))re"))) {
        Collider c;
        c.kind = Collider::Kind::Polygon;
        const std::string list = m[1].str();
        const std::regex point(R"re(\((-?[0-9.]+), (-?[0-9.]+)\))re");
        for (auto it = std::sregex_iterator(list.begin(), list.end(), point); it != std::sregex_iterator(); ++it) {
            c.points.push_back({std::stod((*it)[1].str()), std::stod((*it)[2].str())});
        }
        return c;
    }
    return std::nullopt;
}

// A point on the collider's edge and the edge's outward normal there.
struct EdgeSample {
    Point at, outward;
};

std::vector<EdgeSample> EdgeSamples(const Collider& c) {
    std::vector<EdgeSample> samples;
    if (c.kind == Collider::Kind::Circle) {
        for (int i = 0; i < 16; ++i) {
            const double a = 2 * kPi * i / 16;
            samples.push_back({{c.radius * std::cos(a), c.radius * std::sin(a)}, {std::cos(a), std::sin(a)}});
        }
    } else if (c.kind == Collider::Kind::Box) {
        // The straight parts of each side, clear of the rounded corners.
        for (double t : {-0.5, 0.0, 0.5}) {
            samples.push_back({{t * c.halfWidth, c.halfHeight}, {0, 1}});
            samples.push_back({{t * c.halfWidth, -c.halfHeight}, {0, -1}});
            samples.push_back({{c.halfWidth, t * c.halfHeight}, {1, 0}});
            samples.push_back({{-c.halfWidth, t * c.halfHeight}, {-1, 0}});
        }
    } else {
        double area = 0;
        const std::size_t n = c.points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Point& p = c.points[i];
            const Point& q = c.points[(i + 1) % n];
            area += p.x * q.y - q.x * p.y;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const Point& p = c.points[i];
            const Point& q = c.points[(i + 1) % n];
            const double dx = q.x - p.x, dy = q.y - p.y, length = std::hypot(dx, dy);
            // Counter-clockwise (positive area, y up): the outward normal is (dy, -dx).
            const Point normal = area > 0 ? Point{dy / length, -dx / length} : Point{-dy / length, dx / length};
            for (double t : {0.25, 0.5, 0.75}) samples.push_back({{p.x + dx * t, p.y + dy * t}, normal});
        }
    }
    return samples;
}

struct Frame {
    double pivotX = 0, pivotY = 0;  // px from the top left
};

int AlphaAtWorld(const SDL_Surface* s, const Frame& f, Point p) {
    const double x = f.pivotX + p.x * 100.0, y = f.pivotY - p.y * 100.0;
    return AlphaAt(s, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

void CheckCollider(const fs::path& file, const Collider& collider, bool pictureIsCollider) {
    const Surface surface = Rasterise(file);
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    const auto [fx, fy] = Pivot(file);
    const Frame frame{fx * surface->w, (1 - fy) * surface->h};
    for (const EdgeSample& e : EdgeSamples(collider)) {
        const Point inside{e.at.x - e.outward.x * kProbe, e.at.y - e.outward.y * kProbe};
        EXPECT_GT(AlphaAtWorld(surface.get(), frame, inside), kOpaque)
            << "nothing drawn just inside the collider at (" << e.at.x << ", " << e.at.y << ")";
        if (!pictureIsCollider) continue;
        const Point outside{e.at.x + e.outward.x * kProbe, e.at.y + e.outward.y * kProbe};
        EXPECT_LT(AlphaAtWorld(surface.get(), frame, outside), kEmpty)
            << "picture spills past the collider at (" << e.at.x << ", " << e.at.y << ")";
    }
    if (pictureIsCollider && collider.kind == Collider::Kind::Box) {
        EXPECT_NEAR(surface->w, 200.0 * collider.halfWidth, 0.5) << "box wider or narrower than the picture";
        EXPECT_NEAR(surface->h, 200.0 * collider.halfHeight, 0.5) << "box taller or shorter than the picture";
    }
}

TEST(SpriteColliders, ParsesEachKindOfCollider) {
    const auto box = ParseCollider("static; box 3.9 × 0.4, edge radius 0.05");
    ASSERT_TRUE(box.has_value());
    EXPECT_DOUBLE_EQ(box->halfWidth, 2.0);
    EXPECT_DOUBLE_EQ(box->halfHeight, 0.25);
    const auto circle = ParseCollider("type 0; circle collider r 0.51 at the pivot");
    ASSERT_TRUE(circle.has_value());
    EXPECT_DOUBLE_EQ(circle->radius, 0.51);
    const auto polygon = ParseCollider("polygon (-0.5, -0.5) (0.5, -0.5) (0, 0.5)");
    ASSERT_TRUE(polygon.has_value());
    ASSERT_EQ(polygon->points.size(), 3u);
    EXPECT_DOUBLE_EQ(polygon->points[2].y, 0.5);
    EXPECT_FALSE(ParseCollider("pale, tinted by the layout; trigger box 0.7 × 0.4").has_value());
}

TEST(SpriteColliders, EveryDocumentedColliderMatchesItsPicture) {
    const auto table = Table();
    int checked = 0;
    for (const auto& file : SvgFiles()) {
        const std::string name = Name(file);
        const auto row = table.find(name);
        if (row == table.end()) continue;  // the size test reports undocumented pictures
        const auto collider = ParseCollider(row->second.notes);
        if (!collider) continue;
        SCOPED_TRACE(name);
        CheckCollider(file, *collider, name.rfind("blocks/", 0) == 0);
        ++checked;
    }
    EXPECT_GT(checked, 60) << "the table lost its colliders";
}

}  // namespace
