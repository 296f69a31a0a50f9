/*
 * Steps a small physics world and reads resting heights, logged contacts and point queries to
 * learn what shape a collider really has. One drop test runs over a table of shapes. The resize
 * tests alter size, points, scale or enabled state between steps and check that the simulation
 * follows, in several cases without ending a contact. The compound tests put the collider on a
 * child object and check that it belongs to the parent's body, whichever of the two was added
 * first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestWorld.h"
#include "platform/core/ErrorReport.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"

namespace {

using engine::Vector2;

// One row of the drop test. The add function gets an object that already has a body, and may turn
// or scale it as well as give it a collider.
struct ShapeCase {
    const char* name;
    std::function<void(engine::GameObject&)> add;
    float restHeight;  // of the object's origin above a floor whose top is at y = 0
};

// The edge radius goes around the outside of the size: a box 1 high with radius 0.2 rests at 0.5 +
// 0.2 = 0.7.
engine::BoxCollider2DDef Box(Vector2 size, float edgeRadius = 0.0f) {
    engine::BoxCollider2DDef d;
    d.size = size;
    d.edgeRadius = edgeRadius;
    return d;
}

// The size is the full width and height, not radii, so a horizontal capsule of {2, 0.5} rests at
// 0.25.
engine::CapsuleCollider2DDef Capsule(Vector2 size, engine::CapsuleDirection2D direction) {
    engine::CapsuleCollider2DDef d;
    d.size = size;
    d.direction = direction;
    return d;
}

engine::PolygonCollider2DDef Polygon(std::vector<Vector2> points) {
    engine::PolygonCollider2DDef d;
    d.points = std::move(points);
    return d;
}

class ColliderShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderShapeTest, ComesToRestOnTheFloorAtItsOutline) {
    PhysicsTestWorld w;
    // Centred at -0.5 and 1 high, the floor has its top at y = 0, so a resting height reads as the
    // distance from origin to outline.
    w.Wall("floor", {0, -0.5f}, {40, 1});
    engine::GameObject* o = w.Object("thing", {0, 3});
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    GetParam().add(*o);
    w.Step(150);
    EXPECT_NEAR(body->Position().y, GetParam().restHeight, 0.02f);
    // Without this check a body passing the right height while still falling or tipping would be
    // accepted.
    EXPECT_LT(body->Velocity().Magnitude(), 0.01f) << "angular " << body->AngularVelocity();
}

// The last argument turns each row's name into the test's suffix, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderShapeTest,
    ::testing::Values(
        ShapeCase{"circle", [](engine::GameObject& o) { o.AddComponent<engine::CircleCollider2D>(); }, 0.5f},
        ShapeCase{"box", [](engine::GameObject& o) { o.AddComponent<engine::BoxCollider2D>(Box({2, 1})); }, 0.5f},
        ShapeCase{"roundedBox",
                  [](engine::GameObject& o) { o.AddComponent<engine::BoxCollider2D>(Box({2, 1}, 0.2f)); }, 0.7f},
        ShapeCase{"verticalCapsuleLyingDown",  // standing on a rounded end it would tip over
                  [](engine::GameObject& o) {
                      // A quarter turn lays the 2 m length along the floor, leaving half the
                      // width, 0.25, below the origin.
                      o.transform().SetEulerAngles({0, 0, 90});
                      o.AddComponent<engine::CapsuleCollider2D>(Capsule({0.5f, 2}, engine::CapsuleDirection2D::Vertical));
                  },
                  0.25f},
        ShapeCase{"capsuleShorterThanWideIsADisc",
                  [](engine::GameObject& o) {
                      // With a height below its width the capsule has no straight part. It rests
                      // at half the height, 0.3, not at half the width, 0.5.
                      o.AddComponent<engine::CapsuleCollider2D>(Capsule({1, 0.6f}, engine::CapsuleDirection2D::Vertical));
                  },
                  0.3f},
        ShapeCase{"horizontalCapsule",
                  [](engine::GameObject& o) {
                      o.AddComponent<engine::CapsuleCollider2D>(Capsule({2, 0.5f}, engine::CapsuleDirection2D::Horizontal));
                  },
                  0.25f},
        ShapeCase{"concavePolygon",  // an L of ten points, cut into triangles
                  [](engine::GameObject& o) {
                      // The outline has six real corners; the other four points lie on straight
                      // edges and must not upset the cutting. Its lowest edge is at y = -1, which
                      // with the skin gives 1.01.
                      o.AddComponent<engine::PolygonCollider2D>(Polygon(
                          {{-1, -1}, {1, -1}, {1, -0.5f}, {0.5f, -0.5f}, {0, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 0},
                           {-0.5f, 0.5f}, {-0.5f, 1}, {-1, 1}}));
                  },
                  1.01f},  // triangles keep Box2D's 1 cm skin
        ShapeCase{"scaledCircle",
                  [](engine::GameObject& o) {
                      // The scale doubles the default radius of 0.5, hence a resting height of 1.
                      o.transform().SetLocalScale({2, 2, 1});
                      o.AddComponent<engine::CircleCollider2D>();
                  },
                  1.0f}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(ColliderResizeTest, ChangingASizeAtRunTimeReshapesWithoutEndingTheContact) {
    PhysicsTestWorld w;
    w.Wall("floor", {0, -0.5f}, {40, 1});
    engine::GameObject* o = w.Object("block", {0, 1});
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    auto* box = o->AddComponent<engine::BoxCollider2D>(Box({1, 1}));
    ContactLog* log = o->AddComponent<ContactLog>();
    w.Step(60);
    // The block rests with its centre at 0.5, so growing to 3 high pushes its underside into the
    // floor. The solver has to lift it to 1.5 + 0.1 = 1.6 while the contact lives on, which the
    // single enter and missing exit show.
    box->SetSize({1, 3});
    box->SetEdgeRadius(0.1f);
    w.Step(60);
    EXPECT_NEAR(body->Position().y, 1.6f, 0.02f);
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->Count("exit"), 0);
}

TEST(ColliderResizeTest, NewEdgePointsMoveTheGround) {
    PhysicsTestWorld w;
    engine::EdgeCollider2DDef def;
    def.points = {{-5, 0}, {5, 0}};
    auto* edge = w.Object("terrain", {0, 0})->AddComponent<engine::EdgeCollider2D>(def);
    engine::Rigidbody2D* ball = w.Ball("ball", {0, 3});
    w.Step(80);
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
    // The new line has three points instead of two, so the number of segments changes too. The
    // ball drops to -2 + 0.5 + 0.1 = -1.4.
    edge->SetPoints({{-5, -2}, {0, -2}, {5, -2}});
    edge->SetEdgeRadius(0.1f);
    w.Step(80);
    EXPECT_NEAR(ball->Position().y, -1.4f, 0.02f);
}

TEST(ColliderResizeTest, ADisabledColliderLeavesTheWorldAndComesBack) {
    PhysicsTestWorld w;
    auto* floor = w.Wall("floor", {0, -0.5f}, {40, 1});
    engine::Rigidbody2D* ball = w.Ball("ball", {0, 3});
    w.Step(80);
    floor->SetEnabled(false);
    EXPECT_FALSE(floor->InWorld());
    w.Step(10);
    EXPECT_LT(ball->Position().y, 0.3f);
    // The ball goes back above the floor before the floor returns, so it lands on it rather than
    // starting inside or below it.
    ball->transform().SetPosition({0, 3, 0});
    floor->SetEnabled(true);
    w.Step(80);
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
}

TEST(ColliderResizeTest, AnOutlineWithoutAreaIsReportedAndLeavesNoShape) {
    PhysicsTestWorld w;
    // The error count is shared beyond this test, so it is cleared first to make the exact counts
    // hold, and again at the end for whatever runs next.
    engine::ResetReportedErrors();
    // Three points on one line enclose nothing.
    auto* poly = w.Object("flat", {0, 0})->AddComponent<engine::PolygonCollider2D>(Polygon({{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_FALSE(poly->InWorld());
    EXPECT_EQ(engine::ReportedErrorCount(), 1);
    poly->SetPoints({{0, 0}, {1, 0}});
    EXPECT_EQ(engine::ReportedErrorCount(), 2);
    // The same collider recovers once its points enclose an area; the earlier failures do not
    // stick.
    poly->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    EXPECT_TRUE(poly->InWorld());
    engine::ResetReportedErrors();
}

}  // namespace

namespace {

TEST(ColliderResizeTest, AScaleTweenResizesTheShapesWithoutEndingTheirContacts) {
    PhysicsTestWorld w;
    w.Wall("floor", {0, -0.5f}, {40, 1});
    engine::Rigidbody2D* ball = w.Ball("ball", {0, 0.5f});
    ContactLog* log = ball->gameObject().AddComponent<ContactLog>();
    w.Step(10);
    for (int i = 1; i <= 25; ++i) {
        // The scale runs from 1.02 to 1.5 in 25 steps, taking the radius from 0.51 to 0.75, the
        // final resting height.
        const float s = 1.0f + 0.5f * i / 25.0f;
        ball->transform().SetLocalScale({s, s, 1});
        w.Step(1);
    }
    w.Step(30);
    EXPECT_NEAR(ball->Position().y, 0.75f, 0.02f);
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->Count("exit"), 0);
}

}  // namespace

namespace {

TEST(ColliderResizeTest, AMirroredObjectMirrorsItsPolygonAndOffset) {
    PhysicsTestWorld w({0, 0});
    engine::GameObject* o = w.Object("arrow", {0, 0});
    o->transform().SetLocalScale({-2, 1, 1});
    // Mirroring reverses the order of the points around the outline, and the shape must still be
    // solid. With the offset it spans x = 1 to 2 unscaled, so -2 to -4 under the scale of -2.
    engine::PolygonCollider2DDef def = Polygon({{0, -0.5f}, {1, 0}, {0, 0.5f}});  // points right
    def.offset = {1, 0};
    o->AddComponent<engine::PolygonCollider2D>(def);
    w.Step(1);
    EXPECT_NE(w.world.OverlapPoint({-3.5f, 0}), nullptr);  // (1 + 0.75) * -2
    EXPECT_EQ(w.world.OverlapPoint({3.5f, 0}), nullptr);
    // Flipping the sign at run time must rebuild the shape on the other side.
    o->transform().SetLocalScale({2, 1, 1});
    w.Step(1);
    EXPECT_NE(w.world.OverlapPoint({3.5f, 0}), nullptr);
}

}  // namespace

namespace {

// A body whose collider sits on a child object, as a template may build it.
struct Compound {
    engine::Rigidbody2D* body;
    // Carries the box, while the body is on its parent; a log on each shows who hears a contact.
    engine::GameObject* child;
    ContactLog* bodyLog;
    ContactLog* childLog;
};

// The first position is in the world, the second is relative to the root. The body exists before
// the child's collider here; a later test covers the opposite order. Both logs are in place before
// any step, so no contact is missed.
Compound MakeCompound(PhysicsTestWorld& w, Vector2 at, Vector2 childAt) {
    engine::GameObject* root = w.Object("root", at);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    engine::GameObject* child = w.engine.CreateObject("child", &root->transform());
    child->transform().SetLocalPosition({childAt.x, childAt.y, 0});
    child->AddComponent<engine::BoxCollider2D>(Box({1, 1}));
    return {body, child, root->AddComponent<ContactLog>(), child->AddComponent<ContactLog>()};
}

TEST(CompoundColliderTest, AChildsColliderJoinsTheBodyOfItsParentAndBothHearItsContacts) {
    PhysicsTestWorld w;
    w.Wall("floor", {0, -0.5f}, {40, 1});
    Compound c = MakeCompound(w, {0, 3}, {0, -1});
    w.Step(100);
    // Resting on the child's box: the body's origin is 1 m above the box's centre.
    EXPECT_NEAR(c.body->Position().y, 1.5f, 0.02f);
    EXPECT_EQ(c.child->GetComponent<engine::Collider2D>()->AttachedRigidbody(), c.body);
    EXPECT_EQ(c.bodyLog->Count("enter"), 1);
    EXPECT_EQ(c.childLog->Count("enter"), 1);
    // The child has no body of its own; its place follows from the parent's, 1.5 - 1 = 0.5.
    EXPECT_NEAR(c.child->transform().Position().y, 0.5f, 0.02f);
}

TEST(CompoundColliderTest, TheChildsPlaceFollowsTheBodysRotationAndItsOwnMoves) {
    PhysicsTestWorld w({0, 0});
    Compound c = MakeCompound(w, {0, 0}, {2, 0});
    c.body->transform().SetEulerAngles({0, 0, 90});
    w.Step(1);
    EXPECT_NE(w.world.OverlapPoint({0, 2}), nullptr);  // (2, 0) turned a quarter
    EXPECT_EQ(w.world.OverlapPoint({2, 0}), nullptr);
    // The body is still turned by 90 degrees, so the local (-3, 0) lands at (0, -3) in the world.
    c.child->transform().SetLocalPosition({-3, 0, 0});
    w.Step(1);
    EXPECT_NE(w.world.OverlapPoint({0, -3}), nullptr);
    EXPECT_EQ(w.world.OverlapPoint({0, 2}), nullptr);
}

TEST(CompoundColliderTest, DestroyingTheBodysObjectTakesItsChildrenAlongSafely) {
    PhysicsTestWorld w;
    w.Wall("floor", {0, -0.5f}, {40, 1});
    Compound c = MakeCompound(w, {0, 3}, {0, -1});
    w.Step(60);
    // The root is resting through its child's box when it goes. The pointers in the compound must
    // not be used after this; the checks ask the world instead, at the point where the box's
    // centre was.
    w.engine.Destroy(&c.body->gameObject());
    w.Step(2);
    EXPECT_EQ(w.world.TouchingPairCount(), 0);
    EXPECT_EQ(w.world.OverlapPoint({0, 0.5f}), nullptr);
}

}  // namespace

namespace {

TEST(CompoundColliderTest, ABodyAddedAfterItsChildsColliderTakesItOver) {
    PhysicsTestWorld w;
    w.Wall("floor", {0, -0.5f}, {40, 1});
    engine::GameObject* root = w.Object("root", {0, 3});
    engine::GameObject* child = w.engine.CreateObject("child", &root->transform());
    child->transform().SetLocalPosition({0, -1, 0});
    auto* box = child->AddComponent<engine::BoxCollider2D>(Box({1, 1}));
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);  // static until then
    // Adding the body must move the existing box over from its static state at once, before any
    // step.
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    EXPECT_EQ(box->AttachedRigidbody(), body);
    w.Step(100);
    EXPECT_NEAR(body->Position().y, 1.5f, 0.02f);
    child->SetActive(false);  // the body loses its only shape and falls through
    w.Step(40);
    EXPECT_LT(body->Position().y, 0.0f);
}

}  // namespace
