#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Vector3.h"

namespace engine {

class GameObject;

// Position, rotation and scale of an object, relative to its parent.
//
// Rotation is kept as Euler angles in degrees. The hierarchy composes x and y as a 2D affine
// transform (rotation about z, then scale) with depth z added along the chain; rotations about
// x and y are summed down the chain and only tilt what reads them (the camera). Children are
// ordered: sibling order is the drawing order of UI.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Local values, relative to the parent.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // World values.
    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    // Sets the world position's x and y and the world rotation about z at once, keeping the
    // world depth and the rotations about x and y: the same values as SetPosition followed by
    // SetEulerAngles, with one change of the subtree and no world placement worked out on the
    // way (a physics body's pose written back after every step).
    void SetPlanarPose(Vector2 position, float degreesZ);
    // The accumulated scale along the chain (exact when no parent rotates a non-uniform scale).
    Vector3 LossyScale() const;

    // The local x and y axes in world space, unit length.
    Vector2 Right() const;
    Vector2 Up() const;
    // Local point to world and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Moves by a world offset.
    void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }

    // Hierarchy. SetParent keeps the world position, rotation and scale unless told otherwise;
    // a null parent makes the object a root of its scene. The object moves to its parent's scene.
    Transform* Parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_[static_cast<size_t>(index)]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // Finds a descendant by name or by a path of names ("Panel/Button"); null when absent.
    Transform* Find(std::string_view path) const;

    // Set whenever the world placement changes (self or an ancestor); whoever mirrors the
    // transform (the physics body) clears it after reading.
    bool hasChanged = true;

private:
    friend class GameObject;
    friend class Scene;
    struct Affine {  // x' = a*x + c*y + tx ; y' = b*x + d*y + ty ; z' = z + tz
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
        float rotX = 0, rotY = 0, rotZ = 0;  // accumulated Euler angles
        float sx = 1, sy = 1, sz = 1;        // accumulated scale
    };
    const Affine& World() const;
    void MarkChanged();
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    mutable Affine world_{};
    mutable bool worldDirty_ = true;
};

}  // namespace engine
