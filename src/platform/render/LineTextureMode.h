#pragma once

namespace engine {

// How a line's or a trail's picture runs along it.
enum class LineTextureMode {
    Stretch = 0,  // once over the whole length
    Tile = 1,     // repeated every `tileLength` world units (dots of a laser, links of a rope)
};

}  // namespace engine
