#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace engine {

class AssetReader;
class Sprite;

// The look of a spline shape (a terrain style): the picture that fills it, tiled, and the
// pictures drawn along its outline; each point of a shape says which edge picture its
// segment uses. Data asset type "SplineProfile":
//   {"type": "SplineProfile", "fill": "terrain/soil", "fillTile": 4,
//    "edges": ["terrain/grass_edge", "terrain/rock_edge"], "edgeHeight": 0.6, "edgeOffset": 0.2}
class SplineProfile : public DataAsset {
public:
    const Sprite* fill = nullptr;       // null leaves the inside empty
    float fillTile = 0.0f;              // world units of one repeat of the fill across; 0: the sprite's own width
    std::vector<const Sprite*> edges;   // by a point's sprite index; a missing one draws no edge
    float edgeHeight = 0.0f;            // world units across the edge; 0: the edge sprite's own height
    float edgeOffset = 0.0f;            // world units the edge's centre line lies outside the outline
    int samplesPerCurve = 16;           // straight pieces per curved segment, 1..64

    void Load(AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace engine
