/*
 * Picks the sprite to show at a given time from a list run through at a steady rate. Load replaces
 * a rate that is not positive, because Length divides by it.
 */
#include "platform/render/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/AssetReader.h"
#include "platform/render/Sprite.h"

namespace engine {

float SpriteAnimation::Length() const { return static_cast<float>(frames.size()) / framesPerSecond; }

const Sprite* SpriteAnimation::FrameAt(float seconds) const {
    if (frames.empty()) return nullptr;
    const int count = static_cast<int>(frames.size());
    // Negative times count as 0. With 3 frames at 12 per second, 0.3 s gives floor(3.6) = 3, which
    // a loop turns into frame 0 and a single run into frame 2.
    int index = static_cast<int>(std::floor(std::max(seconds, 0.0f) * framesPerSecond));
    index = loop ? index % count : std::min(index, count - 1);
    return frames[static_cast<size_t>(index)];
}

void SpriteAnimation::Load(AssetReader& reader) {
    reader.Field("frames", frames);
    reader.Optional("framesPerSecond", framesPerSecond);
    reader.Optional("loop", loop);
    // Negated so that NaN is refused too.
    if (!(framesPerSecond > 0.0f)) {
        reader.Error("framesPerSecond", "must be positive");
        framesPerSecond = 12.0f;
    }
}

void SpriteAnimation::Validate(std::vector<std::string>& problems) const {
    if (frames.empty()) problems.push_back("frames: empty");
    for (size_t i = 0; i < frames.size(); ++i)
        if (!frames[i]) problems.push_back("frames[" + std::to_string(i) + "]: no such sprite");
}

}  // namespace engine
