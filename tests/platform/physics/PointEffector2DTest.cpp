/*
 * Checks that a point effector pushes bodies away from its centre while they overlap its trigger
 * circle, and that distance weakens the push as the falloff says. The tests put the area and the
 * effector on one object, add balls in a world mostly without gravity, step, and compare speeds
 * and positions. The area can be resized or detached while the world runs, and the effector must
 * follow.
 */
#include "platform/physics/PointEffector2D.h"

#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"

namespace {

using engine::Vector2;

struct Blast {
    engine::GameObject* object;
    engine::CircleCollider2D* area;
    engine::PointEffector2D* effector;
};

Blast MakeBlast(PhysicsTestWorld& w, Vector2 at, float radius, float force,
                engine::EffectorFalloff2D falloff = engine::EffectorFalloff2D::Constant) {
    engine::GameObject* o = w.Object("blast", at);
    engine::CircleCollider2DDef area;
    area.radius = radius;
    // The effector acts through this collider: it has to be marked as used by the effector, and as
    // a trigger it lets bodies pass instead of blocking them.
    area.isTrigger = true;
    area.usedByEffector = true;
    auto* collider = o->AddComponent<engine::CircleCollider2D>(area);
    engine::PointEffector2DDef def;
    def.forceMagnitude = force;
    def.falloff = falloff;
    return {o, collider, o->AddComponent<engine::PointEffector2D>(def)};
}

TEST(PointEffector2DTest, AnEffectorPushesABodyOutOfItsRadius) {
    PhysicsTestWorld w({0, 0});
    MakeBlast(w, {0, 0}, 2.5f, 60.0f);
    engine::Rigidbody2D* block = w.Ball("block", {1.0f, 0.5f}, 0.25f);
    w.Step(60);
    const Vector2 p = block->Position();
    // The push lasts until the ball's edge leaves the area, when its centre is 2.5 + 0.25 = 2.75
    // away.
    EXPECT_GT(p.Magnitude(), 2.5f + 0.25f);
    EXPECT_GT(p.x, 0.0f);  // away from the centre, along the line from it
    // The ball started at (1, 0.5), and a push straight out from the centre keeps that slope of
    // 0.5.
    EXPECT_NEAR(p.y / p.x, 0.5f, 0.05f);
    // Once outside nothing pushes it any more: it coasts.
    const Vector2 v = block->Velocity();
    w.Step(5);
    EXPECT_NEAR(block->Velocity().x, v.x, 1e-4f);
}

TEST(PointEffector2DTest, ADisabledEffectorOrAnAreaNotUsedByItPushesNothing) {
    PhysicsTestWorld w({0, 0});
    Blast blast = MakeBlast(w, {0, 0}, 2.0f, 60.0f);
    blast.effector->SetEnabled(false);
    engine::Rigidbody2D* block = w.Ball("block", {1.0f, 0}, 0.25f);
    w.Step(10);
    EXPECT_EQ(block->Velocity(), Vector2{});
    // The two halves each take away one condition: first the effector is off, then it is on but
    // its area is detached.
    blast.effector->SetEnabled(true);
    blast.area->SetUsedByEffector(false);
    w.Step(10);
    EXPECT_EQ(block->Velocity(), Vector2{});
}

TEST(PointEffector2DTest, FalloffWeakensThePushWithDistance) {
    struct Case {
        engine::EffectorFalloff2D falloff;
        float ratio;  // speed gained at 1 m over speed gained at 2 m
    };
    for (Case c : {Case{engine::EffectorFalloff2D::Constant, 1.0f}, Case{engine::EffectorFalloff2D::InverseLinear, 2.0f},
                   Case{engine::EffectorFalloff2D::InverseSquared, 4.0f}}) {
        PhysicsTestWorld w({0, 0});
        MakeBlast(w, {0, 0}, 3.0f, 10.0f, c.falloff);
        engine::Rigidbody2D* nearBody = w.Ball("near", {1, 0}, 0.1f);
        // On the other side of the centre, so it moves towards negative x; hence the minus sign in
        // the ratio below.
        engine::Rigidbody2D* farBody = w.Ball("far", {-2, 0}, 0.1f);
        w.Step(2);  // the first step finds the overlaps, the second pushes
        // A single push has acted, with the balls still at distances 1 and 2. Inverse square gives
        // 1 against 1/4, so the ratio is 4.
        EXPECT_NEAR(nearBody->Velocity().x / -farBody->Velocity().x, c.ratio, 0.05f) << static_cast<int>(c.falloff);
    }
}

TEST(PointEffector2DTest, ABlastGrowingFromNothingPushesSleepingBlocks) {
    PhysicsTestWorld w;
    w.Wall("floor", {0, -0.5f}, {20, 1});
    engine::Rigidbody2D* block = w.Ball("block", {1.5f, 0.25f}, 0.25f);
    w.Step(60);
    block->Sleep();
    // Both centres are at y = 0.25, so the push runs along the floor.
    Blast blast = MakeBlast(w, {0, 0.25f}, 0.0f, 80.0f);
    for (int i = 1; i <= 25; ++i) {
        // The radius grows by 0.1 a step and reaches the ball's near edge, at x = 1.25, on about
        // the 13th. The sleeping ball has to be woken by that new overlap.
        blast.area->SetRadius(2.5f * i / 25.0f);
        w.Step(1);
    }
    EXPECT_GT(block->Position().x, 2.0f);
}

}  // namespace
