#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Pixel size of a rasterised SVG picture.
struct SvgSize {
    int width = 0;
    int height = 0;
    // What the library asks the rasteriser for to get it (the rasteriser keeps the aspect
    // ratio, so the answer may be a pixel off in one direction); zero when not measured.
    int askedWidth = 0;
    int askedHeight = 0;

    bool operator==(const SvgSize&) const = default;
};

// The size, in pixels, of the surface the sprite library's SVG rasteriser makes of `svg` at
// `scale` pixels per SVG user unit, read from the root element's width and height alone, so a
// sprite's size is known without rasterising it.
//
// Only the plain form is measured: a root `<svg>` whose width and height are positive decimal
// numbers, bare or in px. Anything else (percentages, other units, exponents, a missing
// attribute) answers nullopt and the caller rasterises to learn the size.
std::optional<SvgSize> MeasureSvg(std::string_view svg, float scale);

}  // namespace engine
