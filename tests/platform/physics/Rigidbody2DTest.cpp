/*
 * Pins down how a rigid body moves: free fall, launches, forces and torque, mass, sleep, body
 * types, activation, continuous collision, and what happens to values that aren't finite. Impulses
 * change the velocity at once and are checked without a step, while continuous forces and writes
 * to the transform take effect in the next one. Most expected numbers follow from the gravity and
 * step length below, with mass 1 unless a test sets another.
 */
#include "platform/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestWorld.h"
#include "platform/core/ErrorReport.h"

namespace {

using engine::Vector2;

// These must match the test world's default gravity and the engine's fixed step, or the expected
// values below are wrong.
constexpr float kG = 9.81f;
constexpr float kDt = 0.02f;

// The world integrates velocity before position (semi-implicit Euler), so after t seconds a
// body has fallen ½·g·t² plus ½·g·dt·t: the gap the slingshot's preview must allow for.
float IntegratorGap(float gravityScale, float t) { return 0.5f * kG * gravityScale * kDt * t; }

TEST(Rigidbody2DTest, ABodyDroppedFromRestFallsHalfGTSquared) {
    PhysicsTestWorld w;
    engine::Rigidbody2D* rb = w.Ball("ball", {0, 100});
    w.Step(50);
    const float t = 50 * kDt;
    const float fallen = 100.0f - rb->transform().Position().y;
    // After 1 s the formula gives 4.905 and the integrator about 5.003; the gap of 0.098 is what
    // the tolerance allows.
    EXPECT_NEAR(fallen, 0.5f * kG * t * t, IntegratorGap(1.0f, t) + 1e-3f);
    // The velocity has no such gap, as it gains exactly g·dt in each step.
    EXPECT_NEAR(rb->Velocity().y, -kG * t, 1e-3f);
}

TEST(Rigidbody2DTest, AnImpulseLaunchFollowsTheParabolaOfTheTrajectoryPreview) {
    PhysicsTestWorld w;
    engine::Rigidbody2DDef def;
    def.gravityScale = 1.5f;
    def.mass = 1.25f;
    engine::Rigidbody2D* rb = w.Ball("shot", {0, 0}, 0.51f, def);
    w.Step(1);  // the body is in the world and at rest at the origin
    // That step already gave the body some falling speed; clearing it makes the impulse the whole
    // launch velocity.
    rb->SetVelocity({});
    const Vector2 start = rb->Position();
    const Vector2 impulse{20.0f, 12.0f};
    rb->AddForce(impulse, engine::ForceMode2D::Impulse);
    // (20, 12) / 1.25 gives a launch at (16, 9.6).
    const Vector2 v0 = impulse / def.mass;
    float worstGap = 0.0f;
    for (int step = 1; step <= 150; ++step) {
        w.Step(1);
        const float t = step * kDt;
        const Vector2 predicted{start.x + v0.x * t, start.y + v0.y * t - 0.5f * kG * def.gravityScale * t * t};
        const float gap = Vector2::Distance(predicted, rb->Position());
        worstGap = std::max(worstGap, gap);
        // The allowance grows with time: at 3 s it is 0.5 · 9.81 · 1.5 · 0.02 · 3, about 0.44.
        ASSERT_LE(gap, IntegratorGap(def.gravityScale, t) + 1e-3f) << "at t = " << t;
    }
    // At 3 s, the preview's last point, the flight is this far below the parabola.
    RecordProperty("preview_gap_at_3s_m", std::to_string(worstGap));
    EXPECT_GT(worstGap, 0.0f);
}

TEST(Rigidbody2DTest, MovingTheTransformTeleportsTheBodyAndTheStepWritesItBack) {
    PhysicsTestWorld w({0, 0});
    engine::Rigidbody2D* rb = w.Ball("ball", {0, 0});
    w.Step(1);
    // The body is already simulated here, so the next step has to take up the new pose instead of
    // overwriting it with the old one.
    rb->transform().SetPosition({5, 3, 2});
    rb->transform().SetEulerAngles({0, 0, 30});
    w.Step(1);
    EXPECT_NEAR(rb->Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(rb->Rotation(), 30.0f, 1e-3f);
    rb->SetVelocity({1, 0});
    w.Step(10);
    // 10 steps at speed 1 add 0.2 to the 5 set above.
    EXPECT_NEAR(rb->transform().Position().x, 5.2f, 1e-3f);
    EXPECT_FLOAT_EQ(rb->transform().Position().z, 2.0f);  // depth is the renderer's, kept
}

TEST(Rigidbody2DTest, AKinematicBodyMovesByItsVelocityAndIgnoresForcesAndGravity) {
    PhysicsTestWorld w;
    engine::Rigidbody2DDef def;
    def.type = engine::BodyType2D::Kinematic;
    engine::Rigidbody2D* rb = w.Ball("k", {0, 0}, 0.5f, def);
    rb->SetVelocity({2, 0});
    rb->AddForce({0, 1000});
    w.Step(50);
    // 50 steps are 1 s, so speed 2 covers 2 units, while the force and gravity leave y at 0.
    EXPECT_NEAR(rb->Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(rb->Position().y, 0.0f, 1e-4f);
}

TEST(Rigidbody2DTest, SleepStopsTheBodyAndAnImpulseWakesIt) {
    PhysicsTestWorld w({0, 0});
    engine::Rigidbody2D* rb = w.Ball("ball", {0, 0});
    rb->SetVelocity({3, 4});
    rb->SetAngularVelocity(90);
    w.Step(1);
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->Velocity(), Vector2{});
    EXPECT_EQ(rb->AngularVelocity(), 0.0f);
    rb->AddForce({2, 0}, engine::ForceMode2D::Impulse);
    // Checked before any step: the same call has to wake the body and apply the impulse.
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_NEAR(rb->Velocity().x, 2.0f, 1e-5f);  // mass 1
}

TEST(Rigidbody2DTest, MassIsTheBodysWholeMassWhateverTheShapes) {
    PhysicsTestWorld w({0, 0});
    engine::Rigidbody2DDef def;
    def.mass = 1.75f;
    engine::Rigidbody2D* rb = w.Ball("ball", {0, 0}, 2.0f, def);
    rb->AddForce({7, 0}, engine::ForceMode2D::Impulse);
    // The circle's area is about 12.6, but the speed follows the mass that was set: 7 / 1.75 = 4.
    EXPECT_NEAR(rb->Velocity().x, 4.0f, 1e-4f);
    rb->SetMass(0.5f);
    rb->SetVelocity({});
    rb->AddForce({1, 0}, engine::ForceMode2D::Impulse);
    // The new mass counts at once: 1 / 0.5 = 2.
    EXPECT_NEAR(rb->Velocity().x, 2.0f, 1e-4f);
}

TEST(Rigidbody2DTest, AContinuousForceActsOverTheNextStepOnly) {
    PhysicsTestWorld w({0, 0});
    engine::Rigidbody2D* rb = w.Ball("ball", {0, 0});
    w.Step(1);
    rb->AddForce({50, 0});
    w.Step(3);
    // One step's worth, 50 · 0.02 = 1; a force that stayed on for all three steps would give 3.
    EXPECT_NEAR(rb->Velocity().x, 50.0f * kDt, 1e-4f);
}

TEST(Rigidbody2DTest, TorqueSpinsTheBodyOneWayOrTheOther) {
    PhysicsTestWorld w({0, 0});
    engine::Rigidbody2D* rb = w.Ball("ball", {0, 0});
    w.Step(1);
    rb->AddTorque(-1000.0f / 28.0f);
    w.Step(1);
    EXPECT_LT(rb->AngularVelocity(), 0.0f);  // clockwise
}

TEST(Rigidbody2DTest, TimeScaleZeroTakesNoFixedStep) {
    PhysicsTestWorld w;
    engine::Rigidbody2D* rb = w.Ball("ball", {0, 10});
    w.Step(2);
    const int steps = w.world.StepCount();
    const float y = rb->Position().y;
    w.engine.GetTime().SetTimeScale(0.0f);
    w.Step(30);
    // The 30 frames ran without a physics step, so the count and the height must match exactly.
    EXPECT_EQ(w.world.StepCount(), steps);
    EXPECT_EQ(rb->Position().y, y);
}

TEST(Rigidbody2DTest, SimulationByScriptMovesNothingUntilSimulateIsCalled) {
    PhysicsTestWorld w;
    engine::Rigidbody2D* rb = w.Ball("ball", {0, 10});
    w.Step(2);
    const float y = rb->Position().y;
    w.world.SetMode(engine::SimulationMode2D::Script);
    w.Step(30);
    EXPECT_EQ(rb->Position().y, y);
    EXPECT_EQ(rb->transform().Position().y, y);
    // Advances the world at once by the given time, without an engine frame.
    w.world.Simulate(kDt);
    EXPECT_LT(rb->Position().y, y);
    w.world.SetMode(engine::SimulationMode2D::EveryFixedStep);
    const float resumed = rb->Position().y;
    w.Step(1);
    EXPECT_LT(rb->Position().y, resumed);
}

TEST(Rigidbody2DTest, ABodyOnAnInactiveObjectIsNotSimulatedAndComesBackOnActivation) {
    PhysicsTestWorld w;
    engine::Rigidbody2D* rb = w.Ball("ball", {0, 10});
    engine::Rigidbody2D* other = w.Ball("other", {0, 8.5f});  // right below, would be hit
    w.Step(1);
    rb->gameObject().SetActive(false);
    EXPECT_FALSE(rb->InSimulation());
    // Read from the transform, which must keep its place while the body is out of the simulation.
    const float y = rb->transform().Position().y;
    w.Step(25);
    EXPECT_EQ(rb->transform().Position().y, y);
    // Taken out so that it can't get in the way of the returning ball.
    other->gameObject().SetActive(false);
    rb->gameObject().SetActive(true);
    EXPECT_TRUE(rb->InSimulation());
    w.Step(5);
    EXPECT_LT(rb->transform().Position().y, y);
}

TEST(Rigidbody2DTest, SwitchingKinematicToDynamicKeepsTheAuthoredMass) {
    PhysicsTestWorld w({0, 0});
    engine::Rigidbody2DDef def;
    def.type = engine::BodyType2D::Kinematic;
    def.mass = 1.5f;
    engine::Rigidbody2D* rb = w.Ball("ball", {0, 0}, 0.51f, def);
    w.Step(1);
    rb->SetBodyType(engine::BodyType2D::Dynamic);
    // Box2D gives a kinematic body no mass, so the switch has to put the set mass back before this
    // impulse: 3 / 1.5 = 2.
    rb->AddForce({3, 0}, engine::ForceMode2D::Impulse);
    EXPECT_NEAR(rb->Velocity().x, 2.0f, 1e-4f);
}

}  // namespace

namespace {

TEST(Rigidbody2DTest, NotANumberIsReportedAndIgnoredInsteadOfTakingBoxTwoDDown) {
    PhysicsTestWorld w;
    // The count is global, so it is cleared here and again at the end to keep tests from seeing
    // each other's errors.
    engine::ResetReportedErrors();
    engine::Rigidbody2D* rb = w.Ball("ball", {0, 5});
    auto* circle = rb->gameObject().GetComponent<engine::CircleCollider2D>();
    const float nan = std::nanf("");
    w.Step(1);
    rb->SetVelocity({nan, 0});
    rb->AddForce({0, INFINITY}, engine::ForceMode2D::Impulse);
    rb->AddTorque(nan);
    rb->SetMass(nan);
    circle->SetRadius(nan);
    rb->transform().SetPosition({nan, 0, 0});
    w.Step(1);
    // One report for each bad value: velocity, impulse, torque, mass, radius and position.
    EXPECT_EQ(engine::ReportedErrorCount(), 6);
    EXPECT_TRUE(std::isfinite(rb->Position().x));
    // A refused value leaves the old one in place, here the default radius.
    EXPECT_EQ(circle->Radius(), 0.5f);
    rb->transform().SetPosition({1, 5, 0});
    w.Step(5);
    // Staying at x = 1 also shows that the bad velocity and impulse left no sideways motion
    // behind.
    EXPECT_NEAR(rb->Position().x, 1.0f, 1e-4f);
    engine::ResetReportedErrors();
}

TEST(Rigidbody2DTest, ABodyAndAStaticColliderBornAtANotANumberPlaceAreReportedAndPlacedAtTheOrigin) {
    PhysicsTestWorld w;
    engine::ResetReportedErrors();
    const float nan = std::nanf("");
    engine::Rigidbody2D* rb = w.Ball("ball", {nan, 0});
    w.Wall("wall", {0, nan}, {1, 1});
    w.Step(1);
    EXPECT_TRUE(std::isfinite(rb->Position().x));
    // At least one report for the ball and one for the wall.
    EXPECT_GE(engine::ReportedErrorCount(), 2);
    engine::ResetReportedErrors();
}

TEST(Rigidbody2DTest, ASpeckOfAColliderFarFromTheOriginStillHasUsableMass) {
    PhysicsTestWorld w({0, 0});
    engine::GameObject* o = w.Object("bomb", {0, 0});
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    engine::CircleCollider2DDef speck;
    // A circle of radius 0 has no area to take mass from, and it sits 50 units off the body's
    // origin. An impulse of 1 must still give speed 1.
    speck.radius = 0.0f;
    speck.offset = {50, 0};
    o->AddComponent<engine::CircleCollider2D>(speck);
    rb->AddForce({1, 0}, engine::ForceMode2D::Impulse);
    w.Step(2);
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-3f);
}

}  // namespace

namespace {

TEST(Rigidbody2DTest, AContinuousShotDoesNotPassThroughAThinMovingBlock) {
    for (bool continuous : {false, true}) {
        PhysicsTestWorld w({0, 0});
        engine::GameObject* plank = w.Object("plank", {3, 0});
        // A dynamic plank matters here: by default Box2D sweeps bodies against static shapes
        // anyway, but against other dynamic bodies it does so just for those flagged as bullets.
        auto* plankBody = plank->AddComponent<engine::Rigidbody2D>();
        engine::BoxCollider2DDef thin;
        thin.size = {0.1f, 3};
        plank->AddComponent<engine::BoxCollider2D>(thin);
        engine::Rigidbody2D* shot = w.Ball("shot", {0, 0}, 0.2f);
        shot->SetContinuous(continuous);
        // 90 · 0.02 = 1.8 per step, so the shot is at 1.8 and then at 3.6. With radius 0.2 it
        // overlaps the plank, from 2.95 to 3.05, at neither place, and a check at step ends alone
        // misses it.
        shot->SetVelocity({90, 0});
        w.Step(10);
        // Hit, the plank flies off ahead of the shot; missed, the shot is past a plank at rest.
        if (continuous) EXPECT_LT(shot->Position().x, plankBody->Position().x);
        else EXPECT_GT(shot->Position().x, plankBody->Position().x) << "the discrete case tunnels, which is why the flag exists";
    }
}

TEST(Rigidbody2DTest, FixedRotationKeepsTheAuthoredMass) {
    PhysicsTestWorld w({0, 0});
    engine::Rigidbody2DDef def;
    def.mass = 2.0f;
    engine::Rigidbody2D* rb = w.Ball("ball", {0, 0}, 0.5f, def);
    // Box2D works out a body's mass from its shapes again when this flag changes, so the set mass
    // has to survive that: 4 / 2 = 2 below.
    rb->SetFixedRotation(true);
    rb->AddTorque(100, engine::ForceMode2D::Impulse);
    rb->AddForce({4, 0}, engine::ForceMode2D::Impulse);
    EXPECT_EQ(rb->AngularVelocity(), 0.0f);
    EXPECT_NEAR(rb->Velocity().x, 2.0f, 1e-4f);
}

}  // namespace
