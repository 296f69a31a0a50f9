#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/GeometryBatch.h"
#include "platform/render/PolygonTriangulator.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/SplineShape.h"
#include "platform/render/SplineShapeProfile.h"

namespace {

using engine::ShapeTangentMode;
using engine::SplineShape;
using engine::Vector2;
using engine::Vector3;

float Area(const std::vector<Vector2>& polygon) { return std::fabs(engine::PolygonTriangulator::SignedArea2(polygon)) * 0.5f; }

float FillArea(const SplineShape& shape) {
    float sum = 0.0f;
    const auto& fill = shape.FillTriangles();
    for (size_t i = 0; i + 2 < fill.size(); i += 3) {
        const Vector2 a = fill[i].position, b = fill[i + 1].position, c = fill[i + 2].position;
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return sum;
}

// Sprites without a texture: only their world size matters to the geometry.
engine::Sprite Picture(float worldWidth, float worldHeight) {
    return engine::Sprite("picture", nullptr, 0, 0, static_cast<int>(worldWidth * 100), static_cast<int>(worldHeight * 100),
                          {0.5f, 0.5f}, 100.0f);
}

class SplineShapeTest : public testing::Test {
protected:
    engine::Engine e;
    SplineShape* shape = nullptr;

    void SetUp() override { shape = e.CreateObject("Terrain")->AddComponent<SplineShape>(); }

    // Points in order, all of one tangent mode, with tangents along the outline's direction.
    void Build(const std::vector<Vector2>& points, ShapeTangentMode mode = ShapeTangentMode::kLinear, float tangent = 0.0f) {
        auto& spline = shape->GetSpline();
        spline.Clear();
        const int n = static_cast<int>(points.size());
        for (int i = 0; i < n; ++i) {
            spline.InsertPointAt(i, {points[static_cast<size_t>(i)].x, points[static_cast<size_t>(i)].y, 0});
            const Vector2 along = (points[static_cast<size_t>((i + 1) % n)] - points[static_cast<size_t>((i + n - 1) % n)]).Normalized();
            spline.SetTangentMode(i, mode);
            spline.SetRightTangent(i, Vector3(along * tangent));
            spline.SetLeftTangent(i, Vector3(along * -tangent));
        }
        shape->Regenerate();
    }
};

const std::vector<Vector2> kSquare{{0, 0}, {4, 0}, {4, 4}, {0, 4}};

TEST_F(SplineShapeTest, LinearPointsMakeTheirPolygon) {
    Build(kSquare);
    EXPECT_EQ(shape->Outline(), kSquare);
}

TEST_F(SplineShapeTest, ContinuousTangentsCurveEverySegmentAndPassThroughThePoints) {
    Build(kSquare, ShapeTangentMode::kContinuous, 1.0f);
    const auto& outline = shape->Outline();
    ASSERT_EQ(outline.size(), kSquare.size() * 16);  // the default detail per segment
    for (size_t i = 0; i < kSquare.size(); ++i) EXPECT_EQ(outline[i * 16], kSquare[i]);
    // Tangents along the diagonals push the middle of each side outwards: the curve bulges.
    const Vector2 middleOfBottom = outline[8];
    EXPECT_NEAR(middleOfBottom.x, 2.0f, 1e-4f);
    EXPECT_LT(middleOfBottom.y, -0.1f);
    EXPECT_GT(Area(outline), 16.0f);
}

TEST_F(SplineShapeTest, BrokenKeepsEachTangentAndContinuousMirrorsTheMissingOne) {
    auto& spline = shape->GetSpline();
    for (int i = 0; i < 4; ++i) spline.InsertPointAt(i, Vector3(kSquare[static_cast<size_t>(i)]));
    // Point 1 (bottom right) has only a left tangent, pointing down and right.
    spline.SetLeftTangent(1, {1, -2, 0});
    spline.SetTangentMode(1, ShapeTangentMode::kBroken);
    shape->Regenerate();
    const std::vector<Vector2> broken = shape->Outline();
    auto insideRightSide = [](const std::vector<Vector2>& outline) {
        for (const Vector2& p : outline)
            if (p.y > 0.5f && p.y < 3.5f && p.x < 3.9f) return true;
        return false;
    };
    float lowest = 0.0f;
    for (const Vector2& p : broken) lowest = std::min(lowest, p.y);
    EXPECT_LT(lowest, -0.3f);               // the bottom side dips through the left tangent
    EXPECT_FALSE(insideRightSide(broken));  // the right side has no tangent: straight
    EXPECT_EQ(broken.size(), 16u + 3u);
    // Continuous mirrors the left tangent to the right, (-1, 2): the right side now bows inwards.
    spline.SetTangentMode(1, ShapeTangentMode::kContinuous);
    shape->Regenerate();
    EXPECT_TRUE(insideRightSide(shape->Outline()));
    EXPECT_EQ(shape->Outline().size(), 16u + 16u + 2u);
}

TEST_F(SplineShapeTest, TheOutlineClosesFromTheLastPointToTheFirst) {
    Build({{0, 0}, {6, 0}, {3, 5}}, ShapeTangentMode::kContinuous, 1.0f);
    const auto& outline = shape->Outline();
    // The last segment's corners run from the last point back towards the first.
    EXPECT_EQ(outline[32], Vector2(3, 5));
    const Vector2 last = outline.back();
    EXPECT_LT(Vector2::Distance(last, {0, 0}), Vector2::Distance(last, {3, 5}));
}

struct FillCase {
    const char* name;
    std::vector<Vector2> points;
    ShapeTangentMode mode;
    float tangent;
    float tile;  // world size of the fill picture; 0 for none
};

class SplineFillTest : public SplineShapeTest, public testing::WithParamInterface<FillCase> {};

TEST_P(SplineFillTest, FillTrianglesCoverTheOutlineExactlyOnce) {
    engine::Sprite fill = Picture(GetParam().tile, GetParam().tile);
    engine::SplineShapeProfile profile;
    if (GetParam().tile > 0.0f) profile.fill = &fill;
    shape->SetProfile(&profile);
    Build(GetParam().points, GetParam().mode, GetParam().tangent);
    const float area = Area(shape->Outline());
    ASSERT_GT(area, 0.0f);
    EXPECT_NEAR(FillArea(*shape), area, area * 1e-4f);
    for (const auto& v : shape->FillTriangles()) {  // every piece maps into one copy of the picture
        EXPECT_GE(v.uv.x, -1e-4f);
        EXPECT_LE(v.uv.x, 1.0f + 1e-4f);
        EXPECT_GE(v.uv.y, -1e-4f);
        EXPECT_LE(v.uv.y, 1.0f + 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SplineFillTest,
    testing::Values(FillCase{"Square", kSquare, ShapeTangentMode::kLinear, 0.0f, 0.0f},
                    FillCase{"SquareTiled", kSquare, ShapeTangentMode::kLinear, 0.0f, 1.5f},
                    FillCase{"Concave", {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}}, ShapeTangentMode::kLinear, 0, 0.7f},
                    FillCase{"Clockwise", {{0, 4}, {4, 4}, {4, 0}, {0, 0}}, ShapeTangentMode::kLinear, 0.0f, 1.0f},
                    FillCase{"Curved", kSquare, ShapeTangentMode::kContinuous, 1.5f, 1.0f},
                    FillCase{"Terrain", {{-10, -5}, {10, -5}, {10, 1}, {5, 2.5f}, {0, 0.5f}, {-6, 3}, {-10, 1}},
                             ShapeTangentMode::kContinuous, 1.0f, 2.0f},
                    FillCase{"CollinearCorners", {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}, ShapeTangentMode::kLinear, 0, 0}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST_F(SplineShapeTest, EachSegmentDrawsTheEdgePictureOfItsPointIndex) {
    engine::Sprite grass = Picture(1.0f, 0.5f);
    engine::SplineShapeProfile profile;
    profile.edges = {&grass, nullptr};
    shape->SetProfile(&profile);
    Build(kSquare);
    auto& spline = shape->GetSpline();
    spline.SetSpriteIndex(0, 0);  // bottom: grass
    spline.SetSpriteIndex(1, 1);  // right: a null picture, no edge
    spline.SetSpriteIndex(2, 5);  // top: no such index, no edge
    spline.SetSpriteIndex(3, 0);  // left: grass
    shape->Regenerate();
    EXPECT_EQ(shape->EdgeQuadCount(), 2);  // one quad per straight segment with a picture
}

TEST_F(SplineShapeTest, EditsWithoutRegenerateAreBuiltAtTheNextDrawAndOnlyThen) {
    Build(kSquare);
    ASSERT_EQ(shape->Regenerations(), 1);
    shape->GetSpline().SetPosition(2, {8, 8, 0});
    engine::GeometryBatch batch;  // without a renderer it only collects
    engine::RenderContext context;
    context.batch = &batch;
    shape->Draw(context);
    shape->Draw(context);
    EXPECT_EQ(shape->Regenerations(), 2);
    EXPECT_EQ(shape->Outline()[2], Vector2(8, 8));
}

TEST_F(SplineShapeTest, AnEmptyOrTinySplineBuildsNothing) {
    Build({});
    EXPECT_TRUE(shape->Outline().empty());
    EXPECT_TRUE(shape->FillTriangles().empty());
    Build({{1, 1}, {2, 2}});
    EXPECT_TRUE(shape->FillTriangles().empty());
}

TEST(PolygonTriangulatorTest, ASelfCrossingOutlineStillEnds) {
    const std::vector<Vector2> bowtie{{0, 0}, {4, 4}, {4, 0}, {0, 4}};
    engine::PolygonTriangulator triangulator;
    std::vector<int> triangles;
    triangulator.Triangulate(bowtie, triangles);
    EXPECT_LE(triangles.size(), 6u);
    EXPECT_EQ(triangles.size() % 3, 0u);
}

}  // namespace
