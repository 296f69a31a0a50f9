#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

namespace engine {

class CanvasGroup;
class Graphic;
class LayoutGroup;

struct RectTransformDef {
    Vector2 anchorMin{0.5f, 0.5f};        // in the parent's rectangle: (0, 0) bottom left, (1, 1) top right
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};            // in this rectangle, same convention
    Vector2 anchoredPosition{};           // canvas units from the anchors' reference point to the pivot
    Vector2 sizeDelta{100.0f, 100.0f};    // canvas units added to the anchors' span (the size, for fixed anchors)
};

// The rectangle of an interface element, placed in its parent's rectangle by anchors and a pivot.
// Canvas units are the reference resolution's pixels (1920 x 1080 authored), y up.
//
// The object's Transform stays the truth for where the element is: the anchored position is the
// transform's local position read against the anchors, so moving the transform (a tween of the
// world position) and setting the anchored position are the same thing. When the parent's
// rectangle changes (the screen turns, a window is resized) the anchored position is kept.
// The object's local origin is its pivot; its rectangle spans -pivot·size .. (1 - pivot)·size.
class RectTransform final : public Component {
public:
    explicit RectTransform(const RectTransformDef& def = {});

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 a);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 a);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 p);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 s) { sizeDelta_ = s; }

    // The size now, in canvas units: the anchors' span of the parent plus the size delta.
    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // This element's rectangle in its own local space: bottom-left corner and size.
    Vector2 LocalMin() const;
    // Whether a point in canvas space lies inside the rectangle (turned and scaled as drawn).
    bool Contains(Vector2 canvasPoint) const;
    // The centre of the rectangle in canvas space.
    Vector2 CanvasCenter() const;

    // Called by the canvas before drawing and hit-testing: the parent's rectangle in the
    // parent's local space. Keeps the anchored position when it changes.
    void SetParentRect(Vector2 parentMin, Vector2 parentSize);

    // The components of the same object that the canvas reaches every frame; they register here
    // when they are created.
    Graphic* GetGraphic() const { return graphic_; }
    CanvasGroup* GetGroup() const { return group_; }
    LayoutGroup* GetLayout() const { return layout_; }

protected:
    void Awake() override;

private:
    friend class Graphic;
    friend class CanvasGroup;
    friend class LayoutGroup;
    // The anchors' reference point for the pivot, in the parent's local space.
    Vector2 ReferencePoint() const;
    // Changes an anchor or the pivot without moving the anchored position.
    template <class Fn>
    void KeepingAnchored(Fn&& change);

    // Writes the anchored position given at construction once the object is known, taking the
    // parent's rectangle from the parent element if it has one.
    void EnsurePlaced() const;

    Vector2 anchorMin_, anchorMax_, pivot_, sizeDelta_;
    Vector2 pendingAnchored_;
    mutable bool placed_ = false;
    mutable Vector2 parentMin_{}, parentSize_{};
    Graphic* graphic_ = nullptr;
    CanvasGroup* group_ = nullptr;
    LayoutGroup* layout_ = nullptr;
};

}  // namespace engine
