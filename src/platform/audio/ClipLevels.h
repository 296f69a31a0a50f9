#pragma once

namespace engine {

class AudioClip;

// How loud a clip is, over all of its samples and channels, in dB relative to full scale.
struct ClipLevels {
    double peakDecibels = -200.0;  // the largest sample; at or above 0 the clip clips
    double rmsDecibels = -200.0;   // the average power; below about -40 it is barely heard

    static ClipLevels Of(const AudioClip& clip);
};

}  // namespace engine
