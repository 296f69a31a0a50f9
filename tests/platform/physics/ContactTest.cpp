/*
 * Lets bodies meet in a small physics world and checks which callbacks each side gets, how often
 * and with what data. A ContactLog on an object records its callbacks, and the tests count entries
 * after a number of steps, so a log has to be attached before the meeting. Some tests change the
 * scene from inside a callback, throw from one, or switch layers, bodies and colliders while
 * contacts exist. Others cover overlap queries and pointer presses, with a flat screen mapping
 * standing in for a camera.
 */
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/ScreenLocator.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"

namespace {

using engine::Vector2;

// Takes any component and puts the log on its object, so bodies and colliders can both be listened
// to.
ContactLog* Listen(engine::Component* c) { return c->gameObject().AddComponent<ContactLog>(); }

TEST(ContactTest, TheRelativeVelocityOfAHeadOnContactIsTheClosingSpeed) {
    PhysicsTestWorld w({0, 0});
    engine::Rigidbody2D* left = w.Ball("left", {-3, 0});
    engine::Rigidbody2D* right = w.Ball("right", {3, 0});
    ContactLog* leftLog = Listen(left);
    ContactLog* rightLog = Listen(right);
    left->SetVelocity({4, 0});
    right->SetVelocity({-6, 0});
    // The centres are 6 apart and the radii 0.5 each, so a gap of 5 closes at 10 per second: they
    // meet after half a second.
    w.Step(60);
    ASSERT_EQ(leftLog->Count("enter"), 1);
    ASSERT_EQ(rightLog->Count("enter"), 1);
    // Each side sees the other's velocity minus its own, measured before the solver ran.
    EXPECT_NEAR(leftLog->entries[0].relativeVelocity.x, -10.0f, 1e-3f);
    EXPECT_NEAR(rightLog->entries[0].relativeVelocity.x, 10.0f, 1e-3f);
    // The tolerance is wider because squaring magnifies the error: 10.001 squared is already about
    // 100.02.
    EXPECT_NEAR(leftLog->entries[0].relativeVelocity.SqrMagnitude(), 100.0f, 0.05f);
    EXPECT_EQ(leftLog->entries[0].other, "right");
}

TEST(ContactTest, EnterFiresOncePerContactAndExitOnce) {
    PhysicsTestWorld w;
    // A terrain polyline of several segments: the ball rests across two of them.
    engine::EdgeCollider2DDef edge;
    // The ball lands on the corner at x = 0, where two segments of one collider meet. Touching
    // both must still count as one contact with that collider.
    edge.points = {{-4, 0}, {-1, 0}, {0, 0}, {1, 0}, {4, 0}};
    edge.edgeRadius = 0.1f;
    w.Object("ground", {0, 0})->AddComponent<engine::EdgeCollider2D>(edge);
    engine::Rigidbody2D* ball = w.Ball("ball", {0, 2});
    ContactLog* log = Listen(ball);
    w.Step(100);
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->Count("exit"), 0);
    // At rest on the line, its radius plus the edge radius above it.
    EXPECT_NEAR(ball->Position().y, 0.6f, 0.02f);
    ball->SetVelocity({0, 8});
    w.Step(20);
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->Count("exit"), 1);
    // The ball is still in the air after these steps, so no pair may be left over.
    EXPECT_EQ(w.world.TouchingPairCount(), 0);
}

TEST(ContactTest, ATriggerReportsItsPartnersTagToBothSides) {
    PhysicsTestWorld w;
    engine::BoxCollider2DDef zone;
    zone.size = {4, 1};
    zone.isTrigger = true;
    engine::GameObject* water = w.Object("water", {0, 0});
    water->SetTag("Water");
    ContactLog* waterLog = water->AddComponent<ContactLog>();
    water->AddComponent<engine::BoxCollider2D>(zone);
    engine::Rigidbody2D* ball = w.Ball("ball", {0, 2});
    ball->gameObject().SetTag("Personaje");
    ContactLog* log = Listen(ball);
    w.Step(40);
    ASSERT_EQ(log->Count("trigger"), 1);
    EXPECT_EQ(log->entries[0].tag, "Water");
    ASSERT_EQ(waterLog->Count("trigger"), 1);
    EXPECT_EQ(waterLog->entries[0].tag, "Personaje");
    EXPECT_EQ(log->Count("enter"), 0);  // a trigger does not stop it
    // The zone reaches down to -0.5 and the ball's radius is 0.5, so below -1 the ball is clear of
    // it, which is why an exit is due as well.
    EXPECT_LT(ball->Position().y, -1.0f);
    EXPECT_EQ(log->Count("trigger-exit"), 1);
}

TEST(ContactTest, TwoLayersSetNotToCollidePassThroughEachOther) {
    PhysicsTestWorld w;
    // The setting belongs to this test's own world and names a pair of layers, so the ball stays
    // solid for other layers.
    w.world.SetLayerCollision(10, 18, false);
    engine::BoxCollider2D* floor = w.Wall("floor", {0, 0}, {10, 1});
    // The layer changes after the collider was made, so the filter of an existing shape has to
    // follow its object.
    floor->gameObject().SetLayer(18);
    engine::Rigidbody2D* ball = w.Ball("ball", {0, 2});
    ball->gameObject().SetLayer(10);
    ContactLog* log = Listen(ball);
    w.Step(50);
    EXPECT_LT(ball->Position().y, -2.0f);
    EXPECT_EQ(log->Count("enter"), 0);
    // Moving the ball to a colliding layer at run time makes the floor solid again.
    ball->transform().SetPosition({0, 2, 0});
    // Without this the ball could keep the speed from its fall through the floor.
    ball->SetVelocity({});
    // Layer 19 is not part of the pair switched off above. The ball then rests at 0.5 + 0.5 = 1,
    // hence the check for more than 0.9.
    ball->gameObject().SetLayer(19);
    w.Step(60);
    EXPECT_GT(ball->Position().y, 0.9f);
    EXPECT_EQ(log->Count("enter"), 1);
}

TEST(ContactTest, CallbacksMayDisableCollidersAndDeactivateObjects) {
    PhysicsTestWorld w;
    engine::BoxCollider2D* floor = w.Wall("floor", {0, 0}, {10, 1});
    ContactLog* floorLog = Listen(floor);
    engine::Rigidbody2D* ball = w.Ball("ball", {0, 2});
    ContactLog* log = Listen(ball);
    // Both calls end the contact while its enter is still being handed out. The floor must
    // nevertheless hear an enter and then an exit, so that its calls stay paired.
    log->onEnter = [&](const engine::Collision2D& c) {
        c.ownCollider->SetEnabled(false);  // what a breaking block does
        ball->gameObject().SetActive(false);
    };
    w.Step(40);
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(floorLog->Count("enter"), 1);
    // The ended contact reaches the side still active, in the same delivery.
    EXPECT_EQ(floorLog->Count("exit"), 1);
    EXPECT_EQ(w.world.TouchingPairCount(), 0);
}

TEST(ContactTest, DestroyingObjectsInsideACallbackIsSafe) {
    PhysicsTestWorld w;
    w.Wall("floor", {0, 0}, {10, 1});
    engine::Rigidbody2D* ball = w.Ball("ball", {0, 2});
    w.Ball("second", {0.2f, 3.5f});
    int enters = 0;
    ContactLog* log = Listen(ball);
    // The ball goes on its first touch, and takes the partner with it.
    log->onEnter = [&](const engine::Collision2D& c) {
        ++enters;
        // When the partner is the floor, both calls name the ball, so destroying an object twice
        // must do no harm. The ball is also the listener whose callback is running at that moment.
        w.engine.Destroy(c.gameObject->Name() == "second" ? c.gameObject : &ball->gameObject());
        w.engine.Destroy(&ball->gameObject());
    };
    w.Step(80);
    // The ball reaches the floor before the second ball reaches it. A destroyed object hears
    // nothing more, so the count stays at one.
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(w.world.TouchingPairCount(), 1);  // the second ball came to rest on the floor
}

TEST(ContactTest, AGrowingCircleKeepsItsContactAndMeetsWhatItNowReaches) {
    PhysicsTestWorld w({0, 0});
    engine::CircleCollider2DDef blastDef;
    // A radius of zero is a valid start: the collider touches nothing yet but must be able to
    // grow.
    blastDef.radius = 0.0f;
    blastDef.isTrigger = true;
    engine::Rigidbody2DDef kinematic;
    kinematic.type = engine::BodyType2D::Kinematic;
    engine::GameObject* bomb = w.Object("bomb", {0, 0});
    bomb->SetTag("Explosiones");
    bomb->AddComponent<engine::Rigidbody2D>(kinematic);
    auto* blast = bomb->AddComponent<engine::CircleCollider2D>(blastDef);
    engine::Rigidbody2D* nearBlock = w.Ball("near", {1.0f, 0}, 0.25f);
    engine::Rigidbody2D* farBlock = w.Ball("far", {2.2f, 0}, 0.25f);
    // Sleeping bodies do not move or look for partners themselves, so the growing circle has to
    // find them.
    nearBlock->Sleep();
    farBlock->Sleep();
    ContactLog* nearLog = Listen(nearBlock);
    ContactLog* farLog = Listen(farBlock);
    for (int i = 1; i <= 25; ++i) {
        // The radius grows by 0.1 a step. The near ball begins at 1 - 0.25 = 0.75 and is met at
        // 0.8; the far one begins at 1.95 and is met at 2. Reshaping must not end and restart the
        // first overlap, so no exit may be logged.
        blast->SetRadius(2.5f * i / 25.0f);
        w.Step(1);
    }
    EXPECT_EQ(nearLog->Count("trigger"), 1);
    EXPECT_EQ(farLog->Count("trigger"), 1);
    EXPECT_EQ(nearLog->Count("trigger-exit"), 0);
    EXPECT_EQ(nearLog->entries[0].tag, "Explosiones");
}

TEST(ContactTest, ATriggerOnAStaticObjectFollowsItsTransform) {
    PhysicsTestWorld w({0, 0});
    engine::BoxCollider2DDef zone;
    zone.size = {1, 1};
    zone.isTrigger = true;
    engine::GameObject* gate = w.Object("gate", {10, 0});
    gate->AddComponent<engine::BoxCollider2D>(zone);
    engine::Rigidbody2D* ball = w.Ball("ball", {0, 0});
    ContactLog* log = Listen(ball);
    w.Step(2);
    EXPECT_EQ(log->Count("trigger"), 0);
    // The ball has no velocity and there is no gravity, so the entry can come only from the gate
    // being moved onto it.
    gate->transform().SetPosition({0, 0, 0});
    w.Step(2);
    EXPECT_EQ(log->Count("trigger"), 1);
}

TEST(QueryTest, OverlapPointAndCircleFindTheCollidersOfActiveObjects) {
    PhysicsTestWorld w({0, 0});
    engine::BoxCollider2D* box = w.Wall("box", {0, 0}, {2, 2});
    engine::Rigidbody2D* ball = w.Ball("ball", {5, 0}, 1.0f);
    ball->gameObject().SetLayer(10);
    w.Step(1);
    EXPECT_EQ(w.world.OverlapPoint({0.9f, 0.9f}), box);
    EXPECT_EQ(w.world.OverlapPoint({1.2f, 0.0f}), nullptr);
    EXPECT_NE(w.world.OverlapPoint({5.5f, 0.5f}), nullptr);
    // A set bit lets a layer in, so this mask admits everything but layer 10, the ball's.
    EXPECT_EQ(w.world.OverlapPoint({5.5f, 0.5f}, ~(1u << 10)), nullptr);

    std::vector<engine::Collider2D*> hits;
    // The box ends at x = 1 and the ball begins at x = 4, both 1.5 from the centre. A radius of
    // 1.6 reaches both and 1.4 neither.
    EXPECT_EQ(w.world.OverlapCircle({2.5f, 0}, 1.6f, hits), 2);
    hits.clear();
    EXPECT_EQ(w.world.OverlapCircle({2.5f, 0}, 1.4f, hits), 0);
    ball->gameObject().SetActive(false);
    EXPECT_EQ(w.world.OverlapPoint({5.0f, 0.0f}), nullptr);
}

// Maps screen pixels to world metres one to one (x right, y up from the screen's top left).
class FlatScreen : public engine::Service, public engine::ScreenLocator {
public:
    // Both directions only flip y, so one undoes the other: screen (10, 20) is world (10, -20).
    // The depth is handed through as z on the way in and dropped on the way out.
    std::optional<engine::Vector3> ScreenToWorld(Vector2 screen, float depth) const override {
        return engine::Vector3{screen.x, -screen.y, depth};
    }
    std::optional<Vector2> WorldToScreen(engine::Vector3 world) const override { return Vector2{world.x, -world.y}; }
};

TEST(PointerTest, TheWorldTellsTheScriptWhereToPressAnObjectThatIsOnlyACollider) {
    PhysicsTestWorld w({0, 0});
    w.engine.AddService<FlatScreen>();
    engine::PolygonCollider2DDef l;  // concave: its centre of area lies outside it
    // The arms of the L have areas 4 and 3, which puts the centre of area near (1.36, 1.36), in
    // the notch. The point to press must therefore be picked inside the shape, which the query
    // below confirms.
    l.points = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
    engine::GameObject* corner = w.Object("corner", {10, -20});
    corner->AddComponent<engine::PolygonCollider2D>(l);
    const auto screen = w.world.ScreenPointOf(*corner);
    ASSERT_TRUE(screen.has_value());
    const auto world = w.engine.GetService<FlatScreen>()->ScreenToWorld(*screen, 0.0f);
    EXPECT_EQ(w.world.OverlapPoint({world->x, world->y}), corner->GetComponent<engine::Collider2D>());
    // An object without a collider has nowhere to be pressed, and the empty result says so.
    EXPECT_FALSE(w.world.ScreenPointOf(*w.Object("empty", {0, 0})).has_value());
}

TEST(PointerTest, APressOnAnObjectsColliderReachesItsBehavioursFrontMostFirst) {
    PhysicsTestWorld w({0, 0});
    w.engine.AddService<FlatScreen>();
    engine::BoxCollider2D* back = w.Wall("back", {10, -10}, {4, 4});
    // A wall is placed in two dimensions, so the depth is set afterwards. The smaller z is in
    // front: -1 comes before 5.
    back->transform().SetPosition({10, -10, 5});
    engine::BoxCollider2D* front = w.Wall("front", {10, -10}, {1, 1});
    front->transform().SetPosition({10, -10, -1});
    ContactLog* backLog = Listen(back);
    ContactLog* frontLog = Listen(front);
    // Press and release each get a step of their own, so the next call starts with the pointer up
    // and counts as a new press.
    auto press = [&](Vector2 at) {
        engine::InputEvent down;
        down.type = engine::InputEvent::Type::PointerDown;
        down.position = at;
        w.engine.GetInput().Push(down);
        w.Step(1);
        engine::InputEvent up = down;
        up.type = engine::InputEvent::Type::PointerUp;
        w.engine.GetInput().Push(up);
        w.Step(1);
    };
    press({10, 10});
    EXPECT_EQ(frontLog->Count("press"), 1);
    EXPECT_EQ(backLog->Count("press"), 0);
    // The front wall ends at x = 10.5 and the back one at 12, so 11.5 hits the back one alone.
    press({11.5f, 10});
    EXPECT_EQ(backLog->Count("press"), 1);
    // Beside both walls: the total stays at the two presses from before.
    press({20, 10});
    EXPECT_EQ(backLog->Count("press") + frontLog->Count("press"), 2);
}

}  // namespace

namespace {

TEST(KinematicTriggerTest, AKinematicBlastMeetsStaticAndKinematicThingsItGrowsOver) {
    PhysicsTestWorld w;
    engine::GameObject* bomb = w.Object("bomb", {0, 0});
    bomb->SetTag("Explosiones");
    engine::Rigidbody2DDef kinematic;
    kinematic.type = engine::BodyType2D::Kinematic;
    // None of the things meeting here is dynamic, so no body is driven into another by gravity or
    // impact; growth alone has to bring about the entries.
    bomb->AddComponent<engine::Rigidbody2D>(kinematic);
    engine::CircleCollider2DDef blastDef;
    blastDef.radius = 0.0f;
    blastDef.isTrigger = true;
    auto* blast = bomb->AddComponent<engine::CircleCollider2D>(blastDef);

    engine::BoxCollider2DDef tuft;
    tuft.size = {0.5f, 0.5f};
    tuft.isTrigger = true;
    engine::GameObject* grass = w.Object("grass", {1.5f, 0});  // static, no body
    auto* grassLog = grass->AddComponent<ContactLog>();
    grass->AddComponent<engine::BoxCollider2D>(tuft);
    engine::GameObject* tank = w.Object("tank", {-1.5f, 0});  // kinematic, solid
    tank->AddComponent<engine::Rigidbody2D>(kinematic);
    tank->AddComponent<engine::BoxCollider2D>();
    auto* tankLog = tank->AddComponent<ContactLog>();
    engine::GameObject* far = w.Object("far", {0, 6});
    far->AddComponent<engine::BoxCollider2D>(tuft);
    auto* farLog = far->AddComponent<ContactLog>();

    w.Step(30);  // long enough for the kinematic bodies to fall asleep
    for (int i = 1; i <= 25; ++i) {
        // Growing by 0.1 a step, the blast passes the grass's near edge at 1.5 - 0.25 = 1.25 when
        // its radius is 1.3. The far tuft begins at 5.75, beyond the final 2.5.
        blast->SetRadius(2.5f * i / 25.0f);
        w.Step(1);
    }
    ASSERT_EQ(grassLog->Count("trigger"), 1);
    EXPECT_EQ(grassLog->entries[0].tag, "Explosiones");
    EXPECT_EQ(tankLog->Count("trigger"), 1);
    EXPECT_EQ(farLog->Count("trigger"), 0);
    w.Step(30);  // at rest, still overlapping: no exit
    EXPECT_EQ(grassLog->Count("trigger-exit"), 0);
    // Disabling the collider must end its overlaps, so each partner gets the exit that matches its
    // entry.
    blast->SetEnabled(false);  // the tween is done
    w.Step(1);
    EXPECT_EQ(grassLog->Count("trigger-exit"), 1);
    EXPECT_EQ(tankLog->Count("trigger-exit"), 1);
}

TEST(KinematicTriggerTest, AKinematicBodyMovedThroughAStaticTriggerEntersAndLeavesOnce) {
    PhysicsTestWorld w;
    engine::BoxCollider2DDef zone;
    zone.size = {1, 4};
    zone.isTrigger = true;
    engine::GameObject* elastic = w.Object("elastic", {0, 0});
    elastic->SetTag("SonidoElastic");
    elastic->AddComponent<engine::BoxCollider2D>(zone);
    engine::Rigidbody2DDef kinematic;
    kinematic.type = engine::BodyType2D::Kinematic;
    engine::Rigidbody2D* pouch = w.Ball("pouch", {-3, 0}, 0.3f, kinematic);
    ContactLog* log = pouch->gameObject().AddComponent<ContactLog>();
    w.Step(40);
    for (int i = 0; i <= 30; ++i) {
        // The body is placed anew each step rather than given a velocity. It overlaps the zone
        // while its centre is within 0.5 + 0.3 = 0.8 of the middle, and moves of 0.2 are too small
        // to jump across.
        pouch->transform().SetPosition({-3.0f + 0.2f * i, 0, 0});
        w.Step(1);
    }
    EXPECT_EQ(log->Count("trigger"), 1);
    EXPECT_EQ(log->Count("trigger-exit"), 1);
    EXPECT_EQ(log->entries[0].tag, "SonidoElastic");
}

}  // namespace

namespace {

class Thrower : public engine::Behaviour {
public:
    // The exception leaves through the world's contact delivery, which must catch it there so that
    // the step and the other handlers carry on.
    void OnCollisionEnter2D(const engine::Collision2D&) override { throw std::runtime_error("broken handler"); }
};

TEST(ContactTest, AThrowingHandlerIsReportedAndTheOthersStillHear) {
    PhysicsTestWorld w;
    engine::ResetReportedErrors();
    w.Wall("floor", {0, -0.5f}, {10, 1});
    engine::Rigidbody2D* ball = w.Ball("ball", {0, 1});
    // Added ahead of the log on the same object, so the two share one contact: one error is
    // reported and one enter is logged.
    ball->gameObject().AddComponent<Thrower>();
    ContactLog* log = ball->gameObject().AddComponent<ContactLog>();
    w.Step(40);
    EXPECT_EQ(engine::ReportedErrorCount(), 1);
    EXPECT_EQ(log->Count("enter"), 1);
    engine::ResetReportedErrors();
}

TEST(ContactTest, AKinematicBodyPushesADynamicOneAndIsNotPushedBack) {
    PhysicsTestWorld w({0, 0});
    engine::Rigidbody2DDef kinematic;
    kinematic.type = engine::BodyType2D::Kinematic;
    engine::Rigidbody2D* pusher = w.Ball("pusher", {-2, 0}, 0.5f, kinematic);
    engine::Rigidbody2D* ball = w.Ball("ball", {0, 0});
    pusher->SetVelocity({3, 0});
    w.Step(50);
    EXPECT_NEAR(pusher->Velocity().x, 3.0f, 1e-5f);
    // Touching centres are 1 apart, the sum of the radii; 0.9 leaves room for a slight overlap
    // while being pushed.
    EXPECT_GT(ball->Position().x, pusher->Position().x + 0.9f);
}

TEST(ContactTest, ABodyTakenOutOfTheSimulationEndsItsContacts) {
    PhysicsTestWorld w;
    w.Wall("floor", {0, -0.5f}, {10, 1});
    // Placed exactly on the floor, its centre one radius above the top, so the contact begins
    // without a fall.
    engine::Rigidbody2D* ball = w.Ball("ball", {0, 0.5f});
    ContactLog* log = ball->gameObject().AddComponent<ContactLog>();
    w.Step(10);
    ASSERT_EQ(log->Count("enter"), 1);
    ball->SetSimulated(false);
    w.Step(10);
    EXPECT_EQ(log->Count("exit"), 1);
    EXPECT_FALSE(ball->InSimulation());
    // Coming back counts as a new meeting, so the enter is sent a second time although the ball
    // was on the floor before.
    ball->SetSimulated(true);
    w.Step(10);
    EXPECT_EQ(log->Count("enter"), 2);
}

}  // namespace
