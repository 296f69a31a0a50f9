#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/Vector2.h"
#include "platform/physics/CollisionMatrix.h"

namespace engine {

// The project's 2D physics settings, a data asset ("type": "Physics2DSettings"):
//   "gravity": [0, -9.81]                 m/s²
//   "velocityIterations": 8, "positionIterations": 3   solver passes per step, 1..100
//   "layers": ["Default", ...]            names of layers 0.. (up to 32; optional)
//   "ignoredLayerPairs": [[10, 18], ...]  the pairs of layers that do NOT collide
// Every field is optional; what is left out keeps the default (everything collides).
class Physics2DSettings : public DataAsset {
public:
    Vector2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    std::vector<std::string> layers;
    std::vector<std::array<int, 2>> ignoredLayerPairs;

    void Load(AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    // The matrix that the pairs describe (pairs with a layer out of 0..31 are skipped).
    CollisionMatrix Matrix() const;
    // The index of a named layer, or -1.
    int LayerIndex(std::string_view name) const;
};

}  // namespace engine
