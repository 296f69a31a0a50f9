// The audio callback must never allocate: an allocation can take a lock that the frame
// thread holds, and the callback then misses its deadline (an audible drop-out).

#include <vector>

#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "AudioTestSignals.h"
#include "platform/audio/AudioMixer.h"

namespace engine {
namespace {

TEST(MixerAllocation, AFrameOfPlayingAndMixingAllocatesNothing) {
    AudioMixer mixer(test::GameMixerDef(/*voiceCount=*/16));
    const AudioClip music = test::SineClip(220.0f, 1.0);
    const AudioClip stereo("stereo", 2, std::vector<float>(2000, 0.1f));
    const AudioClip blip = test::SineClip(880.0f, 0.05);
    AudioSource musicSource = mixer.CreateSource({.clip = &music, .loop = true, .priority = 100, .group = 1});
    std::vector<AudioSource> effects;
    for (int i = 0; i < 8; ++i) effects.push_back(mixer.CreateSource({.clip = &stereo, .group = 2}));
    std::vector<float> block(512 * 2);
    musicSource.Play();
    mixer.Render(block);

    const long before = test::AllocationCount();
    for (int frame = 0; frame < 200; ++frame) {
        // What a busy frame of play does: fades, pitch dips, bursts of one-shots that overflow
        // the pool and steal voices, restarts and stops.
        musicSource.SetVolume(0.3f + 0.001f * static_cast<float>(frame % 100));
        mixer.SetFloat("PitchEfectos", frame % 20 < 10 ? 0.5f : 1.0f);
        mixer.SetFloat("SonidosEfectos", -0.1f * static_cast<float>(frame % 50));
        for (AudioSource& source : effects) {
            source.SetPitch(0.95f + 0.005f * static_cast<float>(frame % 10));
            source.PlayOneShot(blip);
            if (frame % 7 == 0) source.Play();
            if (frame % 11 == 0) source.Stop();
        }
        (void)effects[0].IsPlaying();
        mixer.FlushCommands();
        mixer.Render(block);
    }
    EXPECT_EQ(test::AllocationCount() - before, 0);
    EXPECT_GT(mixer.Stats().voicesStolen, 0u) << "the pool really was full";
}

TEST(MixerAllocation, TheCounterSeesAllocations) {
    const long before = test::AllocationCount();
    auto* probe = new std::vector<int>(100);
    delete probe;
    EXPECT_GE(test::AllocationCount() - before, 2);
}

}  // namespace
}  // namespace engine
