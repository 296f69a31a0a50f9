/*
 * Holds blocks in place with friction joints and checks when they give way: against the world,
 * against another body, with the joint disabled, and with the connected body absent or destroyed.
 * The tests build a body, a box and a joint on one object, push or change them, step the world,
 * then read position, rotation, velocity and the joint's connected state. Disabling the joint
 * shows in IsConnected at once, while a connected body that appears or goes is looked at after a
 * step.
 */
#include "platform/physics/FrictionJoint2D.h"

#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"

namespace {

using engine::Vector2;

struct Block {
    engine::Rigidbody2D* body;
    engine::FrictionJoint2D* joint;
};

// A null connected body ties the block to the world itself.
Block MakeBlock(PhysicsTestWorld& w, const std::string& name, Vector2 at, float force, float torque,
                engine::Rigidbody2D* connected = nullptr) {
    engine::GameObject* o = w.Object(name, at);
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    engine::BoxCollider2DDef box;
    box.size = {2.0f, 0.5f};
    o->AddComponent<engine::BoxCollider2D>(box);
    engine::FrictionJoint2DDef def;
    def.maxForce = force;
    def.maxTorque = torque;
    def.connectedBody = connected;
    return {body, o->AddComponent<engine::FrictionJoint2D>(def)};
}

// A push off the block's centre: it would both move and turn the block.
void Push(engine::Rigidbody2D* body) {
    // The default force mode acts over one step, so the tests push again before each step.
    body->AddForce({80, 0});
    body->AddTorque(40);
}

TEST(FrictionJoint2DTest, FullForceAndTorqueHoldABlockAgainstAPushAndGravity) {
    PhysicsTestWorld w;
    // Both limits dwarf the push of 80 and a weight of about 9.81, so the joint can cancel the
    // motion.
    Block b = MakeBlock(w, "block", {0, 5}, 1'000'000, 1'000'000);
    for (int i = 0; i < 50; ++i) {
        Push(b.body);
        w.Step(1);
    }
    EXPECT_TRUE(b.joint->IsConnected());
    EXPECT_NEAR(b.body->Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(b.body->Position().y, 5.0f, 1e-3f);
    EXPECT_NEAR(b.body->Rotation(), 0.0f, 0.05f);
}

TEST(FrictionJoint2DTest, DisablingTheJointReleasesTheBlock) {
    PhysicsTestWorld w;
    Block b = MakeBlock(w, "block", {0, 5}, 1'000'000, 1'000'000);
    w.Step(20);
    b.body->Sleep();  // a held block at rest may sleep; the release must still wake it
    b.joint->SetEnabled(false);
    EXPECT_FALSE(b.joint->IsConnected());
    // 25 steps of 0.02 s make 0.5 s, a free fall of about 1.3, from 5 to about 3.7.
    w.Step(25);
    EXPECT_LT(b.body->Position().y, 4.0f);
}

TEST(FrictionJoint2DTest, ForceZeroAndFullTorqueLetsItSlideButNotTurn) {
    PhysicsTestWorld w({0, 0});
    Block b = MakeBlock(w, "block", {0, 0}, 0, 1'000'000);
    for (int i = 0; i < 50; ++i) {
        Push(b.body);
        w.Step(1);
    }
    EXPECT_GT(b.body->Position().x, 1.0f);
    EXPECT_NEAR(b.body->Rotation(), 0.0f, 0.05f);
}

TEST(FrictionJoint2DTest, ABlockTiedToAMovingBodyIsDraggedAlong) {
    PhysicsTestWorld w({0, 0});
    // Zero limits leave the anchor free to move, and as a kinematic body it isn't slowed by the
    // block it drags.
    Block anchor = MakeBlock(w, "anchor", {0, 0}, 0, 0);
    anchor.body->SetBodyType(engine::BodyType2D::Kinematic);
    Block tied = MakeBlock(w, "tied", {0, 3}, 1'000'000, 1'000'000, anchor.body);
    w.Step(1);
    ASSERT_TRUE(tied.joint->IsConnected());
    anchor.body->SetVelocity({2, 0});
    w.Step(25);
    EXPECT_NEAR(tied.body->Velocity().x, 2.0f, 0.05f);
    // Both started at x = 0, so equal x means the block didn't slip.
    EXPECT_NEAR(tied.body->Position().x, anchor.body->Position().x, 0.05f);
}

TEST(FrictionJoint2DTest, AJointWaitsForItsConnectedBodyAndDropsItWhenItGoes) {
    PhysicsTestWorld w({0, 0});
    engine::GameObject* later = w.Object("later", {0, 0});
    // Made inactive before the body is added, so the joint is created with a connected body that
    // isn't simulated yet.
    later->SetActive(false);
    auto* laterBody = later->AddComponent<engine::Rigidbody2D>();
    Block tied = MakeBlock(w, "tied", {0, 3}, 1'000'000, 1'000'000, laterBody);
    w.Step(2);
    EXPECT_FALSE(tied.joint->IsConnected());
    later->SetActive(true);
    w.Step(1);
    EXPECT_TRUE(tied.joint->IsConnected());
    w.engine.Destroy(later);
    w.Step(2);
    EXPECT_FALSE(tied.joint->IsConnected());
    // A lost body and a joint held to the world both read as null here. The difference is that
    // after a loss the joint stays unconnected until SetConnectedBody(nullptr) asks for the world.
    EXPECT_EQ(tied.joint->ConnectedBody(), nullptr);
    tied.joint->SetConnectedBody(nullptr);  // held to the world from now on
    w.Step(1);
    EXPECT_TRUE(tied.joint->IsConnected());
}

}  // namespace
