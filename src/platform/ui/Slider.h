#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"

namespace engine {

class RectTransform;

struct SliderDef {
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;           // clamped to min..max
    bool wholeNumbers = false;    // values are rounded to integers
    bool interactable = true;     // the handle can be dragged
    RectTransform* fillRect = nullptr;    // stretched from the left up to the value (may be null)
    RectTransform* handleRect = nullptr;  // placed at the value (may be null)
};

// A value between a minimum and a maximum, shown as a fill and a handle across the element's
// rectangle, left to right. The pointer drags it through the interface input handler.
class Slider : public Component {
public:
    using ListenerId = int;

    explicit Slider(const SliderDef& def = {});

    float Value() const { return value_; }
    // Clamps (and rounds with whole numbers); the handlers run when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    void SetMinValue(float v);
    float MaxValue() const { return max_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    // 0..1 across the range (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    // Handlers run in the order added, with the new value. One added with an owner is dropped
    // once the owner is destroyed.
    ListenerId AddListener(std::function<void(float)> handler);
    ListenerId AddListener(const Object& owner, std::function<void(float)> handler);
    void RemoveListener(ListenerId id);

    // The pointer at a canvas point drags the value there (the input handler calls it).
    void DragTo(Vector2 canvasPoint);

protected:
    void Awake() override;

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();

    float min_, max_, value_;
    bool whole_, interactable_;
    RectTransform* fill_;
    RectTransform* handle_;
    struct Listener {
        ListenerId id;
        std::function<void(float)> handler;
        std::weak_ptr<const void> owner;
        bool owned;
    };
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
