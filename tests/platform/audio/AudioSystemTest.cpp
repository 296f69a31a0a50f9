#include "platform/audio/AudioSystem.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "AudioTestSignals.h"
#include "platform/audio/MixerDefReader.h"

namespace engine {
namespace {

const std::filesystem::path kAssets(PLUMAZO_SOURCE_ASSETS);

AudioSystemDef SystemDef(AudioOutput output) {
    return {.output = output, .deviceBufferFrames = 512, .mixer = test::GameMixerDef()};
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AudioSystem, HeadlessMixesInFrameTime) {
    AudioSystem audio(SystemDef(AudioOutput::Headless));
    const AudioClip clip = test::ConstantClip(0.5f, kSampleRate / 10);  // 0.1 s
    AudioSource source = audio.CreateSource({.clip = &clip});
    source.Play();
    for (int frame = 0; frame < 5; ++frame) audio.Update(1.0 / 60.0);  // 83 ms
    EXPECT_TRUE(source.IsPlaying());
    for (int frame = 0; frame < 2; ++frame) audio.Update(1.0 / 60.0);  // 117 ms
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio.Output(), AudioOutput::Headless);
}

TEST(AudioSystem, ManualRendersOnlyWhenAsked) {
    AudioSystem audio(SystemDef(AudioOutput::Manual));
    const AudioClip clip = test::ConstantClip(0.5f, 1000);
    AudioSource source = audio.CreateSource({.clip = &clip});
    source.Play();
    audio.Update(10.0);
    EXPECT_TRUE(source.IsPlaying()) << "Update does not mix in Manual";
    std::vector<float> block(2 * 512);
    audio.Render(block);
    EXPECT_FLOAT_EQ(block[0], 0.5f);
    EXPECT_FLOAT_EQ(block[1], 0.5f);
}

TEST(AudioSystem, TheDummyDriverRunsTheRealCallback) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    AudioSystem audio(SystemDef(AudioOutput::Device));
    ASSERT_EQ(audio.Output(), AudioOutput::Device) << audio.DeviceError();
    const AudioClip clip = test::ConstantClip(0.5f, kSampleRate / 100);
    AudioSource source = audio.CreateSource({.clip = &clip});
    source.Play();
    // The callback thread takes the command and plays the 10 ms clip to its end; the deadline
    // only keeps a broken device from hanging the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (source.IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        audio.Update(0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_GT(audio.Mixer().Stats().blocksRendered, 0u);
}

// The frame thread plays, bends, fades, creates and destroys sources at a frame rate far above
// any screen's while the device's thread mixes: nothing is lost and every voice ends. Under the
// sanitizers a source slot reused too early or a voice left pointing at a freed clip shows.
TEST(AudioSystem, TheFrameThreadAndTheCallbackShareTheMixerWithoutWaiting) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    const AudioClip blip = test::SineClip(880.0f, 0.02);  // outlives the audio thread's voices
    AudioSystem audio({.output = AudioOutput::Device, .deviceBufferFrames = 128, .mixer = test::GameMixerDef(16)});
    ASSERT_EQ(audio.Output(), AudioOutput::Device) << audio.DeviceError();
    AudioSource effects = audio.CreateSource({.group = audio.Mixer().FindGroup("Effects")});
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    for (int frame = 0; std::chrono::steady_clock::now() < until; ++frame) {
        AudioSource passing = audio.CreateSource({.clip = &blip, .group = audio.Mixer().FindGroup("Music")});
        passing.Play();
        effects.SetPitch(frame % 2 ? 0.95f : 1.0f);
        effects.SetVolume(static_cast<float>(frame % 10) / 10.0f);
        effects.PlayOneShot(blip);
        audio.Mixer().SetFloat("PitchEfectos", frame % 3 ? 0.5f : 1.0f);
        audio.Update(0.0);
        std::this_thread::sleep_for(std::chrono::microseconds(500));  // frames far faster than a phone's
    }  // each passing source is destroyed with its voice still sounding
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((effects.IsPlaying() || audio.Mixer().Stats().voicesSounding > 0) &&
           std::chrono::steady_clock::now() < deadline) {
        audio.Update(0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(effects.IsPlaying());
    EXPECT_EQ(audio.Mixer().Stats().voicesSounding, 0);
    EXPECT_EQ(audio.Mixer().Stats().commandsDropped, 0u);
}

TEST(AudioSystem, NoUsableDeviceFallsBackToHeadless) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    AudioSystem audio(SystemDef(AudioOutput::Device));
    EXPECT_EQ(audio.Output(), AudioOutput::Headless);
    EXPECT_FALSE(audio.DeviceError().empty());
    const AudioClip clip = test::ConstantClip(0.5f, 100);
    AudioSource source = audio.CreateSource({.clip = &clip});
    source.Play();
    audio.Update(0.1);
    EXPECT_FALSE(source.IsPlaying()) << "the headless clock took over";
}

TEST(AudioSystem, ServesTheShippedMixerAndSounds) {
    const MixerDefResult mixer = ReadMixerDefFile(kAssets / "sounds" / "mixer" / "AudioMixer.json");
    ASSERT_TRUE(mixer.error.empty()) << mixer.error;
    AudioSystem audio({.output = AudioOutput::Headless, .mixer = mixer.def});
    const ClipLoadReport report = audio.LoadSounds(kAssets / "sounds");
    EXPECT_TRUE(report.errors.empty());
    ASSERT_NE(audio.FindClip("world_explosion"), nullptr);

    // What the game's audio manager does at start-up and on an explosion.
    AudioSource music = audio.CreateSource({.clip = audio.FindClip("music_menu"),
                                            .loop = true,
                                            .priority = 100,
                                            .group = audio.Mixer().FindGroup("Music")});
    AudioSource effects = audio.CreateSource({.group = audio.Mixer().FindGroup("Effects")});
    music.Play();
    effects.SetPitch(0.97f);
    effects.PlayOneShot(*audio.FindClip("world_explosion"));
    EXPECT_TRUE(audio.Mixer().SetFloat("PitchEfectos", 0.5f));
    EXPECT_TRUE(audio.Mixer().SetFloat("Musica", -80.0f));
    EXPECT_TRUE(audio.Mixer().SetFloat("SonidosEfectos", 0.0f));
    audio.Update(0.5);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(effects.IsPlaying());
    audio.Update(1.0);
    EXPECT_TRUE(effects.IsPlaying()) << "the explosion plays at half speed: 2.4 s";
    audio.Update(1.0);
    EXPECT_FALSE(effects.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
}  // namespace engine
