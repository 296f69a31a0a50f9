/*
 * Applies a radial force, and optional damping, to the dynamic bodies touching the effector's
 * area. Enabling enters the component in the world's effector list and disabling takes it out;
 * between the two, the world calls Apply before each step. Apply reads the contacts left by
 * earlier steps, so a body is pushed only once a step has found it touching.
 */
#include "platform/physics/PointEffector2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kMinDistance = 0.1f;
constexpr size_t kPushedCapacity = 64;

bool IsEffectorFixture(const b2Fixture* f, const GameObject& owner) {
    const Collider2D* c = ContactRecorder::ColliderOf(f);
    return c->UsedByEffector() && &c->gameObject() == &owner;
}

}  // namespace

void PointEffector2D::OnEnable() {
    if (!world_) world_ = PhysicsWorld::Of(gameObject());
    // AddEffector does not check for duplicates, so this flag keeps a second entry from doubling
    // the force.
    if (!world_ || registered_) return;
    pushed_.reserve(kPushedCapacity);
    world_->AddEffector(*this);
    registered_ = true;
}

void PointEffector2D::OnDisable() {
    if (!registered_) return;
    world_->RemoveEffector(*this);
    registered_ = false;
}

void PointEffector2D::OnDestroy() { OnDisable(); }

float PointEffector2D::ForceAt(float distance) const {
    // The floor bounds the inverse falloffs: with magnitude 10 and scale 1, InverseSquared gives
    // 2.5 at distance 2 and at most 1000, at 0.1 or less.
    const float d = std::max(distance * def_.distanceScale, kMinDistance);
    switch (def_.falloff) {
        case EffectorFalloff2D::Constant: return def_.forceMagnitude;
        case EffectorFalloff2D::InverseLinear: return def_.forceMagnitude / d;
        case EffectorFalloff2D::InverseSquared: return def_.forceMagnitude / (d * d);
    }
    return def_.forceMagnitude;
}

void PointEffector2D::Apply() {
    // The area's overlaps are the Box2D contacts of its fixtures: what the broad phase and the
    // collision matrix already worked out, at no extra query.
    const GameObject& owner = gameObject();
    const Vector3 centre3 = transform().Position();
    const b2Vec2 centre{centre3.x, centre3.y};
    pushed_.clear();
    for (b2Contact* c = world_->World().GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        const bool aIsArea = IsEffectorFixture(fa, owner), bIsArea = IsEffectorFixture(fb, owner);
        // Equal flags mean that neither fixture is the area or both are, so there is no outside
        // body to push.
        if (aIsArea == bIsArea) continue;
        b2Body* target = aIsArea ? fb->GetBody() : fa->GetBody();
        if (target->GetType() != b2_dynamicBody) continue;
        if (std::find(pushed_.begin(), pushed_.end(), target) != pushed_.end()) continue;
        pushed_.push_back(target);

        const b2Vec2 at = target->GetWorldCenter();
        b2Vec2 away = at - centre;
        const float distance = away.Normalize();
        // Normalize returns 0 and leaves so short a vector unscaled, so a unit direction is set
        // here.
        if (distance < b2_epsilon) away.Set(0.0f, 1.0f);
        target->ApplyForce(ForceAt(distance) * away, at, true);
        // Multiplying by mass makes the slowing independent of it: drag 2 at 3 m/s gives 6 m/s².
        if (def_.drag > 0.0f) target->ApplyForceToCenter(-def_.drag * target->GetMass() * target->GetLinearVelocity(), true);
        if (def_.angularDrag > 0.0f) target->ApplyTorque(-def_.angularDrag * target->GetInertia() * target->GetAngularVelocity(), true);
    }
}

}  // namespace engine
