#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/SplineShape.h"
#include "WorldViewTest.h"

namespace {

using engine::Color;
using engine::ShapeTangentMode;
using engine::Vector3;

class SplineShapeTest : public WorldViewTest {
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
        shape->ClearPoints();
        for (Vector3 p : points) shape->InsertPointAt(shape->PointCount(), p);
    }
};

TEST_F(SplineShapeTest, AConcaveOutlineIsFilledInsideOnly) {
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

TEST_F(SplineShapeTest, ALongTerrainIsFilledAllAlong) {
    // A level-long strip whose top has many points: ear clipping makes long thin triangles
    // that cross many tiles, and every piece of them must be drawn.
    shape->ClearPoints();
    shape->InsertPointAt(0, {-100, -3, 0});
    shape->InsertPointAt(1, {100, -3, 0});
    for (int x = 100; x >= -100; x -= 5) shape->InsertPointAt(shape->PointCount(), {static_cast<float>(x), 2, 0});
    bed.Frame();
    for (float x : {-9.5f, -4.2f, 0.3f, 6.6f, 9.7f}) {
        EXPECT_TRUE(Near(At(x, 0), Color(1, 0, 0))) << x;
        EXPECT_TRUE(Near(At(x, -2.5f), Color(1, 0, 0))) << x;
    }
    EXPECT_TRUE(Near(At(0, 3), sky));
}

TEST_F(SplineShapeTest, TangentModesBendTheOutline) {
    Points({{-4, -2}, {4, -2}, {4, 2}, {-4, 2}});
    shape->SetRightTangent(1, {3, 0, 0});
    bed.Frame();
    EXPECT_TRUE(Near(At(4.6f, -0.5f), sky));  // a linear point ignores its tangents
    shape->SetTangentMode(1, ShapeTangentMode::Continuous);
    EXPECT_TRUE(shape->IsStale());
    bed.Frame();
    EXPECT_TRUE(Near(At(4.6f, -0.5f), Color(1, 0, 0)));  // the side bulges out to x = 5.1
    EXPECT_TRUE(Near(At(5.5f, 0), sky));
    EXPECT_GT(shape->Outline().size(), 4u);
}

TEST_F(SplineShapeTest, TheFillIsTiledInWorldUnitsAndEdgesFollowTheOutline) {
    profile.fill = bed.Sprite("halves");  // the left half of each repeat is white
    profile.fillTile = 2.0f;
    profile.edges = {bed.Sprite("blue"), nullptr};
    profile.edgeHeight = 0.6f;
    Points({{-6, -3}, {6, -3}, {6, 2}, {-6, 2}});
    shape->SetSpriteIndex(0, 1);  // the bottom has no picture
    shape->SetSpriteIndex(1, 1);
    shape->SetSpriteIndex(3, 5);  // no such edge: none drawn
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

TEST_F(SplineShapeTest, TheTopOfAnEdgePictureFacesOutwardWhicheverWayThePointsGo) {
    profile.edges = {bed.Sprite("tophalf")};  // white above its middle, clear below
    profile.edgeHeight = 1.0f;
    for (bool clockwise : {false, true}) {
        if (clockwise) Points({{-4, -2}, {-4, 2}, {4, 2}, {4, -2}});
        else Points({{-4, -2}, {4, -2}, {4, 2}, {-4, 2}});
        bed.Frame();
        EXPECT_TRUE(Near(At(0, 2.25f), Color::White())) << clockwise;
        EXPECT_TRUE(Near(At(0, 1.75f), Color(1, 0, 0))) << clockwise;
        EXPECT_TRUE(Near(At(4.25f, 0), Color::White())) << clockwise;
        EXPECT_TRUE(Near(At(0, -2.25f), Color::White())) << clockwise;
    }
}

TEST_F(SplineShapeTest, ClearedPointsOrNoProfileDrawNothingAndMovingTheObjectMovesTheShape) {
    Points({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    shape->transform().SetPosition({3, 0, 0});
    bed.Frame();
    EXPECT_TRUE(Near(At(3, 0), Color(1, 0, 0)));
    EXPECT_TRUE(Near(At(0, 0), sky));
    shape->ClearPoints();
    bed.Frame();
    EXPECT_TRUE(Near(At(3, 0), sky));
    Points({{-1, -1}, {1, -1}, {1, 1}});
    shape->SetProfile(nullptr);
    bed.Frame();
    EXPECT_TRUE(Near(At(3.5f, -0.5f), sky));
}

}  // namespace
