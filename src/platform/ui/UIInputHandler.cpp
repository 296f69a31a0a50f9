#include "platform/ui/UIInputHandler.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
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
    Engine& engine = gameObject().GetScene().GetEngine();
    auto* render = engine.GetService<RenderSystem>();
    if (!render) return nullptr;
    const Input& input = engine.GetInput();
    RectTransform* best = nullptr;
    int bestOrder = 0;
    render->ForEachOverlay([&](Overlay& overlay) {
        auto* canvas = dynamic_cast<Canvas*>(&overlay);
        if (!canvas || (best && canvas->SortingOrder() < bestOrder)) return;
        // Laid out for the screen as the input sees it, in the same pass as the test.
        const UIHit hit = canvas->HitTest(pixel, input.ScreenWidth(), input.ScreenHeight());
        if (!hit.rect) return;
        best = hit.rect;
        bestOrder = canvas->SortingOrder();
        interactable = hit.interactable;
    });
    return best;
}

bool UIInputHandler::PointerActs(const Input& input) const {
    return testedFrame_ < 0 || input.PointerPressed() || input.PointerHeld() || input.PointerReleased() ||
           input.TouchCount() > 0 || input.Wheel() != 0.0f || input.PointerPosition() != testedAt_ ||
           input.ScreenWidth() != testedWidth_ || input.ScreenHeight() != testedHeight_;
}

void UIInputHandler::Test() const {
    Engine& engine = gameObject().GetScene().GetEngine();
    const Input& input = engine.GetInput();
    bool interactable = true;
    over_ = HitTest(input.PointerPosition(), interactable);
    overInteractable_ = interactable;
    testedAt_ = input.PointerPosition();
    testedWidth_ = input.ScreenWidth();
    testedHeight_ = input.ScreenHeight();
    testedFrame_ = engine.GetTime().frameCount;
}

RectTransform* UIInputHandler::Hovered() const {
    if (!IsActiveAndEnabled()) return nullptr;
    Engine& engine = gameObject().GetScene().GetEngine();
    if (testedFrame_ != engine.GetTime().frameCount && PointerActs(engine.GetInput())) Test();
    return over_.Get();
}

void UIInputHandler::Update() {
    const Input& input = gameObject().GetScene().GetEngine().GetInput();
    // Tested again even when a query tested earlier in the frame: behaviours and steps since
    // the frame's start may have moved the interface, and clicks go by where it is now.
    if (PointerActs(input)) Test();
    RectTransform* over = over_.Get();
    const bool interactable = overInteractable_;
    if (input.PointerPressed() && over && interactable) Press(*over);
    if (Slider* s = dragging_.Get(); s && input.PointerHeld()) Drag(*s, input.PointerPosition());
    if (input.PointerReleased()) {
        Button* b = pressed_.Get();
        // A click needs the release on the same button it was pressed on, as a finger that
        // slides off a button cancels it.
        const bool sameButton = b && over && interactable && InAncestors<Button>(*over) == b;
        Release();
        if (sameButton && b->Interactable() && b->IsActiveAndEnabled()) Click(*b);
    }
}

void UIInputHandler::Press(RectTransform& target) {
    // A button wins over a slider, but one that is disabled or not interactable lets the search go
    // on to a slider among the ancestors.
    if (Button* b = InAncestors<Button>(target); b && b->Interactable() && b->IsActiveAndEnabled()) {
        pressed_ = b;
        b->SetPressed(true);
    } else if (Slider* s = InAncestors<Slider>(target); s && s->Interactable() && s->IsActiveAndEnabled()) {
        dragging_ = s;
    }
}

void UIInputHandler::Drag(Slider& slider, Vector2 pixel) {
    auto* rect = slider.gameObject().GetComponent<RectTransform>();
    if (Canvas* canvas = rect ? InAncestors<Canvas>(*rect) : nullptr) slider.DragTo(canvas->ScreenToCanvas(pixel));
}

void UIInputHandler::Click(Button& button) {
    if (!button.ClaimClick(gameObject().GetScene().GetEngine().GetTime().frameCount)) return;
    LogEvent("ui_click", {{"object", button.gameObject().Path()}});
    button.Click();
}

void UIInputHandler::Release() {
    if (Button* b = pressed_.Get()) b->SetPressed(false);
    pressed_.Reset();
    dragging_.Reset();
}

void UIInputHandler::OnDisable() {
    Release();
    over_.Reset();
    testedFrame_ = -1;
}

}  // namespace engine
