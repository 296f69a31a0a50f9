/*
 * Reads a spline shape's look from its asset, replacing out-of-range numbers as it loads, and
 * separately lists problems in the resulting fields without changing them.
 */
#include "platform/render/SplineProfile.h"

#include <algorithm>

#include "platform/assets/AssetReader.h"
#include "platform/render/Sprite.h"

namespace engine {

void SplineProfile::Load(AssetReader& reader) {
    reader.Optional("fill", fill);
    reader.Optional("fillTile", fillTile);
    reader.Optional("edges", edges);
    reader.Optional("edgeHeight", edgeHeight);
    reader.Optional("edgeOffset", edgeOffset);
    reader.Optional("samplesPerCurve", samplesPerCurve);
    // The error is reported before the value is clamped, so loading goes on with a usable count: 0
    // becomes 1 and 100 becomes 64.
    if (samplesPerCurve < 1 || samplesPerCurve > 64) {
        reader.Error("samplesPerCurve", "must be 1..64");
        samplesPerCurve = std::clamp(samplesPerCurve, 1, 64);
    }
    if (fillTile < 0.0f) {
        reader.Error("fillTile", "must not be negative");
        fillTile = 0.0f;
    }
}

void SplineProfile::Validate(std::vector<std::string>& problems) const {
    if (!fill && edges.empty()) problems.push_back("neither a fill nor edges: the shape would be invisible");
    if (edgeHeight < 0.0f) problems.push_back("edgeHeight: must not be negative");
}

}  // namespace engine
