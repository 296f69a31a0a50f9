#pragma once

#include "platform/core/Component.h"

namespace engine {

class Material;
struct RenderContext;

// Something the world camera draws: sprites, lines, trails, particles, world text, shapes.
// While enabled and active it is known to the render system, which draws all drawables by
// sorting order (lower first), then depth (farther first), then creation order.
class Drawable : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The shared material whose properties this drawable's effects read; null for none.
    // Materials belong to the render system and outlive scenes.
    Material* GetMaterial() const { return material_; }
    void SetMaterial(Material* material) { material_ = material; }

    // Adds this frame's triangles. Called by the render system in drawing order.
    virtual void Draw(RenderContext& context) = 0;
    // Advances what moves by itself (particles, trails) by the frame's times, before drawing.
    virtual void Simulate(float deltaTime, float unscaledDeltaTime) {}
    // True for a drawable that overrides Simulate: only those are simulated each frame.
    virtual bool MovesByItself() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The alpha multiplier of the material's fade (1 without a material).
    float Fade() const;

private:
    int sortingOrder_ = 0;
    Material* material_ = nullptr;
};

}  // namespace engine
