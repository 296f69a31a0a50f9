#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"

class b2Joint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

struct FrictionJoint2DDef {
    float maxForce = 1.0f;   // N, >= 0: the largest push the joint resists
    float maxTorque = 1.0f;  // N·m, >= 0: the largest twist it resists
    Vector2 anchor{};        // metres, in the own body's frame: where the joint holds
    Rigidbody2D* connectedBody = nullptr;  // none: held to the world at the anchor
    bool enableCollision = true;  // the two bodies still collide with each other (tied blocks stack)
};

// Friction between the Rigidbody2D on its own object and a connected body (or the world): it
// cancels their relative motion and spin up to its maximum force and torque. With force and
// torque 1,000,000 it holds a block in place; with force 0 it lets it slide but not turn.
//
// It acts while enabled on an active object; disabling it sets the bodies free at once. It
// waits, without error, for bodies that are not in the world yet.
class FrictionJoint2D : public Component {
public:
    explicit FrictionJoint2D(const FrictionJoint2DDef& def = {});
    ~FrictionJoint2D() override;

    float MaxForce() const { return maxForce_; }
    void SetMaxForce(float newtons);
    float MaxTorque() const { return maxTorque_; }
    void SetMaxTorque(float newtonMetres);
    Vector2 Anchor() const { return anchor_; }
    void SetAnchor(Vector2 anchor);
    // Null when held to the world (or when the connected body went away).
    Rigidbody2D* ConnectedBody() const { return connected_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);

    // Acting in the world now.
    bool IsConnected() const { return joint_ != nullptr; }

    // For the physics world.
    void TryConnect();
    // Box2D destroyed the joint with one of its bodies; it waits for the bodies to come back.
    void ForgetJoint();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Disconnect();
    void Reconnect();

    float maxForce_;
    float maxTorque_;
    Vector2 anchor_;
    Ref<Rigidbody2D> connected_;
    bool enableCollision_;
    bool hadConnection_ = false;  // a connected body was set (so losing it is not "the world")
    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
};

}  // namespace engine
