#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/Color.h"

namespace engine {

class Sprite;

// The look of a spline shape: the picture that fills it, tiled, and the pictures drawn along its
// outline. The terrain style of a map is one profile. As a data asset (JSON):
//   {"fill": "terrain/dirt", "fillColor": "#FFFFFF", "fillScale": 1,
//    "edges": ["terrain/grass_top", "terrain/rock_side"], "edgeScale": 1, "edgePivot": 0.5}
// every key optional.
class SplineShapeProfile : public DataAsset {
public:
    const Sprite* fill = nullptr;      // tiled over the inside at its own world size; null fills with fillColor
    Color fillColor = Color::White();  // multiplies the fill
    float fillScale = 1.0f;            // the world size of one fill tile, as a multiple of the picture's, > 0
    // Edge pictures by index (a control point's sprite index picks the one drawn from it to the
    // next point); each runs along the outline at its own height, its top row facing outwards,
    // repeated a whole number of times per segment. A null entry or an index outside draws no edge.
    std::vector<const Sprite*> edges;
    float edgeScale = 1.0f;            // multiplies the edge pictures' height and repeat length, > 0
    float edgePivot = 0.5f;            // the part of the edge height that lies inside the outline, 0..1

    void Load(AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace engine
