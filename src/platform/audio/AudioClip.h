#pragma once

#include <atomic>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: mono or stereo 32-bit float PCM at kSampleRate, samples
// interleaved (L R L R … for stereo). Immutable once made, so the audio thread can read it
// while the frame thread does anything else. A clip made Later gets its samples once, from a
// worker thread; until then it plays as silence of its length. Voices hold raw pointers to clips: a clip must
// outlive every voice that plays it (the ClipLibrary keeps its clips until it is destroyed,
// after the mixer).
class AudioClip {
public:
    // channels is 1 or 2; samples.size() must be a multiple of channels.
    AudioClip(std::string name, int channels, std::vector<float> samples);
    // `frames` frames of silence that hold no samples, for a mix nobody hears: voices play it
    // for exactly its length without reading anything.
    static AudioClip Silence(std::string name, int channels, int frames);
    // `frames` frames whose samples Fill brings later (a sound synthesised in the background):
    // silent until then, and voices playing it move through it as through its filled twin.
    static AudioClip Later(std::string name, int channels, int frames);
    // Gives a Later clip its samples, once, from any thread; they are cut or padded with
    // silence to the clip's length. Voices hear them from their next block.
    void Fill(std::vector<float> samples);

    AudioClip(AudioClip&& other) noexcept;
    AudioClip& operator=(AudioClip&& other) noexcept;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frames() const { return frames_; }
    double Seconds() const;
    // Empty for a silent clip.
    std::span<const float> Samples() const { return samples_; }
    // Made by Silence(): no samples, At() answers 0.
    bool IsSilent() const { return samples_.empty() && frames_ > 0; }

    // Sample of one channel; a mono clip answers the same sample for both channels.
    float At(int frame, int channel) const {
        if (samples_.empty()) return 0.0f;
        return samples_[static_cast<std::size_t>(frame * channels_ + (channel % channels_))];
    }

private:
    std::string name_;
    int channels_;
    int frames_;
    std::vector<float> samples_;  // written once, before sounding_ turns true
    std::atomic<bool> sounding_{true};
};

}  // namespace engine
