#include "platform/physics/ContactRecorder.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/FrictionJoint2D.h"
#include "platform/physics/PhysicsConvert.h"

namespace engine {
namespace {

bool IsTriggerContact(const b2Contact& c) { return c.GetFixtureA()->IsSensor() || c.GetFixtureB()->IsSensor(); }

}  // namespace

ContactRecorder::ContactRecorder(const CollisionMatrix& matrix, int capacity) : matrix_(matrix) {
    events_.reserve(static_cast<size_t>(capacity > 0 ? capacity : 1));
}

bool ContactRecorder::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    return matrix_.Collides(ColliderOf(fixtureA)->gameObject().Layer(), ColliderOf(fixtureB)->gameObject().Layer());
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    ContactEvent& e = events_.emplace_back();
    e.a = ColliderOf(contact->GetFixtureA());
    e.b = ColliderOf(contact->GetFixtureB());
    if (IsTriggerContact(*contact)) {
        e.kind = ContactEvent::Kind::TriggerEnter;
        return;
    }
    e.kind = ContactEvent::Kind::CollisionEnter;
    // Box2D reports a new touch while it updates contacts, before the solver has pushed the
    // bodies apart, so the velocities here are those of the approach.
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    e.pointCount = contact->GetManifold()->pointCount;
    e.normal = FromB2(world.normal);
    b2Vec2 at = b2Vec2_zero;
    for (int i = 0; i < e.pointCount; ++i) {
        e.points[static_cast<size_t>(i)] = FromB2(world.points[i]);
        at += world.points[i];
    }
    const b2Body* bodyA = contact->GetFixtureA()->GetBody();
    const b2Body* bodyB = contact->GetFixtureB()->GetBody();
    at = e.pointCount > 0 ? (1.0f / static_cast<float>(e.pointCount)) * at : 0.5f * (bodyA->GetWorldCenter() + bodyB->GetWorldCenter());
    e.relativeVelocity = FromB2(bodyB->GetLinearVelocityFromWorldPoint(at) - bodyA->GetLinearVelocityFromWorldPoint(at));
}

void ContactRecorder::EndContact(b2Contact* contact) {
    ContactEvent& e = events_.emplace_back();
    e.kind = IsTriggerContact(*contact) ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::CollisionExit;
    e.a = ColliderOf(contact->GetFixtureA());
    e.b = ColliderOf(contact->GetFixtureB());
}

void ContactRecorder::SayGoodbye(b2Joint* joint) {
    if (auto* owner = reinterpret_cast<FrictionJoint2D*>(joint->GetUserData().pointer)) owner->ForgetJoint();
}

void ContactRecorder::SayGoodbye(b2Fixture* fixture) { ColliderOf(fixture)->ForgetFixture(fixture); }

}  // namespace engine
