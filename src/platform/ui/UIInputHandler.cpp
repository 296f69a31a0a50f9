#include "platform/ui/UIInputHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace engine {
namespace {

// The nearest component of type T on the object or its ancestors: a press on a button's label
// or icon goes to the button.
template <class T>
T* InAncestors(RectTransform& rect) {
    for (Transform* t = &rect.transform(); t; t = t->Parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace

RectTransform* UIInputHandler::HitTest(Vector2 pixel, bool& interactable) const {
    auto* render = gameObject().GetScene().GetEngine().GetService<RenderSystem>();
    if (!render) return nullptr;
    RectTransform* best = nullptr;
    int bestOrder = 0;
    render->ForEachOverlay([&](Overlay& overlay) {
        auto* canvas = dynamic_cast<Canvas*>(&overlay);
        if (!canvas || (best && canvas->SortingOrder() < bestOrder)) return;
        canvas->Refresh();
        const UIHit hit = canvas->HitTest(pixel);
        if (!hit.rect) return;
        best = hit.rect;
        bestOrder = canvas->SortingOrder();
        interactable = hit.interactable;
    });
    return best;
}

void UIInputHandler::Update() {
    const Input& input = gameObject().GetScene().GetEngine().GetInput();
    bool interactable = true;
    over_ = HitTest(input.PointerPosition(), interactable);
    if (input.PointerPressed() && over_ && interactable) {
        if (Button* b = InAncestors<Button>(*over_); b && b->Interactable() && b->IsActiveAndEnabled()) {
            pressed_ = b;
            b->SetPressed(true);
        } else if (Slider* s = InAncestors<Slider>(*over_); s && s->Interactable() && s->IsActiveAndEnabled()) {
            dragging_ = s;
        }
    }
    if (Slider* s = dragging_.Get(); s && input.PointerHeld()) {
        if (auto* canvas = InAncestors<Canvas>(s->gameObject().GetComponent<RectTransform>() ? *s->gameObject().GetComponent<RectTransform>() : *over_))
            s->DragTo(canvas->ScreenToCanvas(input.PointerPosition()));
    }
    if (input.PointerReleased()) {
        Button* b = pressed_.Get();
        const bool sameButton = b && over_ && InAncestors<Button>(*over_) == b;
        Release();
        if (sameButton && interactable && b->IsActiveAndEnabled()) b->Click();
    }
}

void UIInputHandler::Release() {
    if (Button* b = pressed_.Get()) b->SetPressed(false);
    pressed_.Reset();
    dragging_.Reset();
}

void UIInputHandler::OnDisable() {
    Release();
    over_ = nullptr;
}

}  // namespace engine
