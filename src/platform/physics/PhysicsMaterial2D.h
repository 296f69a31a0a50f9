#pragma once

#include "platform/assets/DataAsset.h"

namespace engine {

// Friction and bounce of a surface, a data asset ("type": "PhysicsMaterial2D") shared by the
// colliders and bodies that name it. Where two surfaces touch, friction combines as the
// geometric mean and bounciness as the larger of the two.
class PhysicsMaterial2D : public DataAsset {
public:
    float friction = 0.4f;    // Coulomb coefficient, >= 0
    float bounciness = 0.0f;  // restitution, 0 (no bounce) .. 1 (elastic)

    void Load(AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    // What a collider uses when neither it nor its body names a material.
    static const PhysicsMaterial2D& Default();
};

}  // namespace engine
