#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/MixerDef.h"

namespace engine {

class AudioDevice;

enum class AudioOutput {
    Device,    // the SDL device pulls the mix on its own thread (the dummy driver writes nowhere)
    Headless,  // no device: Update(dt) moves the mix on by dt without producing it, so sounds
               // start and end in frame time, the same on every run
    Manual,    // no device: only Render() pulls the mix (tests, tools that record it)
};

struct AudioSystemDef {
    AudioOutput output = AudioOutput::Device;
    int deviceBufferFrames = 512;  // frames per device callback: 10.7 ms at 48 kHz; 128..8192
    MixerDef mixer;                // groups and exposed parameters, usually ReadMixerDefFile's
};

// The engine's audio: the output (a device or none), the mixer and the clip library.
// Frame thread, except where the mixer says otherwise. Destroy every AudioSource before it.
class AudioSystem {
public:
    // Throws std::invalid_argument when def.mixer is unusable. A device that cannot open is
    // not an error: the system goes on Headless and DeviceError() tells why.
    explicit AudioSystem(const AudioSystemDef& def);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // At load: renders every patch and track of folder and reads its WAV files. A Headless
    // system's mix is dropped, so its patches and tracks are silence of their exact lengths:
    // sounds still start and end as they would, and start-up spends nothing on synthesis. A
    // device's patches and tracks are synthesised in the background, so the first frame does
    // not wait for the music (docs/audio.md).
    ClipLoadReport LoadSounds(const std::filesystem::path& folder) {
        const ClipSamples samples = output_ == AudioOutput::Headless ? ClipSamples::Silent
                                    : output_ == AudioOutput::Device ? ClipSamples::Background
                                                                     : ClipSamples::Rendered;
        return clips_.LoadFolder(folder, samples);
    }
    const AudioClip* FindClip(std::string_view name) const { return clips_.Find(name); }
    ClipLibrary& Clips() { return clips_; }

    AudioMixer& Mixer() { return mixer_; }
    AudioSource CreateSource(const AudioSourceDef& def = {}) { return mixer_.CreateSource(def); }

    // Once a frame, with the frame's unscaled time: hands over waiting commands and, when
    // Headless, moves the mix on by that much time (at most 1 s a call). Allocates nothing.
    void Update(double unscaledSeconds);

    // Manual only (elsewhere silence): the next frames of the mix, interleaved stereo.
    void Render(std::span<float> stereoOut);

    AudioOutput Output() const { return output_; }
    const std::string& DeviceError() const { return deviceError_; }

private:
    void MixHeadless(double seconds);

    // Destroyed in reverse: the device stops calling the mixer before the mixer goes, and
    // the mixer's voices are gone before the clips they point at.
    ClipLibrary clips_;
    AudioMixer mixer_;
    AudioOutput output_;
    std::string deviceError_;
    double framesOwed_ = 0.0;     // Headless: fraction of a frame carried to the next update
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine
