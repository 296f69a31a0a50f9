#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsMaterial2D;
class PhysicsWorld;

enum class BodyType2D { Dynamic, Kinematic };
// Force: a push over the next step (N, or N·m for torque). Impulse: an instant change of
// momentum (N·s, or N·m·s).
enum class ForceMode2D { Force, Impulse };

struct Rigidbody2DDef {
    BodyType2D type = BodyType2D::Dynamic;
    float mass = 1.0f;           // kg, > 0; the shapes only share it out (centre, inertia)
    float gravityScale = 1.0f;   // multiplies the world's gravity; 0 floats
    float linearDrag = 0.0f;     // 1/s, >= 0
    float angularDrag = 0.05f;   // 1/s, >= 0
    bool fixedRotation = false;  // never turns
    bool simulated = true;       // false: out of the world while keeping its settings
    bool continuous = false;     // swept collisions against other moving bodies too (fast shots)
    const PhysicsMaterial2D* material = nullptr;  // for its colliders that name none
};

// The rigid body of an object. Dynamic bodies fall and are pushed; kinematic ones move only by
// their velocity or their transform and push dynamic ones without being pushed.
//
// Its position and z rotation follow the transform both ways: moving the transform teleports
// the body before the next step; after each step a moving body writes its placement back.
// It takes part in the world while enabled on an active object (and simulated); leaving the
// world ends its contacts and forgets its velocity.
//
// Angles in degrees, angular velocities in degrees per second. A NaN or infinite value given
// to a setter (or found in the transform) is reported and ignored.
class Rigidbody2D : public Component {
public:
    explicit Rigidbody2D(const Rigidbody2DDef& def = {});
    ~Rigidbody2D() override;

    BodyType2D BodyType() const { return def_.type; }
    void SetBodyType(BodyType2D type);
    bool IsKinematic() const { return def_.type == BodyType2D::Kinematic; }
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType2D::Kinematic : BodyType2D::Dynamic); }

    float Mass() const { return def_.mass; }
    // Values <= 0 are taken as 0.0001 kg.
    void SetMass(float kg);
    float GravityScale() const { return def_.gravityScale; }
    void SetGravityScale(float scale);
    float LinearDrag() const { return def_.linearDrag; }
    void SetLinearDrag(float perSecond);
    float AngularDrag() const { return def_.angularDrag; }
    void SetAngularDrag(float perSecond);
    bool FixedRotation() const { return def_.fixedRotation; }
    void SetFixedRotation(bool fixed);
    // Swept collisions against other moving bodies too: for fast shots that must not pass
    // through thin blocks (a body moves up to 1.1 m per step at 55 m/s).
    bool Continuous() const { return def_.continuous; }
    void SetContinuous(bool continuous);
    const PhysicsMaterial2D* Material() const { return def_.material; }
    void SetMaterial(const PhysicsMaterial2D* material);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 metresPerSecond);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // The body's placement (the transform's, until the next step after a teleport).
    Vector2 Position() const;
    float Rotation() const;

    // Ignored while out of the world or kinematic; wakes the body.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Sleeping stops the body where it is (velocity and spin cleared) until something wakes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool Simulated() const { return def_.simulated; }
    void SetSimulated(bool simulated);
    // Taking part in the world's steps now.
    bool InSimulation() const;

    // For the physics world and components.
    b2Body* Body() const { return body_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld;

    b2Body* EnsureBody();
    void RefreshMass();
    void RefreshEnabled();
    void PullTransform();
    void PushTransform();
    void Release();
    bool Checked(const char* what, bool finite) const;

    Rigidbody2DDef def_;
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vector2 lastScale_{1.0f, 1.0f};
    std::vector<Collider2D*> colliders_;  // scratch for adoption and rescaling
};

}  // namespace engine
