#pragma once

#include "platform/assets/AssetReader.h"

// A particle start value that is either one constant or a uniform range. Authored as
// {"constant": c} or {"min": a, "max": b}.
struct MinMaxCurve {
    float min = 0.0f;
    float max = 0.0f;

    bool IsConstant() const { return min == max; }

    void Load(engine::AssetReader& r) {
        if (r.Has("constant")) {
            r.Field("constant", min);
            max = min;
            return;
        }
        r.Field("min", min);
        r.Field("max", max);
    }
};
