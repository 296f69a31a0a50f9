// Whole scenes in the shape of a level: a tower of blocks pinned by friction joints, hit by a
// launched character. What must hold of every contact, and that a replay is exact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestWorld.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/FrictionJoint2D.h"

namespace {

using engine::Vector2;

// Counts, per object, the enters and exits it heard and the hardest hit.
class Tally : public engine::Behaviour {
public:
    int enters = 0;
    int exits = 0;
    float hardest = 0.0f;  // squared relative speed
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        ++enters;
        hardest = std::max(hardest, c.relativeVelocity.SqrMagnitude());
    }
    void OnCollisionExit2D(const engine::Collision2D&) override { ++exits; }
};

struct Level {
    PhysicsTestWorld w;
    std::vector<engine::Rigidbody2D*> blocks;
    std::vector<engine::FrictionJoint2D*> joints;
    std::vector<Tally*> tallies;
    engine::Rigidbody2D* bird = nullptr;

    Level() {
        engine::EdgeCollider2DDef ground;
        ground.points = {{-30, 0}, {0, 0}, {10, 0.5f}, {40, 0.5f}};
        ground.edgeRadius = 0.1f;
        engine::GameObject* terrain = w.Object("EdgeColliders2D", {0, 0});
        terrain->SetLayer(18);
        terrain->AddComponent<engine::EdgeCollider2D>(ground);
        tallies.push_back(terrain->AddComponent<Tally>());
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 3; ++col) {
                const std::string name = "block" + std::to_string(row) + "_" + std::to_string(col);
                engine::GameObject* o = w.Object(name, {12.0f + col * 1.05f, 0.85f + row * 0.55f});
                auto* body = o->AddComponent<engine::Rigidbody2D>();
                engine::BoxCollider2DDef box;
                box.size = {1.0f, 0.5f};
                o->AddComponent<engine::BoxCollider2D>(box);
                engine::FrictionJoint2DDef pin;
                pin.maxForce = 1'000'000;
                pin.maxTorque = 1'000'000;
                joints.push_back(o->AddComponent<engine::FrictionJoint2D>(pin));
                tallies.push_back(o->AddComponent<Tally>());
                blocks.push_back(body);
            }
        }
        engine::Rigidbody2DDef character;
        character.gravityScale = 1.5f;
        character.continuous = true;
        bird = w.Ball("Personaje", {0, 3}, 0.51f, character);
        bird->gameObject().SetLayer(10);
        tallies.push_back(bird->gameObject().AddComponent<Tally>());
    }

    // Blocks set themselves free on a hit harder than 0.5 (squared), as blocks do.
    void Play(int steps) {
        w.Step(10);
        bird->AddForce(Vector2{0.95f, 0.31f} * 30.0f, engine::ForceMode2D::Impulse);
        for (int i = 0; i < steps; ++i) {
            w.Step(1);
            for (size_t b = 0; b < blocks.size(); ++b)
                if (tallies[b + 1]->hardest > 0.5f) joints[b]->SetEnabled(false);
        }
    }
};

TEST(PhysicsSceneTest, EveryColliderHearsAsManyEntersAsExitsPlusWhatStillTouches) {
    Level level;
    level.Play(250);
    int freed = 0;
    for (auto* j : level.joints) freed += j->Enabled() ? 0 : 1;
    EXPECT_GT(freed, 0) << "the shot must reach the tower";
    int open = 0;
    for (Tally* t : level.tallies) {
        EXPECT_GE(t->enters, t->exits) << t->gameObject().Name();
        open += t->enters - t->exits;
    }
    // Each touching pair is counted by both of its sides.
    EXPECT_EQ(open, 2 * level.w.world.TouchingPairCount());
}

TEST(PhysicsSceneTest, TheSameShotReplaysExactly) {
    Level first, second;
    first.Play(200);
    second.Play(200);
    for (size_t i = 0; i < first.blocks.size(); ++i) {
        EXPECT_EQ(first.blocks[i]->Position(), second.blocks[i]->Position()) << i;
        EXPECT_EQ(first.tallies[i + 1]->enters, second.tallies[i + 1]->enters) << i;
    }
    EXPECT_EQ(first.bird->Position(), second.bird->Position());
}

}  // namespace
