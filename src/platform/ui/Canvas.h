#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/render/Overlay.h"

namespace engine {

class RectTransform;

struct CanvasDef {
    Vector2 referenceResolution{1920.0f, 1080.0f};  // canvas units of the screen's sides as authored
    int sortingOrder = 0;                           // canvases draw in this order, over the world
};

// What the pointer found on a canvas.
struct UIHit {
    RectTransform* rect = nullptr;  // the topmost raycast target under the pointer
    bool interactable = true;       // no canvas group above it says otherwise
};

// The root of an interface: its descendants with rectangles are drawn over the world, parents
// before children and siblings in order. Canvas units are scaled to the screen so that the
// reference resolution's shorter side matches the screen's shorter side; the other side takes
// what the screen's shape gives. Elements are laid out inside the safe area.
//
// Its object should be a root at the origin, unscaled and unturned: canvas space is then its
// world space, with (0, 0) at the bottom left of the screen and y up.
class Canvas : public Component, public Overlay {
public:
    explicit Canvas(const CanvasDef& def = {}) : def_(def) {}

    // Pixels per canvas unit, and the screen in canvas units (after the last refresh).
    float ScaleFactor() const { return scale_; }
    Vector2 Size() const { return size_; }
    // Insets of the safe area in pixels (a notch, rounded corners); zero by default.
    void SetSafeArea(float left, float top, float right, float bottom);
    int SortingOrder() const { return def_.sortingOrder; }

    // Lays out every element for a screen of this size (the draw and the input handler do it).
    void Refresh(int screenWidth, int screenHeight);
    // With the engine's current screen size.
    void Refresh();
    Vector2 ScreenToCanvas(Vector2 pixel) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    // The topmost raycast target under a screen pixel; empty rect when none. Lays the elements
    // out for the last screen size as it goes.
    UIHit HitTest(Vector2 pixel);
    // The same, laid out for a screen of this size first: one pass over the elements.
    UIHit HitTest(Vector2 pixel, int screenWidth, int screenHeight);

    int OverlayOrder() const override { return def_.sortingOrder; }
    void DrawOverlay(RenderContext& context, int screenWidth, int screenHeight) override;
    void LayoutOverlay(int screenWidth, int screenHeight) override { Refresh(screenWidth, screenHeight); }
    std::optional<Vector2> ScreenPointOf(GameObject& object) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Flags {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // Visits the active elements below `parent` in drawing order, laying each out first.
    template <class Fn>
    void VisitAll(Fn&& fn);
    template <class Fn>
    void Visit(RectTransform& parent, Vector2 parentMin, Vector2 parentSize, Flags flags, Fn& fn);

    // Scale, size and the root rectangle for a screen of this size.
    void Resize(int screenWidth, int screenHeight);

    CanvasDef def_;
    RectTransform* rect_ = nullptr;
    float scale_ = 1.0f;
    Vector2 size_{1920.0f, 1080.0f};
    int screenWidth_ = 0, screenHeight_ = 0;
    float safe_[4] = {0, 0, 0, 0};  // left, top, right, bottom, pixels
};

}  // namespace engine
