#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioMixer;

// The SDL audio output: kSampleRate float stereo, whatever the hardware wants (SDL converts).
// SDL's audio thread calls the mixer's Render for every buffer. Under the dummy driver
// (SDL_AUDIODRIVER=dummy) the same thread runs and the samples go nowhere.
class AudioDevice {
public:
    // Opens the default output and starts pulling from mixer, which must outlive the device.
    // nullptr, with the reason in error, when there is no usable output.
    static std::unique_ptr<AudioDevice> Open(AudioMixer& mixer, int bufferFrames, std::string& error);

    // Closes the device; the callback has returned for good when this returns.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const std::string& DriverName() const { return driver_; }
    int BufferFrames() const { return bufferFrames_; }

private:
    AudioDevice(std::uint32_t id, AudioMixer& mixer, std::string driver, int bufferFrames)
        : id_(id), mixer_(&mixer), driver_(std::move(driver)), bufferFrames_(bufferFrames) {}
    static void Callback(void* user, std::uint8_t* stream, int bytes);

    std::uint32_t id_;
    AudioMixer* mixer_;
    std::string driver_;
    int bufferFrames_;
};

}  // namespace engine
