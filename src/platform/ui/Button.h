#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

class Graphic;
class Object;

struct ButtonDef {
    bool interactable = true;
    Color normalTint = Color::White();
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};   // while the pointer holds it
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.55f};    // the dimmed look when not interactable
    Graphic* target = nullptr;                     // what is tinted; the object's own graphic when null
};

// A pressable element. The interface input handler delivers a click when the pointer goes down
// and comes up on the button. Handlers are added and removed in code; one added with an owner is
// dropped once the owner is destroyed, so no click reaches a dead object.
class Button : public Component {
public:
    using ListenerId = int;

    explicit Button(const ButtonDef& def = {}) : def_(def) {}

    ListenerId AddListener(std::function<void()> handler);
    ListenerId AddListener(const Object& owner, std::function<void()> handler);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners();
    int ListenerCount() const;

    bool Interactable() const { return def_.interactable; }
    void SetInteractable(bool on);

    // Runs the handlers in the order they were added (what a delivered click does). Handlers
    // added or removed by a handler take effect from the next click.
    void Click();
    // The pointer holds the button (the pressed tint) or let it go.
    void SetPressed(bool pressed);
    bool Pressed() const { return pressed_; }
    // For input handlers: true the first time it is asked in frame `frame`, so that two handlers
    // alive at once (a scene's and a persistent one's) deliver one click, not two.
    bool ClaimClick(std::int64_t frame) {
        if (claimedFrame_ == frame) return false;
        claimedFrame_ = frame;
        return true;
    }

protected:
    void Awake() override;

private:
    struct Listener {
        ListenerId id;
        std::function<void()> handler;
        std::weak_ptr<const void> owner;
        bool owned;
    };
    void ApplyTint();

    ButtonDef def_;
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
    bool pressed_ = false;
    int clicking_ = 0;
    std::int64_t claimedFrame_ = -1;
};

}  // namespace engine
