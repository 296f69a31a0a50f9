#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

struct BoxCollider2DDef : Collider2DDef {
    Vector2 size{1.0f, 1.0f};  // metres, full width and height, > 0 each (scaled by the transform)
    float edgeRadius = 0.0f;   // metres, >= 0: rounds the corners and grows the box by it on every side
};

// A rectangle, optionally with rounded corners. Size and edge radius may change at any time;
// contacts go on.
class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(const BoxCollider2DDef& def = {})
        : Collider2D(def), size_(def.size), edgeRadius_(def.edgeRadius) {}

    Vector2 Size() const { return size_; }
    // Components <= 0 are taken as a thousandth of a metre.
    void SetSize(Vector2 size);
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

protected:
    void BuildShapes(ShapeSink& sink, Vector2 offset, Vector2 scale) const override;
    bool ReshapeInPlace(const std::vector<b2Fixture*>& fixtures, Vector2 offset, Vector2 scale) const override;

private:
    Vector2 size_;
    float edgeRadius_;
};

}  // namespace engine
