#pragma once

#include <vector>

#include "platform/assets/AssetReader.h"
#include "platform/core/Vector2.h"

// One open polyline of solid terrain, in the coordinates of the terrain object (which sits at
// the world origin).
struct EdgeCollider2DPoints {
    std::vector<engine::Vector2> colliderEdges;

    void Load(engine::AssetReader& r) { r.Field("colliderEdges", colliderEdges); }
};
