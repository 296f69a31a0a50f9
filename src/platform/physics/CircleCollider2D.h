#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

struct CircleCollider2DDef : Collider2DDef {
    float radius = 0.5f;  // metres, >= 0, scaled by the larger of the transform's |x| and |y| scale
};

// A disc. Its radius may change at any time (a blast growing from 0); contacts go on.
class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(const CircleCollider2DDef& def = {}) : Collider2D(def), radius_(def.radius) {}

    float Radius() const { return radius_; }
    // Negative values are taken as 0.
    void SetRadius(float radius);

protected:
    void BuildShapes(ShapeSink& sink, Vector2 offset, Vector2 scale) const override;
    bool ReshapeInPlace(const std::vector<b2Fixture*>& fixtures, Vector2 offset, Vector2 scale) const override;

private:
    float radius_;
};

}  // namespace engine
