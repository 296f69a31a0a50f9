/*
 * Checks how a perspective camera converts between world, screen and viewport coordinates, and how
 * the main camera is chosen. The tests set up a render test bed, create objects in its engine and
 * attach a Camera whose transform and field of view define the picture. Conversions that may have
 * no answer return a result tested for emptiness before it is read. The parameterised tests make
 * the same round trips from several views, while the plain ones compare against numbers worked out
 * by hand, mostly for a camera ten units in front of the plane z = 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "support/RenderTestBed.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// One view to test: where the camera stands, how it is turned and how wide it sees.
struct CameraCase {
    Vector3 position;
    Vector3 rotation;  // degrees
    float fov;
};

class CameraTest : public testing::TestWithParam<CameraCase> {
protected:
    RenderTestBed bed;
    // Not owned by the fixture: the component belongs to an object in the bed's engine, so it is
    // only usable while the bed lives.
    engine::Camera* camera = nullptr;

    void SetUp() override {
        engine::GameObject* o = bed.GetEngine().CreateObject("Camera");
        o->transform().SetPosition(GetParam().position);
        o->transform().SetEulerAngles(GetParam().rotation);
        engine::CameraDef def;
        def.fieldOfView = GetParam().fov;
        camera = o->AddComponent<engine::Camera>(def);
    }
};

TEST_P(CameraTest, APointOnThePlaneGoesToTheScreenAndBack) {
    // Each point has z = 0 because the way back intersects the plane z = 0; a point off that plane
    // would return as a different one on the same ray.
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{3.5f, -2, 0}, Vector3{-6, 4, 0}, Vector3{1, 1, 0}}) {
        auto screen = camera->WorldToScreenPoint(world);
        ASSERT_TRUE(screen);
        // Only x and y are handed over, so the depth has to come from the plane and not from the
        // forward conversion.
        auto back = camera->ScreenToWorldOnPlane(screen->XY(), 0.0f);
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x, world.x, 1e-3f);
        EXPECT_NEAR(back->y, world.y, 1e-3f);
        EXPECT_NEAR(back->z, 0.0f, 1e-4f);
        // The point at the screen's distance comes back too.
        const Vector3 again = camera->ScreenToWorldPoint(*screen);
        EXPECT_NEAR(Vector3::Distance(again, world), 0.0f, 1e-3f);
    }
}

TEST_P(CameraTest, TheRenderServiceAnswersTheSameScreenQuestions) {
    const Vector3 world{2, -1, 0};
    // No camera is passed here: the service has to find the fixture's camera by itself.
    auto screen = bed.Render().WorldToScreen(world);
    ASSERT_TRUE(screen);
    auto back = bed.Render().ScreenToWorld(*screen, 0.0f);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, world.x, 1e-3f);
    EXPECT_NEAR(back->y, world.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Views, CameraTest,
                         testing::Values(CameraCase{{0, 0, -10}, {0, 0, 0}, 60},
                                         CameraCase{{4, 2, -10}, {0, 0, 0}, 100},
                                         CameraCase{{-3, 1, -12}, {2, 0, 3}, 118},  // a shake turns x and z
                                         CameraCase{{0, 0, -5}, {0, 0, -8}, 45}));

TEST(CameraProjectionTest, TheVisibleHeightAtDepthTenMatchesTheFieldOfView) {
    RenderTestBed bed(1280, 720);
    engine::GameObject* o = bed.GetEngine().CreateObject("Camera");
    o->transform().SetPosition({0, 0, -10});
    engine::CameraDef def;
    def.fieldOfView = 100.0f;
    auto* camera = o->AddComponent<engine::Camera>(def);
    // Half the angle on each side of the axis: 2 * 10 * tan(50°) is about 23.84 units.
    const float expected = 2.0f * 10.0f * std::tan(50.0f * engine::mathf::kDeg2Rad);
    EXPECT_NEAR(camera->VisibleHeightAt(10.0f), expected, 1e-4f);
    // The top and bottom rows of pixels see exactly that height on the plane z = 0.
    auto top = camera->ScreenToWorldOnPlane({640, 0}, 0.0f);
    auto bottom = camera->ScreenToWorldOnPlane({640, 720}, 0.0f);
    ASSERT_TRUE(top && bottom);
    // Screen y grows downwards, so pixel row 0 has the larger world y and the difference is
    // positive.
    EXPECT_NEAR(top->y - bottom->y, expected, 1e-3f);
    // The aspect comes from the screen: the width seen is the height times 16/9.
    auto left = camera->ScreenToWorldOnPlane({0, 360}, 0.0f);
    auto right = camera->ScreenToWorldOnPlane({1280, 360}, 0.0f);
    EXPECT_NEAR(right->x - left->x, expected * 1280.0f / 720.0f, 1e-3f);
    EXPECT_NEAR(camera->Aspect(), 1280.0f / 720.0f, 1e-6f);
    // The bottom-left corner of the view on the plane, in viewport terms (what keeps the ground
    // at the bottom edge whatever the zoom).
    const Vector3 corner = camera->ViewportToWorldPoint({0, 0, 10});
    // The viewport origin is the bottom-left corner and its z is the distance from the camera, so
    // 10 lands on z = 0: y is about -11.92 and x about -21.19.
    EXPECT_NEAR(corner.y, -expected / 2.0f, 1e-3f);
    EXPECT_NEAR(corner.x, -expected * 1280.0f / 720.0f / 2.0f, 1e-3f);
    auto viewport = camera->WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(viewport->x, 0.5f, 1e-5f);
    EXPECT_NEAR(viewport->y, 0.5f, 1e-5f);
}

TEST(CameraProjectionTest, FartherPicturesMoveLessWhenTheCameraPans) {
    RenderTestBed bed;
    engine::GameObject* o = bed.GetEngine().CreateObject("Camera");
    o->transform().SetPosition({0, 0, -10});
    auto* camera = o->AddComponent<engine::Camera>();
    const float nearBefore = camera->WorldToScreenPoint({0, 0, 0})->x;
    const float farBefore = camera->WorldToScreenPoint({0, 0, 30})->x;
    o->transform().SetPosition({1, 0, -10});
    // The camera moves right, so the points slide left on the screen; before minus after is
    // therefore positive.
    const float nearShift = nearBefore - camera->WorldToScreenPoint({0, 0, 0})->x;
    const float farShift = farBefore - camera->WorldToScreenPoint({0, 0, 30})->x;
    EXPECT_GT(nearShift, 0.0f);
    // The shift on screen goes with one over the distance, so four times as far moves a quarter as
    // much.
    EXPECT_NEAR(farShift, nearShift / 4.0f, 1e-2f);  // 40 units away instead of 10
}

TEST(CameraProjectionTest, PointsBehindTheCameraAreNotOnScreenAndTheFieldOfViewIsClamped) {
    RenderTestBed bed;
    engine::GameObject* o = bed.GetEngine().CreateObject("Camera");
    o->transform().SetPosition({0, 0, -10});
    auto* camera = o->AddComponent<engine::Camera>();
    EXPECT_FALSE(camera->WorldToScreenPoint({0, 0, -11}));
    // The camera looks along +z from z = -10, so the plane z = -20 lies behind it and the ray
    // never meets it.
    EXPECT_FALSE(camera->ScreenToWorldOnPlane({640, 360}, -20.0f));
    camera->SetFieldOfView(0.0f);
    // The angle is held within 1 to 179 degrees: at 0 nothing would be seen, and at 180 the
    // tangent of the half angle has no finite value.
    EXPECT_EQ(camera->FieldOfView(), 1.0f);
    camera->SetFieldOfView(500.0f);
    EXPECT_EQ(camera->FieldOfView(), 179.0f);
}

TEST(CameraProjectionTest, TheMainCameraIsTheEnabledOneWithTheLowestDepth) {
    RenderTestBed bed;
    engine::CameraDef first, second;
    first.depth = 5;
    second.depth = -1;
    auto* a = bed.GetEngine().CreateObject("A")->AddComponent<engine::Camera>(first);
    auto* b = bed.GetEngine().CreateObject("B")->AddComponent<engine::Camera>(second);
    EXPECT_EQ(engine::Camera::Main(), b);
    // Disabling the component and deactivating its object both take a camera out of the choice;
    // the two steps cover one way each.
    b->SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), a);
    a->gameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    // With no main camera left, the service returns an empty result.
    EXPECT_FALSE(bed.Render().WorldToScreen({0, 0, 0}));
}

}  // namespace
