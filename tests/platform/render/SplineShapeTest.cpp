#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/GeometryBatch.h"
#include "platform/render/PolygonTriangulator.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/SplineShape.h"
#include "platform/render/Sprite.h"
#include "WorldViewTest.h"

namespace {

using engine::Color;
using engine::ShapeTangentMode;
using engine::SplineShape;
using engine::Vector2;
using engine::Vector3;

float Area(const std::vector<Vector2>& polygon) {
    return std::fabs(engine::PolygonTriangulator::SignedArea2(polygon)) * 0.5f;
}

float FillArea(const SplineShape& shape) {
    double sum = 0.0;  // tens of thousands of pieces: a float total would drift
    const auto& fill = shape.FillTriangles();
    for (size_t i = 0; i + 2 < fill.size(); i += 3) {
        const Vector2 a = fill[i].position, b = fill[i + 1].position, c = fill[i + 2].position;
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5;
    }
    return static_cast<float>(sum);
}

// Sprites without a texture: only their world size matters to the geometry.
engine::Sprite Picture(float worldWidth, float worldHeight) {
    return engine::Sprite("picture", nullptr, 0, 0, static_cast<int>(worldWidth * 100),
                          static_cast<int>(worldHeight * 100), {0.5f, 0.5f}, 100.0f);
}

class SplineShapeTest : public testing::Test {
protected:
    engine::Engine e;
    SplineShape* shape = nullptr;

    void SetUp() override { shape = e.CreateObject("Terrain")->AddComponent<SplineShape>(); }

    // Points in order, all of one tangent mode, with tangents along the outline's direction.
    void Build(const std::vector<Vector2>& points, ShapeTangentMode mode = ShapeTangentMode::Linear,
               float tangent = 0.0f) {
        auto& spline = shape->GetSpline();
        spline.Clear();
        const int n = static_cast<int>(points.size());
        for (int i = 0; i < n; ++i) {
            spline.InsertPointAt(i, {points[static_cast<size_t>(i)].x, points[static_cast<size_t>(i)].y, 0});
            const Vector2 along =
                (points[static_cast<size_t>((i + 1) % n)] - points[static_cast<size_t>((i + n - 1) % n)]).Normalized();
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
    Build(kSquare, ShapeTangentMode::Continuous, 1.0f);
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
    spline.SetTangentMode(1, ShapeTangentMode::Broken);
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
    spline.SetTangentMode(1, ShapeTangentMode::Continuous);
    shape->Regenerate();
    EXPECT_TRUE(insideRightSide(shape->Outline()));
    EXPECT_EQ(shape->Outline().size(), 16u + 16u + 2u);
}

TEST_F(SplineShapeTest, TheOutlineClosesFromTheLastPointToTheFirst) {
    Build({{0, 0}, {6, 0}, {3, 5}}, ShapeTangentMode::Continuous, 1.0f);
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
    engine::SplineProfile profile;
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
    testing::Values(
        FillCase{"Square", kSquare, ShapeTangentMode::Linear, 0.0f, 0.0f},
        FillCase{"SquareTiled", kSquare, ShapeTangentMode::Linear, 0.0f, 1.5f},
        FillCase{"Concave", {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}}, ShapeTangentMode::Linear, 0, 0.7f},
        FillCase{"Clockwise", {{0, 4}, {4, 4}, {4, 0}, {0, 0}}, ShapeTangentMode::Linear, 0.0f, 1.0f},
        FillCase{"Curved", kSquare, ShapeTangentMode::Continuous, 1.5f, 1.0f},
        FillCase{"Terrain",
                 {{-10, -5}, {10, -5}, {10, 1}, {5, 2.5f}, {0, 0.5f}, {-6, 3}, {-10, 1}},
                 ShapeTangentMode::Continuous,
                 1.0f,
                 2.0f},
        // One tile holds both arms of a U: the cut leaves two parts in it.
        FillCase{"TwoPartsInOneTile",
                 {{0, 0}, {2, 0}, {2, 3}, {1.5f, 3}, {1.5f, 1}, {0.5f, 1}, {0.5f, 3}, {0, 3}},
                 ShapeTangentMode::Linear,
                 0,
                 2.0f},
        FillCase{"CollinearCorners", {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}, ShapeTangentMode::Linear, 0, 0}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST_F(SplineShapeTest, AFillPictureFarTooSmallIsDrawnLargerRatherThanInMillionsOfPieces) {
    engine::Sprite speck = Picture(0.01f, 0.01f);
    engine::SplineProfile profile;
    profile.fill = &speck;
    shape->SetProfile(&profile);
    Build({{0, 0}, {500, 0}, {500, 300}, {0, 300}});  // fifteen million tiles at the picture's size
    EXPECT_NEAR(FillArea(*shape), 150000.0f, 150.0f);
    EXPECT_LT(shape->FillTriangles().size(), 3u * 2u * 70000u);
}

TEST_F(SplineShapeTest, EachSegmentDrawsTheEdgePictureOfItsPointIndex) {
    engine::Sprite grass = Picture(1.0f, 0.5f);
    engine::SplineProfile profile;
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

// The same shapes on the real render service: where their pixels land.
class SplineShapePixelTest : public WorldViewTest {
protected:
    engine::SplineProfile profile;
    engine::SplineShape* shape = nullptr;

    void SetUp() override {
        profile.fill = bed.Sprite("red");
        profile.fillTile = 1.0f;
        shape = bed.GetEngine().CreateObject("Terrain")->AddComponent<engine::SplineShape>();
        shape->SetProfile(&profile);
    }
    void Points(std::initializer_list<Vector3> points) {
        shape->GetSpline().Clear();
        for (Vector3 p : points) shape->GetSpline().InsertPointAt(shape->GetSpline().GetPointCount(), p);
    }
};

TEST_F(SplineShapePixelTest, AConcaveOutlineIsFilledInsideOnly) {
    // An L: the notch at the top right stays empty.
    Points({{-4, -2}, {4, -2}, {4, 0}, {0, 0}, {0, 3}, {-4, 3}});
    bed.Frame();
    EXPECT_FALSE(shape->IsStale());
    EXPECT_TRUE(Near(At(-2, 2), Color(1, 0, 0)));
    EXPECT_TRUE(Near(At(3, -1), Color(1, 0, 0)));
    EXPECT_TRUE(Near(At(2, 1.5f), sky));
    EXPECT_TRUE(Near(At(-5, 0), sky));
    // The same outline given clockwise fills the same.
    Points({{-4, 3}, {0, 3}, {0, 0}, {4, 0}, {4, -2}, {-4, -2}});
    bed.Frame();
    EXPECT_TRUE(Near(At(-2, 2), Color(1, 0, 0)));
    EXPECT_TRUE(Near(At(2, 1.5f), sky));
}

TEST_F(SplineShapePixelTest, TangentModesBendTheOutline) {
    Points({{-4, -2}, {4, -2}, {4, 2}, {-4, 2}});
    shape->GetSpline().SetRightTangent(1, {3, 0, 0});
    bed.Frame();
    EXPECT_TRUE(Near(At(4.6f, -0.5f), sky));  // a linear point ignores its tangents
    shape->GetSpline().SetTangentMode(1, ShapeTangentMode::Continuous);
    EXPECT_TRUE(shape->IsStale());
    bed.Frame();
    EXPECT_TRUE(Near(At(4.6f, -0.5f), Color(1, 0, 0)));  // the side bulges out to x = 5.1
    EXPECT_TRUE(Near(At(5.5f, 0), sky));
    EXPECT_GT(shape->Outline().size(), 4u);
}

TEST_F(SplineShapePixelTest, TheFillIsTiledInWorldUnitsAndEdgesFollowTheOutline) {
    profile.fill = bed.Sprite("halves");  // the left half of each repeat is white
    profile.fillTile = 2.0f;
    profile.edges = {bed.Sprite("blue"), nullptr};
    profile.edgeHeight = 0.6f;
    Points({{-6, -3}, {6, -3}, {6, 2}, {-6, 2}});
    shape->GetSpline().SetSpriteIndex(0, 1);  // the bottom has no picture
    shape->GetSpline().SetSpriteIndex(1, 1);
    shape->GetSpline().SetSpriteIndex(3, 5);  // no such edge: none drawn
    shape->Regenerate();
    bed.Frame();
    EXPECT_TRUE(Near(At(0.5f, 0), Color::White()));
    EXPECT_TRUE(Near(At(1.5f, 0), sky));
    EXPECT_TRUE(Near(At(-1.5f, 0), Color::White()));
    EXPECT_TRUE(Near(At(-3.5f, -1), Color::White()));
    // Only the top carries the blue edge, centred on the outline.
    EXPECT_TRUE(Near(At(0.2f, 2.2f), Color(0, 0, 1)));
    EXPECT_TRUE(Near(At(1.2f, 1.8f), Color(0, 0, 1)));
    EXPECT_TRUE(Near(At(0.2f, 2.5f), sky));
    EXPECT_FALSE(Near(At(0.2f, -3.2f), Color(0, 0, 1)));
    EXPECT_FALSE(Near(At(-6.2f, 0.5f), Color(0, 0, 1)));
    const engine::Bounds b = shape->GetBounds();
    EXPECT_NEAR(b.Size().x, 12.0f, 1e-4f);
}

TEST_F(SplineShapePixelTest, TheTopOfAnEdgePictureFacesOutwardWhicheverWayThePointsGo) {
    profile.edges = {bed.Sprite("tophalf")};  // white above its middle, clear below
    profile.edgeHeight = 1.0f;
    for (bool clockwise : {false, true}) {
        if (clockwise)
            Points({{-4, -2}, {-4, 2}, {4, 2}, {4, -2}});
        else
            Points({{-4, -2}, {4, -2}, {4, 2}, {-4, 2}});
        bed.Frame();
        EXPECT_TRUE(Near(At(0, 2.25f), Color::White())) << clockwise;
        EXPECT_TRUE(Near(At(0, 1.75f), Color(1, 0, 0))) << clockwise;
        EXPECT_TRUE(Near(At(4.25f, 0), Color::White())) << clockwise;
        EXPECT_TRUE(Near(At(0, -2.25f), Color::White())) << clockwise;
    }
}

TEST_F(SplineShapePixelTest, ClearedPointsOrNoProfileDrawNothingAndMovingTheObjectMovesTheShape) {
    Points({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    shape->transform().SetPosition({3, 0, 0});
    bed.Frame();
    EXPECT_TRUE(Near(At(3, 0), Color(1, 0, 0)));
    EXPECT_TRUE(Near(At(0, 0), sky));
    shape->GetSpline().Clear();
    bed.Frame();
    EXPECT_TRUE(Near(At(3, 0), sky));
    Points({{-1, -1}, {1, -1}, {1, 1}});
    shape->SetProfile(nullptr);
    bed.Frame();
    EXPECT_TRUE(Near(At(3.5f, -0.5f), sky));
}

}  // namespace
