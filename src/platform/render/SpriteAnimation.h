#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace engine {

class AssetReader;
class Sprite;

// A flip-book: sprites shown one after the other at a steady rate (an enemy standing and
// blinking). Data asset type "SpriteAnimation":
//   {"type": "SpriteAnimation", "frames": ["pigs/small_rest", "pigs/small_blink"], "framesPerSecond": 8, "loop": true}
class SpriteAnimation : public DataAsset {
public:
    std::vector<const Sprite*> frames;
    float framesPerSecond = 12.0f;  // > 0
    bool loop = true;               // false holds the last frame

    // Seconds of one run through the frames.
    float Length() const;
    // The frame shown `seconds` into the animation; null without frames.
    const Sprite* FrameAt(float seconds) const;

    void Load(AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace engine
