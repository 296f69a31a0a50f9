#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <span>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioMixer.h"

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioMixer& mixer, int bufferFrames, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    // The device object is created before the device opens, so the callback, which may run
    // as soon as the device is unpaused, always finds it whole.
    const char* driver = SDL_GetCurrentAudioDriver();
    auto device = std::unique_ptr<AudioDevice>(new AudioDevice(0, mixer, driver ? driver : "", bufferFrames));
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = static_cast<Uint16>(bufferFrames);
    wanted.callback = &AudioDevice::Callback;
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to whatever the hardware runs, so the mixer always
    // renders exactly the format it was written for.
    device->id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device->id_ == 0) {
        error = std::string("cannot open the audio device: ") + SDL_GetError();
        device.reset();  // its destructor quits the subsystem again
        return nullptr;
    }
    SDL_PauseAudioDevice(device->id_, 0);
    return device;
}

AudioDevice::~AudioDevice() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Callback(void* user, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(user);
    float* samples = reinterpret_cast<float*>(stream);
    device->mixer_->Render(std::span<float>(samples, static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace engine
