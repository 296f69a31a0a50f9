/*
 * Turns Box2D's callbacks about fixtures into buffered events about collider pairs. Box2D's begin
 * and end callbacks and direct calls to BeginTouch and EndTouch meet in Count, and an event is
 * appended only when a pair's count reaches 1 or returns to 0. Events stay in the order they
 * happened, and nothing in the recorder empties the buffer, so the reader of Events() has to.
 */
#include "platform/physics/ContactRecorder.h"

#include <algorithm>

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
    // A negative capacity cast to size_t would ask for an enormous reserve, hence the floor of 1.
    const size_t n = static_cast<size_t>(std::max(capacity, 1));
    events_.reserve(n);
    pairs_.reserve(n);
}

// Replaces Box2D's own category and mask filtering entirely. Box2D asks when a pair is first
// considered or flagged for refiltering, so a change in the matrix does not by itself end existing
// contacts. The user data is used without a null check: every fixture must carry its collider.
bool ContactRecorder::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    return matrix_.Collides(ColliderOf(fixtureA)->gameObject().Layer(), ColliderOf(fixtureB)->gameObject().Layer());
}

int ContactRecorder::Count(const Collider2D* a, const Collider2D* b, int delta) {
    // Either order of the two colliders must find the same entry. Only the local copies are
    // swapped, so the caller's event keeps its own a and b.
    if (b < a) std::swap(a, b);
    // Touching pairs are few hundred at most and change rarely, so a flat list beats a map
    // and never allocates once reserved.
    auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.a == a && p.b == b; });
    if (it == pairs_.end()) {
        if (delta <= 0) return 0;
        pairs_.push_back({a, b, delta});
        return delta;
    }
    it->touching += delta;
    const int now = it->touching;
    if (now <= 0) {
        *it = pairs_.back();
        pairs_.pop_back();
    }
    return now;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    BeginTouch(*contact->GetFixtureA(), *contact->GetFixtureB(), IsTriggerContact(*contact), contact);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    // Box2D ends only contacts that were touching, so every end matches a begin.
    EndTouch(*contact->GetFixtureA(), *contact->GetFixtureB(), IsTriggerContact(*contact));
}

void ContactRecorder::BeginTouch(b2Fixture& fa, b2Fixture& fb, bool trigger, b2Contact* contact) {
    Collider2D* a = ColliderOf(&fa);
    Collider2D* b = ColliderOf(&fb);
    if (Count(a, b, +1) != 1) return;
    ContactEvent& e = events_.emplace_back();
    e.a = a;
    e.b = b;
    // Without a contact there is no manifold to read, so such a touch counts as a trigger and its
    // points, normal and velocity stay zero.
    if (trigger || !contact) {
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
    const b2Body* bodyA = fa.GetBody();
    const b2Body* bodyB = fb.GetBody();
    // With two points the mean is used: (0, 0) and (2, 0) sum to (2, 0), halved to (1, 0). With
    // none, the midpoint of the centres of mass stands in. The place matters because a spinning
    // body's velocity differs from point to point.
    at = e.pointCount > 0 ? (1.0f / static_cast<float>(e.pointCount)) * at
                          : 0.5f * (bodyA->GetWorldCenter() + bodyB->GetWorldCenter());
    e.relativeVelocity = FromB2(bodyB->GetLinearVelocityFromWorldPoint(at) - bodyA->GetLinearVelocityFromWorldPoint(at));
}

void ContactRecorder::EndTouch(b2Fixture& fa, b2Fixture& fb, bool trigger) {
    Collider2D* a = ColliderOf(&fa);
    Collider2D* b = ColliderOf(&fb);
    if (Count(a, b, -1) != 0) return;
    ContactEvent& e = events_.emplace_back();
    e.kind = trigger ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::CollisionExit;
    e.a = a;
    e.b = b;
}

// Box2D calls this for joints that go with a body, not for an explicit DestroyJoint. Any non-zero
// user data is taken to be a FrictionJoint2D, so no other kind of owner may be stored there.
void ContactRecorder::SayGoodbye(b2Joint* joint) {
    if (auto* owner = reinterpret_cast<FrictionJoint2D*>(joint->GetUserData().pointer)) owner->ForgetJoint();
}

void ContactRecorder::SayGoodbye(b2Fixture* fixture) { ColliderOf(fixture)->ForgetFixture(fixture); }

}  // namespace engine
