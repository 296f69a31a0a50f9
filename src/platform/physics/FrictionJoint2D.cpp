/*
 * Keeps at most one Box2D friction joint for the component, present only while it is active and
 * its bodies exist. TryConnect either creates the joint or puts the component on the world's
 * pending list, and Disconnect undoes both. Setters for values fixed at creation go through
 * Reconnect, while the force and torque limits are changed on the live joint. If Box2D removes the
 * joint itself, ForgetJoint drops the pointer and queues the component again.
 */
#include "platform/physics/FrictionJoint2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Box2D asserts a finite, non-negative limit; anything else means "resists nothing".
float Limit(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

}  // namespace

FrictionJoint2D::FrictionJoint2D(const FrictionJoint2DDef& def)
    : maxForce_(Limit(def.maxForce)),
      maxTorque_(Limit(def.maxTorque)),
      anchor_(def.anchor),
      connected_(def.connectedBody),
      enableCollision_(def.enableCollision),
      hadConnection_(def.connectedBody != nullptr) {}

FrictionJoint2D::~FrictionJoint2D() { Disconnect(); }

void FrictionJoint2D::SetMaxForce(float newtons) {
    maxForce_ = Limit(newtons);
    if (joint_) static_cast<b2FrictionJoint*>(joint_)->SetMaxForce(maxForce_);
}

void FrictionJoint2D::SetMaxTorque(float newtonMetres) {
    maxTorque_ = Limit(newtonMetres);
    if (joint_) static_cast<b2FrictionJoint*>(joint_)->SetMaxTorque(maxTorque_);
}

void FrictionJoint2D::SetAnchor(Vector2 anchor) {
    anchor_ = anchor;
    Reconnect();
}

// hadConnection_ is kept apart from the reference because a body that has gone reads as null, just
// like no body at all.
void FrictionJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    hadConnection_ = body != nullptr;
    Reconnect();
}

void FrictionJoint2D::OnEnable() { TryConnect(); }
void FrictionJoint2D::OnDisable() { Disconnect(); }
void FrictionJoint2D::OnDestroy() { Disconnect(); }

// While inactive, the new values are only stored; the next OnEnable builds the joint from them.
void FrictionJoint2D::Reconnect() {
    if (!IsActiveAndEnabled()) return;
    Disconnect();
    TryConnect();
}

void FrictionJoint2D::TryConnect() {
    // Makes repeated calls harmless: an existing joint is never doubled.
    if (joint_ || !IsActiveAndEnabled()) return;
    if (!world_) world_ = PhysicsWorld::Of(gameObject());
    if (!world_) {
        ReportError("physics", gameObject().Path(), "FrictionJoint2D without a PhysicsWorld service");
        return;
    }
    Rigidbody2D* own = gameObject().GetComponent<Rigidbody2D>();
    Rigidbody2D* other = connected_.Get();
    if (!own) {
        ReportError("physics", gameObject().Path(), "FrictionJoint2D needs a Rigidbody2D on its object");
        return;
    }
    // A connected body that went away leaves the joint waiting rather than pinning to the world.
    const bool waiting = !own->Body() || (hadConnection_ && (!other || !other->Body()));
    // Box2D requires two different bodies, so a joint connected to its own body waits too.
    if (waiting || other == own) {
        world_->AddPendingJoint(*this);
        return;
    }
    world_->RemovePendingJoint(*this);
    b2FrictionJointDef def;
    def.bodyA = other ? other->Body() : world_->GroundBody();
    def.bodyB = own->Body();
    // Both local anchors must name the same world point, or the joint would start with an offset
    // to correct. With the own body at (3, 1), the other at (2, 0), neither rotated, and anchor
    // (0.5, 0), the world point is (3.5, 1), which gives (1.5, 1) for A and (0.5, 0) for B.
    const b2Vec2 anchor = own->Body()->GetWorldPoint(ToB2(anchor_));
    def.localAnchorA = def.bodyA->GetLocalPoint(anchor);
    def.localAnchorB = ToB2(anchor_);
    def.maxForce = maxForce_;
    def.maxTorque = maxTorque_;
    def.collideConnected = enableCollision_;
    // ContactRecorder::SayGoodbye finds its way back to this component through this pointer.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = world_->World().CreateJoint(&def);
}

void FrictionJoint2D::ForgetJoint() {
    // Box2D is already destroying the joint, so only the pointer is cleared; DestroyJoint here
    // would free it twice.
    joint_ = nullptr;
    // Not while the object goes: the pending list must not keep a joint about to be freed.
    if (world_ && IsActiveAndEnabled() && !gameObject().IsDestroyRequested()) world_->AddPendingJoint(*this);
}

void FrictionJoint2D::Disconnect() {
    // TryConnect sets world_ before it queues or creates anything, so without it there is nothing
    // to undo.
    if (!world_) return;
    world_->RemovePendingJoint(*this);
    if (!joint_) return;
    // Destroying a joint wakes both bodies: a block set free falls at once.
    world_->World().DestroyJoint(joint_);
    // DestroyJoint does not trigger SayGoodbye, so the pointer must be cleared here. That also
    // lets OnDisable, OnDestroy and the destructor each call Disconnect in turn.
    joint_ = nullptr;
}

}  // namespace engine
