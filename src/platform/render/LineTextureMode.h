#pragma once

namespace engine {

// How a line's or a trail's picture runs along it.
enum class LineTextureMode {
    kStretch = 0,  // once over the whole length
    kTile = 1,     // repeated every `textureLength` world units (dots of a laser, links of a rope)
};

}  // namespace engine
