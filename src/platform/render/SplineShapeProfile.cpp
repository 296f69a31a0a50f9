/*
 * Reads the look of a spline shape, its fill and edge pictures with their scales, from a data
 * asset. Load reports a scale or pivot out of range and puts the default back, which leaves
 * missing edge pictures for Validate to name.
 */
#include "platform/render/SplineShapeProfile.h"

#include "platform/assets/AssetReader.h"
#include "platform/render/Sprite.h"

namespace engine {

void SplineShapeProfile::Load(AssetReader& reader) {
    reader.Optional("fill", fill);
    reader.Optional("fillColor", fillColor);
    reader.Optional("fillScale", fillScale);
    reader.Optional("edges", edges);
    reader.Optional("edgeScale", edgeScale);
    reader.Optional("edgePivot", edgePivot);
    // Zero or negative scales would give empty or endless tiling: keep the defaults instead.
    if (fillScale <= 0.0f) {
        reader.Error("fillScale", "must be positive");
        fillScale = 1.0f;
    }
    if (edgeScale <= 0.0f) {
        reader.Error("edgeScale", "must be positive");
        edgeScale = 1.0f;
    }
    if (edgePivot < 0.0f || edgePivot > 1.0f) {
        reader.Error("edgePivot", "must be 0..1");
        edgePivot = 0.5f;
    }
}

// A null fill is not listed, because the shape then shows plain fillColor.
void SplineShapeProfile::Validate(std::vector<std::string>& problems) const {
    for (size_t i = 0; i < edges.size(); ++i)
        if (!edges[i]) problems.push_back("edges[" + std::to_string(i) + "]: no picture");
}

}  // namespace engine
