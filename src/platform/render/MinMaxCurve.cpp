/*
 * Reads one of three JSON forms and replaces the whole value with the matching mode. The forms are
 * tried in order, so "constant" wins over a range and a range over a curve.
 */
#include "platform/render/MinMaxCurve.h"

#include <string>
#include <vector>

#include "platform/assets/AssetReader.h"
#include "platform/core/Vector2.h"

namespace engine {

void MinMaxCurve::Load(AssetReader& reader) {
    if (reader.Has("constant")) {
        float value = 0.0f;
        reader.Field("constant", value);
        *this = MinMaxCurve(value);
    } else if (reader.Has("min") || reader.Has("max")) {
        float a = 0.0f, b = 0.0f;
        reader.Field("min", a);
        reader.Field("max", b);
        *this = MinMaxCurve(a, b);
    } else if (reader.Has("curve")) {
        std::vector<Vector2> keys;
        float scale = 1.0f;
        reader.Field("curve", keys);
        reader.Optional("multiplier", scale);
        // Returning here or on unordered keys leaves the previous value in place.
        if (keys.empty()) return reader.Error("curve", "needs at least one [time, value] key");
        if (keys.size() > static_cast<size_t>(Curve::kMaxKeys))
            reader.Error("curve", "at most " + std::to_string(Curve::kMaxKeys) + " keys; the rest are ignored");
        Curve c = Curve::StartingAt(keys[0].x, keys[0].y);
        for (size_t i = 1; i < keys.size(); ++i) {
            // Equal times pass and make a step: with keys (0.5, 0) and (0.5, 1), the curve gives 0
            // at 0.5 and starts from 1 just after.
            if (keys[i].x < keys[i - 1].x) return reader.Error("curve", "keys must come in increasing time");
            c.Add(keys[i].x, keys[i].y);
        }
        *this = MinMaxCurve(c, scale);
    } else {
        reader.Error("", "expects \"constant\", \"min\" and \"max\", or \"curve\"");
    }
}

}  // namespace engine
