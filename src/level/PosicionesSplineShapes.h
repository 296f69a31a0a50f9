#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetReader.h"
#include "platform/core/Vector3.h"

// One visible terrain shape. The five arrays are parallel: one entry per control point, in
// point order; `posiciones` says how many points there are.
struct PosicionesSplineShapes {
    std::string splineShapeRender;            // name of the shape profile (fill and edge sprites)
    int sortingOrder = 0;                     // drawing order of the shape's renderer
    std::vector<int> shapeTangentMode;        // per point: 0 linear, 1 continuous, 2 broken
    std::vector<engine::Vector3> posiciones;  // control points
    std::vector<engine::Vector3> leftTangent;
    std::vector<engine::Vector3> rightTangent;
    std::vector<int> indexSprite;             // edge sprite of the profile used from each point

    void Load(engine::AssetReader& r) {
        r.Field("splineShapeRender", splineShapeRender);
        r.Optional("sortingOrder", sortingOrder);
        r.Field("shapeTangentMode", shapeTangentMode);
        r.Field("posiciones", posiciones);
        r.Field("leftTangent", leftTangent);
        r.Field("rightTangent", rightTangent);
        r.Field("indexSprite", indexSprite);
    }
};
