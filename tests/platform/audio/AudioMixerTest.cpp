/*
 * Renders short test signals in memory and measures the samples: zero crossings give the pitch,
 * the largest step between neighbours reveals clicks, and the last sample shows the settled level.
 * Rendering or advancing takes the part of the audio thread, so the sound changes only then, while
 * IsPlaying already answers from what was asked. Tests that need a clean state or another
 * definition build their own mixer. A mixer is declared before its sources and so outlives them.
 */
#include "platform/audio/AudioMixer.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "AudioTestSignals.h"
#include "platform/audio/Decibels.h"

namespace engine {
namespace {

using test::AmplitudeAt;
using test::ConstantClip;
using test::LargestStep;
using test::Peak;
using test::RenderLeft;
using test::SineClip;
using test::ZeroCrossings;

// At 48000 frames a second, 10 ms is 480 frames. The limits on step size below divide by this, so
// it has to follow any change to the smoothing time.
constexpr int kRampFrames = 480;  // GameMixerDef keeps the default 10 ms smoothing

class AudioMixerTest : public ::testing::Test {
protected:
    // Has no clip of its own, so only PlayOneShot can make it sound.
    AudioSource EffectsSource() { return mixer.CreateSource({.group = effects}); }
    AudioSource MusicSource(const AudioClip& clip) {
        // A lower priority number means more important, so 100 ranks above the 128 that the voice
        // tests give their one-shots.
        return mixer.CreateSource({.clip = &clip, .loop = true, .priority = 100, .group = music});
    }

    // Has to stay above the two group indices, because members are initialised in order and both
    // look themselves up in the mixer.
    AudioMixer mixer{test::GameMixerDef()};
    int music = mixer.FindGroup("Music");
    int effects = mixer.FindGroup("Effects");
};

// ---------------------------------------------------------------- playback rate

struct RateCase {
    // The two pitches multiply: 0.5 on the source and 0.5 on the group turn 1000 Hz into 250 Hz.
    float sourcePitch;
    float groupPitch;  // "PitchEfectos"
    double expectedHertz;
};

TEST_F(AudioMixerTest, OneShotSoundsAtTheRateOfSourceAndGroupPitch) {
    const RateCase cases[] = {
        {1.0f, 1.0f, 1000.0}, {0.5f, 1.0f, 500.0}, {2.0f, 1.0f, 2000.0}, {1.0f, 0.5f, 500.0}, {0.5f, 0.5f, 250.0}};
    const AudioClip clip = SineClip(1000.0f, 1.0);
    for (const RateCase& c : cases) {
        AudioMixer fresh(test::GameMixerDef());
        ASSERT_TRUE(fresh.SetFloat("PitchEfectos", c.groupPitch));
        RenderLeft(fresh, 1024);  // let the pitch parameter settle before the sound starts
        AudioSource source = fresh.CreateSource({.pitch = c.sourcePitch, .group = fresh.FindGroup("Effects")});
        source.PlayOneShot(clip);
        const std::vector<float> mix = RenderLeft(fresh, kSampleRate / 4);
        // A sine crosses zero twice a period and the mix lasts 0.25 s, so 500 crossings mean 1000
        // Hz. One crossing more or less shifts the result by 2 Hz, well within the tolerance of 8.
        const double measured = ZeroCrossings(mix) / 2.0 / 0.25;
        EXPECT_NEAR(measured, c.expectedHertz, 8.0)
            << "source pitch " << c.sourcePitch << ", group pitch " << c.groupPitch;
    }
}

TEST_F(AudioMixerTest, HalfPitchPlaysForTwiceAsLong) {
    const AudioClip clip = ConstantClip(0.5f, kSampleRate / 10);
    AudioSource source = EffectsSource();
    source.SetPitch(0.5f);
    source.PlayOneShot(clip);
    const std::vector<float> mix = RenderLeft(mixer, kSampleRate / 2);
    // The clip is constant and not zero, so the last sample that is not zero marks its end. At
    // half pitch its 4800 frames should fill 9600.
    int lastSounding = 0;
    for (int i = 0; i < static_cast<int>(mix.size()); ++i) {
        if (mix[static_cast<std::size_t>(i)] != 0.0f) lastSounding = i;
    }
    EXPECT_NEAR(lastSounding, kSampleRate / 5, 2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioMixerTest, OverlappingOneShotsBothSoundAndBothFollowAPitchChange) {
    const AudioClip low = SineClip(500.0f, 2.0, 0.3f);
    const AudioClip high = SineClip(1500.0f, 2.0, 0.3f);
    AudioSource source = EffectsSource();
    source.PlayOneShot(low);
    source.PlayOneShot(high);
    const std::vector<float> before = RenderLeft(mixer, 4800);
    EXPECT_NEAR(AmplitudeAt(before, 500.0), 0.3, 0.03);
    EXPECT_NEAR(AmplitudeAt(before, 1500.0), 0.3, 0.03);

    // The new pitch has to reach voices that are already sounding: 500 Hz becomes 250 and 1500
    // becomes 750. The old tones are checked too, since a voice left at its old rate would still
    // show there.
    source.SetPitch(0.5f);  // as the game does right before its next one-shot
    const std::vector<float> after = RenderLeft(mixer, 4800);
    EXPECT_NEAR(AmplitudeAt(after, 250.0), 0.3, 0.03);
    EXPECT_NEAR(AmplitudeAt(after, 750.0), 0.3, 0.03);
    EXPECT_LT(AmplitudeAt(after, 500.0), 0.03);
    EXPECT_LT(AmplitudeAt(after, 1500.0), 0.03);
}

// A headless run plays silent clips (nothing synthesised, no samples): each must end on the
// very frame its sounding twin ends, at any pitch and in either channel layout.
TEST_F(AudioMixerTest, ASilentClipEndsOnTheFrameItsSoundingTwinEnds) {
    constexpr int kFrames = 1000;
    for (int channels : {1, 2}) {
        for (float pitch : {1.0f, 0.5f, 1.37f}) {
            // Samples of all channels share one vector, so it needs kFrames * channels values to
            // hold kFrames frames.
            const AudioClip sounding("tone", channels, std::vector<float>(kFrames * channels, 0.5f));
            const AudioClip silent = AudioClip::Silence("tone", channels, kFrames);
            ASSERT_TRUE(silent.IsSilent());
            ASSERT_EQ(silent.Frames(), sounding.Frames());
            std::vector<int> endedAt;
            for (const AudioClip* clip : {&sounding, &silent}) {
                // A new mixer for each clip gives both twins the same starting state.
                AudioMixer fresh(test::GameMixerDef());
                AudioSource source = fresh.CreateSource({.pitch = pitch, .group = fresh.FindGroup("Effects")});
                source.PlayOneShot(*clip);
                int frame = 0;
                float loudest = 0.0f;
                // Rendering one frame at a time finds the exact frame of the end. The limit stops
                // the loop if a voice does not end; the slowest case, half pitch, needs about 2000
                // of the 4000 frames.
                for (; source.IsPlaying() && frame < 4 * kFrames; ++frame)
                    loudest = std::max(loudest, std::abs(RenderLeft(fresh, 1)[0]));
                endedAt.push_back(frame);
                if (clip == &silent) {
                    EXPECT_EQ(loudest, 0.0f);
                }
            }
            EXPECT_EQ(endedAt[1], endedAt[0]) << channels << " channel(s) at pitch " << pitch;
            EXPECT_LT(endedAt[0], 4 * kFrames);
        }
    }
}

// A run with no output only moves the mix on (Advance): every voice must start, loop, fade and
// end on the same frame as in a mix that is rendered, through pitch ramps, stops and loops.
TEST_F(AudioMixerTest, AdvancingWithoutOutputEndsEveryVoiceWhereARenderedMixEndsIt) {
    // Neither clip length is a multiple of the larger block sizes below, so voices can end or wrap
    // in the middle of a block.
    const AudioClip shortClip = ConstantClip(0.5f, 1700);
    const AudioClip silent = AudioClip::Silence("long", 2, 5003);
    // The mixer comes first so that it is destroyed after its sources.
    struct Run {
        AudioMixer mixer{test::GameMixerDef()};
        std::vector<AudioSource> sources;
    };
    Run rendered, advanced;
    for (Run* run : {&rendered, &advanced}) {
        const int effects = run->mixer.FindGroup("Effects");
        // Sources 0 to 3 take the one-shots at four pitches; source 4, added below, loops the
        // silent clip.
        for (float pitch : {1.0f, 0.97f, 1.37f, 0.5f})
            run->sources.push_back(run->mixer.CreateSource({.pitch = pitch, .group = effects}));
        run->sources.push_back(run->mixer.CreateSource({.clip = &silent, .loop = true, .group = effects}));
    }
    // A round of six blocks is 2092 frames, which keeps moving clip ends and ramps to other places
    // within a block. The largest, 1024, sets the size of the output buffer.
    const int blocks[] = {1, 3, 256, 801, 1024, 7};
    std::vector<float> out(1024 * kOutputChannels);
    int frame = 0;
    for (int step = 0; frame < 40000; ++step) {
        for (Run* run : {&rendered, &advanced}) {
            // The same calls at the same frames on both: one-shots, a pitch dip, a stop, a loop let go.
            if (step % 9 == 0) run->sources[static_cast<std::size_t>(step / 9 % 4)].PlayOneShot(step % 2 ? shortClip : silent);
            if (step == 2) run->sources[4].Play();
            if (step == 40) run->mixer.SetFloat("PitchEfectos", 0.73f);
            if (step == 70) run->sources[1].Stop();
            if (step == 90) run->mixer.SetFloat("PitchEfectos", 1.0f);
            if (step == 120) run->sources[4].SetLoop(false);
        }
        const int frames = blocks[step % std::size(blocks)];
        // Render takes its length from the span, in samples of all channels, while Advance takes
        // frames, hence the factor on one side only.
        rendered.mixer.Render(std::span(out).first(static_cast<std::size_t>(frames) * kOutputChannels));
        advanced.mixer.Advance(frames);
        frame += frames;
        // Compared after every block, so a failure names the first block where the two mixes part.
        ASSERT_EQ(advanced.mixer.Stats().voicesSounding, rendered.mixer.Stats().voicesSounding) << "at frame " << frame;
        for (std::size_t i = 0; i < rendered.sources.size(); ++i)
            ASSERT_EQ(advanced.sources[i].IsPlaying(), rendered.sources[i].IsPlaying()) << "source " << i << " at frame " << frame;
    }
    EXPECT_EQ(advanced.mixer.Stats().blocksRendered, rendered.mixer.Stats().blocksRendered);
}

// ---------------------------------------------------------------- looping

TEST_F(AudioMixerTest, LoopWrapsWithoutASeam) {
    // Ten whole periods of 100 Hz: looped at pitch 1 it must equal an endless sine.
    const AudioClip clip = SineClip(100.0f, 0.1, 0.5f);
    AudioSource source = MusicSource(clip);
    source.Play();
    // The clip is 4800 frames long, so this passes its end three times, at frames 4800, 9600 and
    // 14400.
    const std::vector<float> mix = RenderLeft(mixer, clip.Frames() * 3 + 100);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // The comparison begins at frame 0, so it also demands that a voice starts at full level,
        // without a fade-in.
        const float ideal =
            0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 100.0 * static_cast<double>(i) / kSampleRate));
        ASSERT_NEAR(mix[i], ideal, 1e-4f) << "frame " << i;
    }
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioMixerTest, LoopAtAnOddPitchStaysContinuousAcrossTheWrap) {
    const AudioClip clip = SineClip(100.0f, 0.1, 0.5f);
    AudioSource source = MusicSource(clip);
    source.SetPitch(1.37f);
    source.Play();
    // At pitch 1.37 one pass takes about 3503.6 frames, so the wraps, five in this mix, fall
    // between samples and the last sample has to join smoothly to the first.
    const std::vector<float> mix = RenderLeft(mixer, clip.Frames() * 4);
    // The steepest a 137 Hz sine of amplitude 0.5 moves between two samples.
    const float steepest = 0.5f * 2.0f * std::numbers::pi_v<float> * 137.0f / kSampleRate;
    EXPECT_LE(LargestStep(mix), steepest * 1.01f);
    // Silence would pass the step limit as well, so this shows that the loop still sounds at the
    // end. A 137 Hz period is about 350 frames, so 1000 frames are sure to contain a peak.
    EXPECT_GT(Peak(std::span(mix).subspan(mix.size() - 1000)), 0.45f);
}

TEST_F(AudioMixerTest, TurningLoopOffLetsTheClipEnd) {
    const AudioClip clip = ConstantClip(0.5f, 1000);
    AudioSource source = MusicSource(clip);
    source.Play();
    // Stops halfway through the third pass, at 2500 of 3000 frames. The 500 frames left fit easily
    // in the render below, after which the voice has to be gone.
    RenderLeft(mixer, 2500);
    EXPECT_TRUE(source.IsPlaying());
    source.SetLoop(false);
    const std::vector<float> rest = RenderLeft(mixer, 2048);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(rest.back(), 0.0f);
}

// ---------------------------------------------------------------- parameters

struct FaderCase {
    // The parameter to move, its level, the group the test source plays in, and the linear gain
    // expected on that source.
    const char* parameter;
    float decibels;
    bool sourceInMusic;
    float expectedGain;
};

TEST_F(AudioMixerTest, GroupVolumeInDecibelsScalesOnlyItsGroup) {
    // Gain is 10^(dB / 20), so -20 dB gives 0.1 and -6.0206 dB gives 0.5. At -80 dB the formula
    // gives 0.0001, which the tolerance below does not tell from 0.
    const FaderCase cases[] = {
        {"Musica", 0.0f, true, 1.0f},
        {"Musica", -6.0206f, true, 0.5f},
        {"Musica", -20.0f, true, 0.1f},
        {"Musica", -80.0f, true, 0.0f},
        {"Musica", 6.0206f, true, 2.0f},
        {"SonidosEfectos", -6.0206f, false, 0.5f},
        {"SonidosEfectos", -6.0206f, true, 1.0f},  // the other group is untouched
    };
    const AudioClip clip = ConstantClip(0.25f, kSampleRate);
    for (const FaderCase& c : cases) {
        AudioMixer fresh(test::GameMixerDef());
        AudioSource source = fresh.CreateSource(
            {.clip = &clip, .loop = true, .group = fresh.FindGroup(c.sourceInMusic ? "Music" : "Effects")});
        source.Play();
        ASSERT_TRUE(fresh.SetFloat(c.parameter, c.decibels));
        // Only the last sample is checked, and 2048 frames leave ample time for the 480-frame ramp
        // to finish.
        const std::vector<float> mix = RenderLeft(fresh, 2048);
        EXPECT_NEAR(mix.back(), 0.25f * c.expectedGain, 1e-4f) << c.parameter << " " << c.decibels << " dB";
    }
}

struct RampCase {
    float fromDecibels;
    float toDecibels;
};

TEST_F(AudioMixerTest, AParameterChangeRampsWithoutClicksAndArrivesWithinABlock) {
    const RampCase cases[] = {{0.0f, -80.0f}, {-80.0f, 0.0f}, {0.0f, -6.0f}, {-30.0f, 6.0f}};
    const AudioClip clip = ConstantClip(0.5f, kSampleRate);
    for (const RampCase& c : cases) {
        AudioMixer fresh(test::GameMixerDef());
        AudioSource source = fresh.CreateSource({.clip = &clip, .loop = true, .group = fresh.FindGroup("Music")});
        source.Play();
        fresh.SetFloat("Musica", c.fromDecibels);
        // Lets the starting level settle, so that the next render holds only the ramp under test.
        RenderLeft(fresh, 2048);
        fresh.SetFloat("Musica", c.toDecibels);
        const std::vector<float> mix = RenderLeft(fresh, 1024);
        // The clip is constant, so any step in the output comes from the gain alone. From 0 to -6
        // dB the output falls by about 0.25, and spread over 480 frames that allows about 0.0005 a
        // frame.
        const float change = 0.5f * std::abs(DecibelsToLinear(c.toDecibels) - DecibelsToLinear(c.fromDecibels));
        EXPECT_LE(LargestStep(mix), change / kRampFrames * 1.01f + 1e-6f) << c.fromDecibels << " → " << c.toDecibels;
        EXPECT_NEAR(mix[511], 0.5f * DecibelsToLinear(c.toDecibels), 1e-5f) << "target reached within the first block";
    }
}

TEST_F(AudioMixerTest, SourceVolumeChangesAreRampedToo) {
    const AudioClip clip = ConstantClip(0.5f, kSampleRate);
    AudioSource source = MusicSource(clip);
    source.Play();
    RenderLeft(mixer, 1024);
    source.SetVolume(0.0f);
    const std::vector<float> mix = RenderLeft(mixer, 1024);
    EXPECT_LE(LargestStep(mix), 0.5f / kRampFrames * 1.01f);
    // Exactly zero, so the ramp has to land on its target and not merely come close.
    EXPECT_EQ(mix.back(), 0.0f);
}

TEST_F(AudioMixerTest, ParametersAreFoundByNameAndClampedToTheirRange) {
    // A start value that neither parameter holds, so a GetFloat that wrote nothing would be
    // noticed.
    float value = 123.0f;
    EXPECT_TRUE(mixer.GetFloat("Musica", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(mixer.GetFloat("PitchEfectos", value));
    EXPECT_EQ(value, 1.0f);

    // A value out of range is still accepted and then clamped, here to -80. The lower limit of
    // 0.01 on the pitch keeps it above zero, so a voice still moves towards its end.
    EXPECT_TRUE(mixer.SetFloat("Musica", -200.0f));
    EXPECT_TRUE(mixer.GetFloat("Musica", value));
    EXPECT_EQ(value, -80.0f);
    EXPECT_TRUE(mixer.SetFloat("PitchEfectos", 0.0f));
    EXPECT_TRUE(mixer.GetFloat("PitchEfectos", value));
    EXPECT_EQ(value, 0.01f);

    EXPECT_FALSE(mixer.SetFloat("musica", 0.0f));  // names are exact
    EXPECT_FALSE(mixer.GetFloat("Volume", value));
    // NaN compares false with both limits, so a clamp would let it through; it is refused instead.
    EXPECT_FALSE(mixer.SetFloat("Musica", std::numeric_limits<float>::quiet_NaN()));
}

TEST(AudioMixerDefinition, AnUnusableDefinitionIsRefusedWithItsReason) {
    MixerDef def = test::GameMixerDef();
    // Ties the pitch parameter to a group that does not exist. The error has to name both, so that
    // the definition can be corrected from the message alone.
    def.parameters[2].group = "Voices";
    try {
        AudioMixer mixer(def);
        FAIL() << "expected the definition to be refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("PitchEfectos"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Voices"), std::string::npos) << error.what();
    }
}

// ---------------------------------------------------------------- play, stop, voices

TEST_F(AudioMixerTest, IsPlayingAnswersWhatWasAskedUntilTheAudioThreadCatchesUp) {
    const AudioClip clip = ConstantClip(0.5f, 1000);
    AudioSource source = mixer.CreateSource({.clip = &clip, .group = effects});
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying()) << "before any block is rendered";
    RenderLeft(mixer, 512);
    EXPECT_TRUE(source.IsPlaying());
    // The 1000-frame clip runs out inside this second block, since 1024 frames have now been
    // rendered.
    RenderLeft(mixer, 512);
    EXPECT_FALSE(source.IsPlaying()) << "the clip has ended";

    // Nothing is rendered between these calls, so each answer comes from the requests alone and
    // the latest one wins. A second Stop in a row changes nothing.
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioMixerTest, PlayWithoutAClipDoesNothing) {
    AudioSource source = EffectsSource();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    RenderLeft(mixer, 512);
    EXPECT_EQ(mixer.Stats().voicesSounding, 0);
}

TEST_F(AudioMixerTest, StopFadesOutQuicklyWithoutAClick) {
    const AudioClip clip = ConstantClip(1.0f, kSampleRate);
    AudioSource source = MusicSource(clip);
    source.Play();
    RenderLeft(mixer, 512);
    source.Stop();
    // The answer is already false although the voice still has its fade to play.
    EXPECT_FALSE(source.IsPlaying());
    const std::vector<float> mix = RenderLeft(mixer, 512);
    // The stop fade takes 96 frames, 2 ms, instead of the 480 of a parameter change, so a
    // full-scale signal may fall by 1/96 a frame, about 0.0104. Frame 100 lies just past its end.
    EXPECT_LE(LargestStep(mix), 1.0f / 96.0f * 1.01f);
    EXPECT_EQ(mix[100], 0.0f) << "silent 2 ms after the stop";
    EXPECT_EQ(mixer.Stats().voicesSounding, 0);
}

TEST_F(AudioMixerTest, PlayRestartsTheMainVoiceButKeepsTheOneShots) {
    const AudioClip clip = ConstantClip(0.25f, kSampleRate);
    AudioSource source = mixer.CreateSource({.clip = &clip, .group = effects});
    source.PlayOneShot(clip);
    source.Play();
    source.Play();
    RenderLeft(mixer, 512);
    // Three voices were asked for. The second Play replaces the voice of the first, and the
    // one-shot stays, so two voices at 0.25 add up to the 0.5 checked below.
    EXPECT_EQ(mixer.Stats().voicesSounding, 2) << "the first main voice is gone";
    const std::vector<float> mix = RenderLeft(mixer, 512);
    EXPECT_NEAR(mix.back(), 0.5f, 1e-5f);
}

TEST_F(AudioMixerTest, DestroyingASourceSilencesItsVoicesAndFreesItsSlotForANewSource) {
    const AudioClip clip = ConstantClip(0.5f, kSampleRate);
    {
        AudioSource doomed = MusicSource(clip);
        doomed.Play();
        RenderLeft(mixer, 512);
    }
    // The source died at the end of the scope while sounding, and one block is enough for its
    // voice to fall silent.
    const std::vector<float> mix = RenderLeft(mixer, 512);
    EXPECT_EQ(mix.back(), 0.0f);
    AudioSource next = MusicSource(clip);
    EXPECT_TRUE(next.Valid());
    // Playing state left over from the old source would make this true, although Play was not
    // called on the new one.
    EXPECT_FALSE(next.IsPlaying()) << "the old source's voices are not the new one's";
}

TEST(AudioMixerCapacity, SourcesBeyondTheCapacityAreInert) {
    MixerDef def = test::GameMixerDef();
    def.sourceCapacity = 2;
    AudioMixer mixer(def);
    const AudioClip clip = ConstantClip(0.5f, 100);
    AudioSource a = mixer.CreateSource();
    AudioSource b = mixer.CreateSource();
    // Creating one source too many does not throw. It gives back a source that is not valid, whose
    // calls have no effect.
    AudioSource c = mixer.CreateSource({.clip = &clip});
    EXPECT_TRUE(a.Valid());
    EXPECT_TRUE(b.Valid());
    EXPECT_FALSE(c.Valid());
    c.Play();
    c.PlayOneShot(clip);
    EXPECT_FALSE(c.IsPlaying());
}

TEST(AudioMixerVoices, AFullPoolStealsTheLeastImportantThenOldestVoice) {
    AudioMixer mixer(test::GameMixerDef(/*voiceCount=*/4));
    const AudioClip clip = ConstantClip(0.1f, kSampleRate);
    AudioSource music = mixer.CreateSource({.clip = &clip, .loop = true, .priority = 100});
    AudioSource first = mixer.CreateSource({.priority = 128});
    AudioSource second = mixer.CreateSource({.priority = 128});
    AudioSource third = mixer.CreateSource({.priority = 128});
    AudioSource late = mixer.CreateSource({.priority = 128});
    music.Play();
    first.PlayOneShot(clip);
    second.PlayOneShot(clip);
    third.PlayOneShot(clip);
    // Fills all four voices before the fifth arrives, so that it really has to take one over.
    RenderLeft(mixer, 512);
    late.PlayOneShot(clip);
    RenderLeft(mixer, 512);

    EXPECT_TRUE(music.IsPlaying()) << "more important than any one-shot";
    // All one-shots share priority 128, so age decides between them, and equal priority is enough
    // for a new voice to steal. The music is older still, but its 100 protects it.
    EXPECT_FALSE(first.IsPlaying()) << "the oldest of the least important";
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_TRUE(third.IsPlaying());
    EXPECT_TRUE(late.IsPlaying());
    EXPECT_EQ(mixer.Stats().voicesStolen, 1u);
    EXPECT_EQ(mixer.Stats().voicesSounding, 4);
}

TEST(AudioMixerVoices, ANewVoiceLessImportantThanAllSoundingOnesIsRefused) {
    AudioMixer mixer(test::GameMixerDef(/*voiceCount=*/2));
    const AudioClip clip = ConstantClip(0.1f, kSampleRate);
    AudioSource a = mixer.CreateSource({.priority = 10});
    AudioSource b = mixer.CreateSource({.priority = 10});
    AudioSource minor = mixer.CreateSource({.priority = 200});
    a.PlayOneShot(clip);
    b.PlayOneShot(clip);
    minor.PlayOneShot(clip);
    RenderLeft(mixer, 512);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_FALSE(minor.IsPlaying());
    // Priority 200 is less important than both sounding voices at 10, so neither gives way and the
    // request is counted as refused, not as stolen.
    EXPECT_EQ(mixer.Stats().voicesRefused, 1u);
}

TEST(AudioMixerVoices, AVoiceFadingOutIsStolenFirst) {
    AudioMixer mixer(test::GameMixerDef(/*voiceCount=*/2));
    const AudioClip clip = ConstantClip(0.1f, kSampleRate);
    AudioSource important = mixer.CreateSource({.clip = &clip, .priority = 0});
    AudioSource other = mixer.CreateSource({.clip = &clip, .priority = 50});
    AudioSource minor = mixer.CreateSource({.priority = 200});
    important.Play();
    other.Play();
    // The voice has to be sounding before the stop, otherwise there would be no fade to steal
    // from.
    RenderLeft(mixer, 256);
    // The stop and the new one-shot reach the same render, so both voices are still taken when the
    // one-shot needs one. By priority alone 200 would lose to 0 and 50; it gets in only because
    // the voice at 0 is already on its way out.
    important.Stop();
    minor.PlayOneShot(clip);
    RenderLeft(mixer, 256);
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_TRUE(minor.IsPlaying());
    EXPECT_EQ(mixer.Stats().voicesRefused, 0u);
}

// ---------------------------------------------------------------- the command queue

TEST_F(AudioMixerTest, CommandsBeyondTheQueueWaitForTheNextFlushInOrder) {
    const AudioClip clip = ConstantClip(0.5f, kSampleRate);
    AudioSource source = mixer.CreateSource({.clip = &clip, .group = music});
    for (int i = 0; i < 2000; ++i) {  // 4001 commands: past the queue, within its overflow
        source.Play();
        source.Stop();
    }
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // One flush cannot pass on everything, so flushing alternates with rendering: each render
    // empties the queue and the next flush refills it from the commands that wait.
    for (int frame = 0; frame < 8; ++frame) {
        mixer.FlushCommands();
        RenderLeft(mixer, 256);
    }
    EXPECT_TRUE(source.IsPlaying()) << "the last command, a play, won";
    EXPECT_EQ(mixer.Stats().commandsDropped, 0u);
    // Every earlier play was followed by its stop, so only the last one may still sound. Commands
    // applied out of order could leave none, or more than one.
    EXPECT_EQ(mixer.Stats().voicesSounding, 1);
}

TEST_F(AudioMixerTest, WhenNothingRendersCommandsBeyondTheOverflowAreDroppedAndCounted) {
    const AudioClip clip = ConstantClip(0.5f, 100);
    AudioSource source = mixer.CreateSource({.clip = &clip, .group = effects});
    // Nothing renders during this loop, so no command is taken out and both the queue and its
    // overflow fill up. The test asks only that some were dropped, not how many.
    for (int i = 0; i < 10000; ++i) source.PlayOneShot(clip);
    EXPECT_GT(mixer.Stats().commandsDropped, 0u);
    for (int frame = 0; frame < 10; ++frame) {
        mixer.FlushCommands();
        RenderLeft(mixer, 256);
    }
    // The clip lasts 100 frames, less than one block of 256, so any voice that started is long
    // over. A dropped play still counted as pending would keep this true.
    EXPECT_FALSE(source.IsPlaying()) << "every command that was taken has been applied";
}

}  // namespace
}  // namespace engine
