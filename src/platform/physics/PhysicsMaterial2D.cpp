/*
 * Reads friction and bounciness from an asset, reports values out of range, and supplies one
 * shared fallback material.
 */
#include "platform/physics/PhysicsMaterial2D.h"

#include <algorithm>
#include <string>

#include "platform/assets/AssetReader.h"

namespace engine {

void PhysicsMaterial2D::Load(AssetReader& reader) {
    reader.Optional("friction", friction);
    reader.Optional("bounciness", bounciness);
    if (friction < 0.0f) reader.Error("friction", "must be >= 0, is " + std::to_string(friction));
    if (bounciness < 0.0f || bounciness > 1.0f)
        reader.Error("bounciness", "must be 0..1, is " + std::to_string(bounciness));
    // Clamped only after the checks, so the errors quote the authored value: bounciness 1.5 is
    // reported, then becomes 1.
    friction = std::max(0.0f, friction);
    bounciness = std::clamp(bounciness, 0.0f, 1.0f);
}

void PhysicsMaterial2D::Validate(std::vector<std::string>& problems) const {
    if (friction < 0.0f) problems.push_back("friction: must be >= 0");
    if (bounciness < 0.0f || bounciness > 1.0f) problems.push_back("bounciness: must be 0..1");
}

const PhysicsMaterial2D& PhysicsMaterial2D::Default() {
    // Built on the first call and never loaded, so it keeps the member defaults; callers share
    // this one instance.
    static const PhysicsMaterial2D material;
    return material;
}

}  // namespace engine
