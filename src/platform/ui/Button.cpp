/*
 * Keeps a button's click handlers and shows its state as a tint on a graphic. Click walks the
 * listener list by index, and while it runs a removal only sets the entry's id to 0, so the
 * indices stay valid; marked entries are erased when the outermost click ends. Changes to the
 * interactable or pressed state end in ApplyTint, where disabled wins over pressed and pressed
 * over normal.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace engine {

void Button::Awake() {
    if (!def_.target) def_.target = gameObject().GetComponent<Graphic>();
    ApplyTint();
}

Button::ListenerId Button::AddListener(std::function<void()> handler) {
    // Ids start at 1 and count up, which leaves 0 free to mark a removed entry.
    listeners_.push_back({nextId_, std::move(handler), {}, false});
    return nextId_++;
}

Button::ListenerId Button::AddListener(const Object& owner, std::function<void()> handler) {
    listeners_.push_back({nextId_, std::move(handler), owner.LifeToken(), true});
    return nextId_++;
}

void Button::RemoveListener(ListenerId id) {
    for (Listener& l : listeners_)
        if (l.id == id) l.id = 0;  // erased when no click is running over the list
    if (clicking_ == 0) std::erase_if(listeners_, [](const Listener& l) { return l.id == 0; });
}

void Button::RemoveAllListeners() {
    for (Listener& l : listeners_) l.id = 0;
    if (clicking_ == 0) listeners_.clear();
}

int Button::ListenerCount() const {
    return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) {
        // An entry whose owner is gone may still sit in the list until a click drops it, so it is
        // left out of the count here.
        return l.id != 0 && !(l.owned && l.owner.expired());
    }));
}

void Button::SetInteractable(bool on) {
    def_.interactable = on;
    // Without this, a button switched off while held would show as pressed when switched on again.
    if (!on) pressed_ = false;
    ApplyTint();
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed && def_.interactable;
    ApplyTint();
}

void Button::ApplyTint() {
    // Looked up late as well: the graphic may be added after the button.
    if (!def_.target) def_.target = gameObject().GetComponent<Graphic>();
    if (!def_.target) return;
    def_.target->SetTint(!def_.interactable ? def_.disabledTint : pressed_ ? def_.pressedTint : def_.normalTint);
}

void Button::Click() {
    if (!def_.interactable) return;
    // A depth rather than a flag, because a handler may call Click again: the inner call must not
    // erase entries while the outer loop still indexes the list.
    ++clicking_;
    const size_t count = listeners_.size();  // handlers added now wait for the next click
    for (size_t i = 0; i < count; ++i) {
        // Covers entries that an earlier handler of this same click has removed.
        if (listeners_[i].id == 0) continue;
        if (listeners_[i].owned && listeners_[i].owner.expired()) {
            listeners_[i].id = 0;
            continue;
        }
        // A copy: the handler may add listeners, which can move the list.
        std::function<void()> handler = listeners_[i].handler;
        Guarded("click", gameObject().Path(), handler);
    }
    if (--clicking_ == 0) std::erase_if(listeners_, [](const Listener& l) { return l.id == 0; });
}

}  // namespace engine
