/*
 * Loads the 2D physics settings, checks them, and derives the collision matrix and layer indices
 * from them. Load and Validate share ForEachProblem, so both apply the same limits and wording.
 * They differ in what follows: Load reports and then repairs the values, while Validate only
 * collects messages.
 */
#include "platform/physics/Physics2DSettings.h"

#include <algorithm>

#include "platform/assets/AssetReader.h"

namespace engine {

namespace {

// Each problem as (field, what is wrong), for the loader's messages and for Validate.
template <class Fn>
void ForEachProblem(const Physics2DSettings& s, Fn&& report) {
    if (s.velocityIterations < 1 || s.velocityIterations > 100)
        report("velocityIterations", "must be 1..100, is " + std::to_string(s.velocityIterations));
    if (s.positionIterations < 1 || s.positionIterations > 100)
        report("positionIterations", "must be 1..100, is " + std::to_string(s.positionIterations));
    if (s.layers.size() > CollisionMatrix::kLayerCount)
        report("layers", "at most 32 names, has " + std::to_string(s.layers.size()));
    // Each bad pair gets its own message, numbered from 0: [3, 40] in second place gives "entry 1:
    // layers must be 0..31, is [3, 40]".
    for (size_t i = 0; i < s.ignoredLayerPairs.size(); ++i) {
        const auto& pair = s.ignoredLayerPairs[i];
        if (!CollisionMatrix::Valid(pair[0]) || !CollisionMatrix::Valid(pair[1]))
            report("ignoredLayerPairs", "entry " + std::to_string(i) + ": layers must be 0..31, is [" +
                                            std::to_string(pair[0]) + ", " + std::to_string(pair[1]) + "]");
    }
}

}  // namespace

void Physics2DSettings::Load(AssetReader& reader) {
    reader.Optional("gravity", gravity);
    reader.Optional("velocityIterations", velocityIterations);
    reader.Optional("positionIterations", positionIterations);
    reader.Optional("layers", layers);
    reader.Optional("ignoredLayerPairs", ignoredLayerPairs);
    // Has to come before the clamping, which would hide the bad values: 0 iterations is reported
    // as 0 and only then becomes 1.
    ForEachProblem(*this, [&](const char* field, std::string what) { reader.Error(field, std::move(what)); });
    // Go on with usable values: iterations clamped, extra names dropped, bad pairs skipped by Matrix().
    velocityIterations = std::clamp(velocityIterations, 1, 100);
    positionIterations = std::clamp(positionIterations, 1, 100);
    // Cuts from the end, so names 0..31 keep their indices.
    if (layers.size() > CollisionMatrix::kLayerCount) layers.resize(CollisionMatrix::kLayerCount);
}

// Looks at the current values. Straight after Load only bad pairs can still show up, because those
// stay in the list.
void Physics2DSettings::Validate(std::vector<std::string>& problems) const {
    ForEachProblem(*this, [&](const char* field, const std::string& what) {
        problems.push_back(std::string(field) + ": " + what);
    });
}

// Builds a new matrix on each call, so later edits to the pairs do not reach one already taken.
// Repeated or mirrored pairs clear the same bits again, without effect.
CollisionMatrix Physics2DSettings::Matrix() const {
    CollisionMatrix matrix;
    for (const auto& pair : ignoredLayerPairs) matrix.Set(pair[0], pair[1], false);
    return matrix;
}

// The match is exact, including case, and the first of several equal names wins. CollisionMatrix
// treats the -1 as a layer that collides with nothing.
int Physics2DSettings::LayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
