/*
 * Works out an element's rectangle from its anchors, pivot, size delta and a stored copy of its
 * parent's rectangle. The position itself lives in the transform, and the anchored position is
 * derived from it as the offset from ReferencePoint. Changes to the anchors, pivot or parent
 * rectangle move that point, so they go through KeepingAnchored, which moves the transform along
 * with it.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"

namespace engine {

RectTransform::RectTransform(const RectTransformDef& def)
    : anchorMin_(def.anchorMin), anchorMax_(def.anchorMax), pivot_(def.pivot), sizeDelta_(def.sizeDelta),
      pendingAnchored_(def.anchoredPosition) {}

void RectTransform::Awake() { EnsurePlaced(); }

void RectTransform::EnsurePlaced() const {
    // The anchored position from the definition waits in pendingAnchored_ until the parent's
    // rectangle can be read. This runs at Awake or at an earlier call that needs the position, and
    // later calls return here.
    if (placed_) return;
    placed_ = true;
    if (Transform* parent = transform().Parent()) {
        if (auto* rect = parent->gameObject().GetComponent<RectTransform>()) {
            parentMin_ = rect->LocalMin();
            parentSize_ = rect->Size();
        }
    }
    const Vector2 p = ReferencePoint() + pendingAnchored_;
    transform().SetLocalPosition({p.x, p.y, transform().LocalPosition().z});
}

Vector2 RectTransform::ReferencePoint() const {
    // The point between the anchors at the pivot's share: anchors 0 and 1 with pivot 0.5 give 0.5,
    // which is x = 0 in a parent that starts at -100 and is 200 wide.
    const Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                    anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {parentMin_.x + parentSize_.x * a.x, parentMin_.y + parentSize_.y * a.y};
}

Vector2 RectTransform::AnchoredPosition() const {
    EnsurePlaced();
    return transform().LocalPosition().XY() - ReferencePoint();
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    EnsurePlaced();
    const Vector2 local = ReferencePoint() + p;
    transform().SetLocalPosition({local.x, local.y, transform().LocalPosition().z});
}

template <class Fn>
void RectTransform::KeepingAnchored(Fn&& change) {
    // Must be read before the change, while the transform and the old reference point still belong
    // together.
    const Vector2 anchored = AnchoredPosition();
    change();
    SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMin(Vector2 a) {
    KeepingAnchored([&] { anchorMin_ = a; });
}
void RectTransform::SetAnchorMax(Vector2 a) {
    KeepingAnchored([&] { anchorMax_ = a; });
}
void RectTransform::SetPivot(Vector2 p) {
    KeepingAnchored([&] { pivot_ = p; });
}

Vector2 RectTransform::Size() const {
    // Anchors set apart stretch with the parent: 0 and 1 in a width of 200 with a size delta of
    // -20 give 180. Anchors that meet leave just the size delta.
    return {parentSize_.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentSize_.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Vector2 RectTransform::LocalMin() const {
    const Vector2 s = Size();
    // The local origin is the pivot, so a width of 100 with pivot 0.5 starts at -50.
    return {-pivot_.x * s.x, -pivot_.y * s.y};
}

void RectTransform::SetParentRect(Vector2 parentMin, Vector2 parentSize) {
    EnsurePlaced();
    // The canvas calls this on every walk, and an unchanged parent leaves the transform unwritten.
    if (parentMin == parentMin_ && parentSize == parentSize_) return;
    KeepingAnchored([&] {
        parentMin_ = parentMin;
        parentSize_ = parentSize;
    });
}

bool RectTransform::Contains(Vector2 canvasPoint) const {
    // Taking the point into local space lets a plain box test work for turned and scaled elements
    // too. Points on the edge count as inside.
    const Vector2 local = transform().InverseTransformPoint({canvasPoint.x, canvasPoint.y, 0.0f}).XY();
    const Vector2 min = LocalMin(), size = Size();
    return local.x >= min.x && local.x <= min.x + size.x && local.y >= min.y && local.y <= min.y + size.y;
}

Vector2 RectTransform::CanvasCenter() const {
    // Measured from the rectangle rather than the transform's position, which is the pivot and may
    // lie off centre.
    const Vector2 min = LocalMin(), size = Size();
    return transform().TransformPoint({min.x + size.x * 0.5f, min.y + size.y * 0.5f, 0.0f}).XY();
}

}  // namespace engine
