#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

struct CapsuleCollider2DDef : Collider2DDef {
    Vector2 size{0.5f, 1.0f};  // metres, full width and height, > 0 each (scaled by the transform)
    // The long axis: the caps are half-discs of half the other dimension at its two ends.
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
};

// A stadium: a rectangle with half-discs on the ends of its long axis. When the size along the
// direction is less than across it, it is a disc of the smaller size. Size may change at any
// time; contacts go on.
class CapsuleCollider2D : public Collider2D {
public:
    explicit CapsuleCollider2D(const CapsuleCollider2DDef& def = {})
        : Collider2D(def), size_(def.size), direction_(def.direction) {}

    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);
    CapsuleDirection2D Direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

protected:
    void BuildShapes(ShapeSink& sink, Vector2 offset, Vector2 scale) const override;
    bool ReshapeInPlace(const std::vector<b2Fixture*>& fixtures, Vector2 offset, Vector2 scale) const override;

private:
    Vector2 size_;
    CapsuleDirection2D direction_;
};

}  // namespace engine
