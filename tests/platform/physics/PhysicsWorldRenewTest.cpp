/*
 * Builds the same stack and ball in an unused physics world and in one that has been played,
 * emptied and renewed, then requires the same final positions from both. Any state that survived
 * the renewal and changed the motion would show up as a difference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestWorld.h"

namespace {

// A little scene whose outcome hangs on contact order: a leaning stack hit by a ball.
std::vector<engine::GameObject*> Pile(PhysicsTestWorld& w) {
    std::vector<engine::GameObject*> made;
    made.push_back(&w.Wall("suelo", {0, -0.5f}, {40, 1})->gameObject());
    for (int i = 0; i < 6; ++i) {
        // Unit boxes centred at 0.5, 1.5 and so on rest on the floor's top at y = 0; each sits
        // 0.05 further right, so the sixth is at x = 0.25.
        engine::GameObject* box = w.Object("caja", {0.05f * static_cast<float>(i), 0.5f + static_cast<float>(i)});
        box->AddComponent<engine::Rigidbody2D>();
        engine::BoxCollider2DDef def;
        def.size = {1, 1};
        box->AddComponent<engine::BoxCollider2D>(def);
        made.push_back(box);
    }
    engine::Rigidbody2D* ball = w.Ball("bola", {-6, 3}, 0.4f);
    ball->SetVelocity({14, 1});
    made.push_back(&ball->gameObject());
    return made;
}

// Positions keep the pile's order, so two outcomes compare object by object.
std::vector<engine::Vector3> Outcome(PhysicsTestWorld& w, const std::vector<engine::GameObject*>& pile) {
    w.Step(150);
    std::vector<engine::Vector3> at;
    for (engine::GameObject* o : pile) at.push_back(o->transform().Position());
    return at;
}

TEST(PhysicsWorldRenewTest, ASceneBuiltOnARenewedWorldPlaysAsInABrandNewOne) {
    PhysicsTestWorld fresh;
    const auto expected = Outcome(fresh, Pile(fresh));

    PhysicsTestWorld used;
    std::vector<engine::GameObject*> first = Pile(used);
    used.Step(40);
    EXPECT_FALSE(used.world.Renew());  // not while anything is in it
    // Renew refuses an occupied world, so the first pile must go before the second attempt.
    for (engine::GameObject* o : first) used.engine.Destroy(o);
    used.Step(1);
    ASSERT_TRUE(used.world.Renew());
    EXPECT_EQ(used.world.Gravity(), fresh.world.Gravity());
    EXPECT_EQ(Outcome(used, Pile(used)), expected);
}

}  // namespace
