#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetReader.h"
#include "platform/core/Vector3.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/SplineShape.h"

// One visible terrain shape. The five arrays are parallel: one entry per control point, in
// point order; `posiciones` says how many points there are.
struct PosicionesSplineShapes {
    const engine::SplineProfile* splineShapeRender = nullptr;  // fill and edge pictures of the shape
    int sortingOrder = 0;                     // drawing order of the shape's renderer
    std::vector<engine::ShapeTangentMode> shapeTangentMode;  // per point: 0 linear, 1 continuous, 2 broken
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
