/*
 * Walks the tree of elements under a canvas, fixing each rectangle against its parent's and
 * handing it to a callback that draws it, tests it against the pointer or does nothing. Layout is
 * thus a by-product of the walk, not a separate stage. The walk relies on the scale and size
 * worked out from the screen's dimensions, so a resize has to come first; the pixel conversions
 * read the same state.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

namespace engine {
namespace {

// The rectangle of an element. RectTransform is final, so its exact type finds it: cheaper than
// the dynamic_cast of GetComponent over every element of every canvas, every frame.
RectTransform* CanvasRectOf(const GameObject& object) {
    for (const auto& c : object.Components())
        if (typeid(*c) == typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

}  // namespace

void Canvas::Awake() {
    // Until this has run the root rectangle is null, which is why the layout, draw and hit-test
    // methods check it.
    rect_ = gameObject().GetComponent<RectTransform>();
    if (!rect_) rect_ = gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (auto* render = gameObject().GetScene().GetEngine().GetService<RenderSystem>()) render->Add(*this);
}

void Canvas::OnDisable() {
    if (auto* render = gameObject().GetScene().GetEngine().GetService<RenderSystem>()) render->Remove(*this);
}

void Canvas::SetSafeArea(float left, float top, float right, float bottom) {
    safe_[0] = std::max(0.0f, left);
    safe_[1] = std::max(0.0f, top);
    safe_[2] = std::max(0.0f, right);
    safe_[3] = std::max(0.0f, bottom);
}

template <class Fn>
void Canvas::Visit(RectTransform& parent, Vector2 parentMin, Vector2 parentSize, Flags flags, Fn& fn) {
    // Runs before the loop so that children have their places when the callback sees them; the
    // parent's own rectangle is already set by now.
    if (LayoutGroup* layout = parent.GetLayout()) layout->Arrange(parent);
    Transform& t = parent.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (!child.ActiveSelf()) continue;
        RectTransform* rect = CanvasRectOf(child);
        // A child without a rectangle cuts off its whole subtree, as an inactive one does, even if
        // objects deeper down have rectangles.
        if (!rect) continue;
        rect->SetParentRect(parentMin, parentSize);
        // A copy for each child keeps a group's settings from reaching its siblings. Nested alphas
        // of 0.5 and 0.5 arrive as 0.25.
        Flags f = flags;
        if (CanvasGroup* g = rect->GetGroup()) {
            f.alpha *= g->Alpha();
            f.interactable = f.interactable && g->Interactable();
            f.blocksRaycasts = f.blocksRaycasts && g->BlocksRaycasts();
        }
        fn(*rect, f);
        Visit(*rect, rect->LocalMin(), rect->Size(), f, fn);
    }
}

void Canvas::Resize(int screenWidth, int screenHeight) {
    screenWidth_ = std::max(1, screenWidth);
    screenHeight_ = std::max(1, screenHeight);
    const float w = static_cast<float>(screenWidth_), h = static_cast<float>(screenHeight_);
    // The shorter sides match: a landscape phone and a desktop window both fit the 1080 height.
    const float refShort = std::min(def_.referenceResolution.x, def_.referenceResolution.y);
    // With a 1920 x 1080 reference, a 1280 x 720 screen gives 720 / 1080, about 0.67, and a canvas
    // of 1920 x 1080 units; 2400 x 1080 gives 1 and a canvas 2400 wide.
    scale_ = std::min(w, h) / std::max(1.0f, refShort);
    size_ = {w / scale_, h / scale_};
    rect_->SetAnchorMin({0.5f, 0.5f});
    rect_->SetAnchorMax({0.5f, 0.5f});
    rect_->SetPivot({0.5f, 0.5f});
    rect_->SetSizeDelta(size_);
    // With a centred pivot, half the size as position puts the bottom-left corner at the origin,
    // which the pixel conversions assume.
    transform().SetLocalPosition({size_.x * 0.5f, size_.y * 0.5f, 0.0f});
}

template <class Fn>
void Canvas::VisitAll(Fn&& fn) {
    // Children are laid out inside the safe area, in the canvas object's local space.
    const Vector2 min{-size_.x * 0.5f + safe_[0] / scale_, -size_.y * 0.5f + safe_[3] / scale_};
    const Vector2 safeSize{size_.x - (safe_[0] + safe_[2]) / scale_, size_.y - (safe_[1] + safe_[3]) / scale_};
    // The root itself is not passed to the callback, so a graphic on the canvas object is neither
    // drawn nor hit.
    Visit(*rect_, min, safeSize, Flags{}, fn);
}

void Canvas::Refresh(int screenWidth, int screenHeight) {
    if (!rect_) return;
    Resize(screenWidth, screenHeight);
    VisitAll([](RectTransform&, const Flags&) {});
}

void Canvas::Refresh() {
    const Input& input = gameObject().GetScene().GetEngine().GetInput();
    Refresh(input.ScreenWidth(), input.ScreenHeight());
}

Vector2 Canvas::ScreenToCanvas(Vector2 pixel) const {
    // Pixel y runs down and canvas y up: on a 720 high screen at scale 0.5, pixel y 180 becomes
    // (720 - 180) / 0.5 = 1080.
    return {pixel.x / scale_, (static_cast<float>(screenHeight_) - pixel.y) / scale_};
}

Vector2 Canvas::CanvasToScreen(Vector2 p) const { return {p.x * scale_, static_cast<float>(screenHeight_) - p.y * scale_}; }

UIHit Canvas::HitTest(Vector2 pixel, int screenWidth, int screenHeight) {
    // Resize stores a width of at least 1, so the call below skips its own refresh and walks the
    // tree once.
    if (rect_) Resize(screenWidth, screenHeight);
    return HitTest(pixel);
}

UIHit Canvas::HitTest(Vector2 pixel) {
    UIHit hit;
    if (!rect_) return hit;
    if (screenWidth_ == 0) Refresh();
    const Vector2 p = ScreenToCanvas(pixel);
    // Later in drawing order is on top, so the last match wins.
    auto test = [&](RectTransform& rect, const Flags& f) {
        Graphic* g = rect.GetGraphic();
        // Alpha plays no part here: a group faded to 0 still stops the pointer unless it turns
        // blocksRaycasts off.
        if (!f.blocksRaycasts || !g || !g->Enabled() || !g->RaycastTarget() || !rect.Contains(p)) return;
        hit = {&rect, f.interactable};
    };
    VisitAll(test);
    return hit;
}

void Canvas::DrawOverlay(RenderContext& context, int screenWidth, int screenHeight) {
    if (!rect_) return;
    Resize(screenWidth, screenHeight);
    UIDrawContext ui{&context, scale_, screenHeight_};
    auto draw = [&](RectTransform& rect, const Flags& f) {
        Graphic* g = rect.GetGraphic();
        if (g && g->Enabled() && f.alpha > 0.0f) g->DrawUI(ui, f.alpha);
    };
    VisitAll(draw);
}

std::optional<Vector2> Canvas::ScreenPointOf(GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect || !rect_ || !object.transform().IsChildOf(transform())) return std::nullopt;
    // Lays out again before reading the centre, so changes made since the last draw count.
    if (screenWidth_ == 0) Refresh();
    else Refresh(screenWidth_, screenHeight_);
    return CanvasToScreen(rect->CanvasCenter());
}

}  // namespace engine
