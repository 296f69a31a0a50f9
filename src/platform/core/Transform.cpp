/*
 * Keeps each transform's local values as the source of truth and works out the world placement
 * only when it is read. Setters store a local value and call MarkChanged(), which marks the
 * subtree as out of date; readers go through World(), which composes the parent's placement with
 * the local one and caches the result. Because World() refreshes the parent first, a transform
 * with a valid cache has ancestors with valid caches too. Reparenting and sibling moves edit the
 * parent's child list, where each parented transform must appear.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"

namespace engine {

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localEuler_ = degrees;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkChanged();
}

// Scale applies before the rotation about z, so (a, b) is the scaled local x axis and (c, d) the
// scaled local y axis. With z = 90 degrees and scale (2, 1), (a, b) is about (0, 2): local x
// points along the parent's y at twice the length.
const Transform::Affine& Transform::World() const {
    if (!worldDirty_) return world_;
    const float rad = localEuler_.z * mathf::kDeg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    Affine local;
    local.a = cs * localScale_.x;
    local.b = sn * localScale_.x;
    local.c = -sn * localScale_.y;
    local.d = cs * localScale_.y;
    local.tx = localPosition_.x;
    local.ty = localPosition_.y;
    local.tz = localPosition_.z;
    local.rotX = localEuler_.x;
    local.rotY = localEuler_.y;
    local.rotZ = localEuler_.z;
    local.sx = localScale_.x;
    local.sy = localScale_.y;
    local.sz = localScale_.z;
    if (!parent_) {
        world_ = local;
    } else {
        const Affine& p = parent_->World();
        // Parent matrix times local matrix; swapping the operands would scale and rotate in the
        // wrong space.
        world_.a = p.a * local.a + p.c * local.b;
        world_.b = p.b * local.a + p.d * local.b;
        world_.c = p.a * local.c + p.c * local.d;
        world_.d = p.b * local.c + p.d * local.d;
        world_.tx = p.a * local.tx + p.c * local.ty + p.tx;
        world_.ty = p.b * local.tx + p.d * local.ty + p.ty;
        // Depth takes the parent's accumulated z scale but no rotation: parent depth 5, scale 2
        // and local z 3 give 11.
        world_.tz = p.tz + local.tz * p.sz;
        // Angles are summed without wrapping, so 350 and 20 give 370.
        world_.rotX = p.rotX + local.rotX;
        world_.rotY = p.rotY + local.rotY;
        world_.rotZ = p.rotZ + local.rotZ;
        world_.sx = p.sx * local.sx;
        world_.sy = p.sy * local.sy;
        world_.sz = p.sz * local.sz;
    }
    worldDirty_ = false;
    return world_;
}

Vector3 Transform::Position() const {
    const Affine& w = World();
    return {w.tx, w.ty, w.tz};
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetPlanarPose(Vector2 position, float degreesZ) {
    if (!parent_) {
        localPosition_.x = position.x;
        localPosition_.y = position.y;
        localEuler_.z = degreesZ;
    } else {
        // Each value as World(), InverseTransformPoint and SetEulerAngles work it out, so a body
        // under a parent lands on exactly the floats the two calls gave.
        const Affine& p = parent_->World();
        // Read before localPosition_ is overwritten below, since a stale cache means the depth has
        // to come from the old local z.
        const float depth = worldDirty_ ? p.tz + localPosition_.z * p.sz : world_.tz;
        const Vector3 euler{p.rotX + localEuler_.x, p.rotY + localEuler_.y, degreesZ};
        localPosition_ = parent_->InverseTransformPoint({position.x, position.y, depth});
        localEuler_ = euler - Vector3{p.rotX, p.rotY, p.rotZ};
    }
    MarkChanged();
}

Vector3 Transform::EulerAngles() const {
    const Affine& w = World();
    return {w.rotX, w.rotY, w.rotZ};
}

void Transform::SetEulerAngles(Vector3 degrees) {
    if (!parent_) {
        SetLocalEulerAngles(degrees);
        return;
    }
    // Angles add down the chain, so the parent's sum is taken off: 90 wanted under a parent at 30
    // stores 60.
    SetLocalEulerAngles(degrees - parent_->EulerAngles());
}

Vector3 Transform::LossyScale() const {
    const Affine& w = World();
    return {w.sx, w.sy, w.sz};
}

Vector2 Transform::Right() const {
    // Built from the angle rather than the matrix, so scale changes neither the length nor the
    // sign.
    const float rad = EulerAngles().z * mathf::kDeg2Rad;
    return {std::cos(rad), std::sin(rad)};
}

Vector2 Transform::Up() const {
    const float rad = EulerAngles().z * mathf::kDeg2Rad;
    return {-std::sin(rad), std::cos(rad)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Affine& w = World();
    return {w.a * local.x + w.c * local.y + w.tx, w.b * local.x + w.d * local.y + w.ty, w.tz + local.z * w.sz};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Affine& w = World();
    // Inverts the 2x2 part through its determinant. With a = d = 2, b = c = 0 and tx = 10, world x
    // 14 gives (2 * 4) / 4 = 2.
    const float det = w.a * w.d - w.b * w.c;
    if (std::fabs(det) < 1e-12f) return {0, 0, 0};  // a zero scale collapses the space
    const float x = world.x - w.tx, y = world.y - w.ty;
    const float z = w.sz != 0.0f ? (world.z - w.tz) / w.sz : 0.0f;
    return {(w.d * x - w.c * y) / det, (-w.b * x + w.a * y) / det, z};
}

void Transform::MarkChanged() {
    // A subtree already dirty and flagged has nothing new to learn.
    if (worldDirty_ && hasChanged) return;
    worldDirty_ = true;
    hasChanged = true;
    for (Transform* child : children_) child->MarkChanged();
}

// Leaves the cached placement alone; SetParent marks the change once the new link is in place.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // no cycles
    // World values have to be read before the links change, because World() composes through
    // parent_.
    const Vector3 position = Position();
    const Vector3 euler = EulerAngles();
    const Vector3 scale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (worldPositionStays) {
        if (parent) {
            const Vector3 ps = parent->LossyScale();
            // A parent axis scaled to zero cannot be divided out, so the local scale on that axis
            // becomes 0.
            localScale_ = {ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0, ps.z != 0 ? scale.z / ps.z : 0};
            localEuler_ = euler - parent->EulerAngles();
            worldDirty_ = true;
            localPosition_ = parent->InverseTransformPoint(position);
        } else {
            localScale_ = scale;
            localEuler_ = euler;
            localPosition_ = position;
        }
    }
    worldDirty_ = false;  // force MarkChanged to walk the subtree
    MarkChanged();
    owner_->OnParentChanged();
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::SiblingIndex() const {
    if (!parent_) return owner_->RootIndex();
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, so the index counts positions in the list without this transform:
    // moving A to 2 in A, B, C, D gives B, C, A, D.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The count is one past the last slot once this transform is taken out; the clamp turns it
    // into the end.
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Each path part is matched against direct children only. When several children share a name, a
// branch that lacks the rest of the path is passed over and the next one is tried.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().Name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
