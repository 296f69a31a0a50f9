#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

class b2Body;

namespace engine {

class PhysicsWorld;

// How the push weakens with the distance d from the effector's centre (times distanceScale).
enum class EffectorFalloff2D { Constant, InverseLinear, InverseSquared };

struct PointEffector2DDef {
    float forceMagnitude = 10.0f;  // N at 1 m (or everywhere when Constant); negative pulls in
    EffectorFalloff2D falloff = EffectorFalloff2D::Constant;
    float distanceScale = 1.0f;    // multiplies the distance before the falloff, > 0
    float drag = 0.0f;             // 1/s, >= 0: damps the linear motion of bodies inside
    float angularDrag = 0.0f;      // 1/s, >= 0: damps their spin
};

// A radial push out of the area of the colliders on its own object that are marked "used by
// effector" (usually a trigger disc whose radius a blast tweens). Before every step, while it
// is enabled on an active object, each dynamic body overlapping that area is pushed away from
// the effector's centre (the object's position) at its centre of mass, once per step however
// many of its colliders overlap.
//
// Falloff: Constant F = m; InverseLinear F = m / d; InverseSquared F = m / d²; distances under
// 0.1 m count as 0.1 m, so a body at the very centre is not flung without bound (it goes up).
class PointEffector2D : public Component {
public:
    explicit PointEffector2D(const PointEffector2DDef& def = {}) : def_(def) {}

    const PointEffector2DDef& Def() const { return def_; }
    float ForceMagnitude() const { return def_.forceMagnitude; }
    void SetForceMagnitude(float newtons) { def_.forceMagnitude = newtons; }
    void SetFalloff(EffectorFalloff2D falloff) { def_.falloff = falloff; }

    // For the physics world: pushes what overlaps now.
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float ForceAt(float distance) const;

    PointEffector2DDef def_;
    PhysicsWorld* world_ = nullptr;
    bool registered_ = false;
    std::vector<b2Body*> pushed_;  // bodies pushed in this step, kept to avoid allocating
};

}  // namespace engine
