/*
 * Keeps a number inside a range and shows it by moving the anchors of an optional fill and handle.
 * Changes to the value or its limits go through Set, which constrains, stores, redraws and then
 * notifies; drags arrive there as a fraction of the element's width. The constructor constrains
 * the starting value without telling anyone, and Awake places the visuals for the first time.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Slider::Slider(const SliderDef& def)
    : min_(def.minValue), max_(def.maxValue), value_(def.value), whole_(def.wholeNumbers),
      interactable_(def.interactable), fill_(def.fillRect), handle_(def.handleRect) {
    value_ = Constrain(value_);
}

void Slider::Awake() { UpdateVisuals(); }

float Slider::Constrain(float value) const {
    // A maximum below the minimum is taken as an empty range at the minimum, as a slider can
    // show nothing else.
    const float hi = std::max(min_, max_);
    float v = std::clamp(value, min_, hi);
    // Rounding can leave the range, so the result is clamped again to the integers inside it: in
    // 0.5..3.7, 3.6 rounds to 4 and comes back to 3. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp does not allow.
    if (whole_) v = std::clamp(std::round(v), std::ceil(min_), std::max(std::ceil(min_), std::floor(hi)));
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = Constrain(value);
    const bool changed = v != value_;
    value_ = v;
    // Redrawn even when the value is unchanged, because a new limit still moves the handle: 5 goes
    // from halfway in 0..10 to a quarter in 0..20.
    UpdateVisuals();
    if (!changed || !notify) return;
    std::erase_if(listeners_, [](const Listener& l) { return l.owned && l.owner.expired(); });
    const size_t count = listeners_.size();  // handlers added now wait for the next change
    for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
        // A copy: the handler may add or remove listeners, which can move the list.
        auto handler = listeners_[i].handler;
        Guarded("slider", gameObject().Path(), [&] { handler(v); });
    }
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }
void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }
void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

Slider::ListenerId Slider::AddListener(std::function<void(float)> handler) {
    // The false marks a handler without an owner; its empty weak pointer counts as expired, and
    // Set would otherwise drop it.
    listeners_.push_back({nextId_, std::move(handler), {}, false});
    return nextId_++;
}

Slider::ListenerId Slider::AddListener(const Object& owner, std::function<void(float)> handler) {
    listeners_.push_back({nextId_, std::move(handler), owner.LifeToken(), true});
    return nextId_++;
}

void Slider::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Slider::DragTo(Vector2 canvasPoint) {
    if (!interactable_) return;
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect || rect->Width() <= 0.0f) return;
    const float localX = transform().InverseTransformPoint({canvasPoint.x, canvasPoint.y, 0.0f}).x;
    // With a width of 200 and a centred pivot the left edge is at -100, so a local x of 50 gives
    // 150 / 200 = 0.75.
    SetNormalizedValue((localX - rect->LocalMin().x) / rect->Width());
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (fill_) {
        fill_->SetAnchorMin({0.0f, fill_->AnchorMin().y});
        fill_->SetAnchorMax({t, fill_->AnchorMax().y});
    }
    if (handle_) {
        handle_->SetAnchorMin({t, handle_->AnchorMin().y});
        handle_->SetAnchorMax({t, handle_->AnchorMax().y});
    }
}

}  // namespace engine
