#pragma once

#include "platform/core/Component.h"

namespace engine {

class RectTransform;

struct CanvasGroupDef {
    float alpha = 1.0f;          // 0..1, multiplies the alpha of everything below
    bool interactable = true;    // off: buttons and sliders below ignore the pointer
    bool blocksRaycasts = true;  // off: the pointer passes through everything below
};

// Settings for a whole panel at once: its alpha (fades) and whether it takes the pointer.
// Groups nest: alphas multiply, and any group that says no wins.
class CanvasGroup : public Component {
public:
    explicit CanvasGroup(const CanvasGroupDef& def = {}) : def_(def) {}

    float Alpha() const { return def_.alpha; }
    void SetAlpha(float alpha) { def_.alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
    bool Interactable() const { return def_.interactable; }
    void SetInteractable(bool on) { def_.interactable = on; }
    bool BlocksRaycasts() const { return def_.blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { def_.blocksRaycasts = on; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    CanvasGroupDef def_;
    RectTransform* rect_ = nullptr;
};

}  // namespace engine
