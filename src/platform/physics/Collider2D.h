#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsMaterial2D;
class PhysicsWorld;
class Rigidbody2D;

// What every collider is made from; each shape's definition adds its size.
struct Collider2DDef {
    bool isTrigger = false;       // reports overlaps (trigger enter/exit) instead of colliding
    bool usedByEffector = false;  // the area of a PointEffector2D on the same object
    Vector2 offset{};             // centre of the shape in the object's frame, metres (scaled)
    const PhysicsMaterial2D* material = nullptr;  // none: the body's, else the default
};

// A shape of an object in the physics world. It belongs to the nearest Rigidbody2D on its own
// object or an ancestor (a compound body: its callbacks go to the collider's object and to the
// body's); without one it is static and follows its transform (set the transform to move it).
// Sizes are in the object's frame and scale with the transform's lossy scale.
//
// It takes part in the world while it is enabled on an active object; disabling it ends its
// contacts (the partners get their exit). Size setters may be called at any time outside the
// world's step, including inside contact callbacks: circles, boxes and capsules are resized in
// place (their contacts go on), other shapes are rebuilt. A change of the transform's scale is
// a size change too.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return def_.isTrigger; }
    void SetTrigger(bool trigger);
    bool UsedByEffector() const { return def_.usedByEffector; }
    void SetUsedByEffector(bool used) { def_.usedByEffector = used; }
    Vector2 Offset() const { return def_.offset; }
    void SetOffset(Vector2 offset);
    const PhysicsMaterial2D* Material() const { return def_.material; }
    void SetMaterial(const PhysicsMaterial2D* material);
    // The material in use: the collider's, else its body's, else the default.
    const PhysicsMaterial2D& EffectiveMaterial() const;

    // The body it belongs to; null while static or not yet in the world.
    Rigidbody2D* AttachedRigidbody() const { return rigidbody_; }
    // In the world now (enabled, on an active object, with a usable shape).
    bool InWorld() const { return !fixtures_.empty(); }
    // Whether the world point lies in the shape (edges: within their radius).
    bool OverlapPoint(Vector2 point) const;
    // The world position of the shape's centre (the offset point).
    Vector2 WorldCentre() const;
    // A world point inside the shape (on the line, for edges), where a press would hit it; the
    // transform's position while it is out of the world.
    Vector2 InteriorPoint() const;

    // For the physics world.
    const std::vector<b2Fixture*>& Fixtures() const { return fixtures_; }

    // Receives the shapes of the collider, in the frame of the body it belongs to.
    class ShapeSink {
    public:
        virtual void Add(const b2Shape& shape) = 0;

    protected:
        ~ShapeSink() = default;
    };

protected:
    explicit Collider2D(const Collider2DDef& def) : def_(def) {}

    // Adds the shapes for `scale`, the lossy scale (negative where the object is mirrored: points
    // mirror, sizes take its magnitude); `offset` is already scaled.
    virtual void BuildShapes(ShapeSink& sink, Vector2 offset, Vector2 scale) const = 0;
    // Rewrites the live shapes after a size change; false when they must be rebuilt.
    virtual bool ReshapeInPlace(const std::vector<b2Fixture*>& fixtures, Vector2 offset, Vector2 scale) const {
        return false;
    }
    // A size changed: resize or rebuild the shapes now.
    void ShapeChanged();
    // Reports a problem with the authored shape, naming the object.
    void ReportShapeProblem(const char* what) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLayerChanged() override;

private:
    friend class ContactRecorder;
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    void Attach();
    void Detach();
    void Rebuild();
    void ApplyMaterial();
    // Static colliders: follow the transform (teleport, rescale).
    void PullTransform();
    // The transform's scale changed: resize the shapes.
    void Rescale();
    // A collider on a child of a body's object: where it sits on that body.
    struct Pose {
        Vector2 origin;  // metres, in the body's frame
        float degrees;
    };
    Rigidbody2D* FindBody() const;
    Pose PoseOnBody() const;
    // Its transform changed: rebuild if it moved on its body (not just with it).
    void FollowBody();
    void StopFollowing();
    void ForgetFixture(b2Fixture* fixture);
    void FinishShapeChange();
    void WakeOverlapping();

    Collider2DDef def_;
    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
    Vector2 scale_{1.0f, 1.0f};  // the (signed) scale its shapes were built for
    Pose pose_{};
    bool followsBody_ = false;  // on a child of the body's object
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace engine
