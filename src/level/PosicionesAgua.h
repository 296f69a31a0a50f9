#pragma once

#include <array>

#include "platform/assets/AssetReader.h"

// One pond of a level layout: a rectangle of water in world coordinates. Whatever is inside it
// is in the water; what shows of it is the part above the level's ground, so a rectangle
// reaching down into the earth fills a dip of the ground up to its surface.
struct PosicionesAgua {
    std::array<float, 4> rect{};  // x0, y0, x1, y1: left, bottom, right and the surface (y1)
    int tipoDeAgua = 0;           // index into the water pool's looks (profiles); left out: the first

    float X0() const { return rect[0]; }
    float Y0() const { return rect[1]; }
    float X1() const { return rect[2]; }
    float Superficie() const { return rect[3]; }

    void Load(engine::AssetReader& r) {
        r.Field("rect", rect);
        r.Optional("tipoDeAgua", tipoDeAgua);
    }
};
