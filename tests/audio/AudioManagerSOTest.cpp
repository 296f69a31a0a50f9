/*
 * Tests AudioManagerSO with its shipped data and sounds on a headless engine, without an audio
 * device. The fixture builds the engine and its services, loads and publishes the manager, and
 * SetUp then starts it; from there the tests use its static play calls and its volume, icon and
 * music methods. Time moves only when a test calls Frames, which drives the tweens, and sound is
 * mixed only when a test calls Render. Results are read from mixer parameters, the two published
 * audio sources, logged events and the rendered samples. The players and the error count are
 * shared by the whole process, so the fixture resets them around its tests.
 */
#include "audio/AudioManagerSO.h"
#include "content/ResetGameStatics.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetReader.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Files.h"
#include "platform/tween/TweenService.h"
#include "support/Scenario.h"

namespace {

const std::filesystem::path kAssets(PLUMAZO_SOURCE_ASSETS);
// Time steps are 1/60 s, so Frames(0.1f) runs six of them.
constexpr float kFrame = 1.0f / 60.0f;

// Remembers the last sprite set, so a test can compare it by address with the fixture's icons.
struct FakeImage {
    const engine::Sprite* sprite = nullptr;
    void SetSprite(const engine::Sprite* s) { sprite = s; }
};

struct FakeSlider {
    float value = 1.0f;
    float minValue = 0.0001f;
    float Value() const { return value; }
    float MinValue() const { return minValue; }
};

// The shipped audio manager on a real engine whose mix the test pulls by hand.
class AudioManagerSOTest : public ::testing::Test {
protected:
    // The sprite resolver hands out addresses of these elements, so icons_ must not grow or be
    // reordered afterwards.
    AudioManagerSOTest() : icons_{Icon("music_on"), Icon("effects_on"), Icon("muted")} {
        content::ResetGameStatics();
        // The error count outlives a single test, and several tests expect an exact number, such
        // as 0 or 2.
        engine::ResetReportedErrors();
        engine::EngineDef def;
        def.headless = true;
        def.assetsDir = kAssets;
        engine_ = std::make_unique<engine::Engine>(def);
        tweens_ = &engine_->AddService<engine::TweenService>(engine_->GetTime());
        engine::AudioServiceDef audioDef;
        // Manual output mixes nothing by itself; samples appear when a test calls Render.
        audioDef.output = engine::AudioOutput::Manual;
        audioDef.soundsFolder = kAssets / "sounds";
        audio_ = &engine_->AddService<engine::AudioService>(audioDef);
        // The resolvers must be in place before the manager is loaded, because its JSON refers to
        // clips and sprites by name.
        audio_->RegisterResolvers(engine_->GetAssets());
        engine_->GetAssets().RegisterResolver<const engine::Sprite>(
            [this](std::string_view name) -> const engine::Sprite* {
                for (const engine::Sprite& icon : icons_)
                    if (icon.Name() == name) return &icon;
                return nullptr;
            });
        // Registered before the manager starts, so that the menu music event from start-up is
        // caught too.
        events_ = engine_->GetEvents().AddListener([this](std::string_view event, const nlohmann::json& line) {
            if (event == "sound" || event == "music") logged_.push_back(line);
        });
        manager_ = &LoadShippedManager();
        manager_->PublicarAudioManager();
    }
    // Starting is kept out of the constructor so that a derived fixture can store preferences
    // first.
    void SetUp() override { manager_->IniciarAudioManagerSo(); }
    ~AudioManagerSOTest() override {
        // The engine goes first, while the statics are still set, and the statics are reset
        // afterwards so that nothing carries over to the next test.
        engine_.reset();
        content::ResetGameStatics();
    }

    static engine::Sprite Icon(const char* name) {
        return engine::Sprite(name, nullptr, 0, 0, 8, 8, {0.5f, 0.5f}, 100);
    }

    // Loads the manager as shipped apart from its icons. Faults from reading or validating become
    // test failures, but loading goes on, so one run lists them all.
    AudioManagerSO& LoadShippedManager() {
        auto text = engine::Files::ReadAll(kAssets / "data" / "AudioManagerSO.json");
        EXPECT_TRUE(text.Ok()) << text.error();
        nlohmann::json json = nlohmann::json::parse(*text);
        // The shipped icon names are replaced by the fixture's sprites, in the order of icons_: 0
        // music on, 1 effects on, 2 muted. The icon test relies on these positions.
        json["_spritesBotonesAudio"] = {"music_on", "effects_on", "muted"};
        auto& manager = engine_->GetAssets().Create<AudioManagerSO>("AudioManagerSO");
        std::vector<engine::AssetError> errors;
        engine::AssetReader reader(json, "AudioManagerSO.json", "", engine_->GetAssets(), errors);
        manager.Load(reader);
        for (const engine::AssetError& error : errors) ADD_FAILURE() << error.ToString();
        std::vector<std::string> problems;
        manager.Validate(problems);
        for (const std::string& problem : problems) ADD_FAILURE() << problem;
        return manager;
    }

    void Frames(float seconds) {
        // The small margin absorbs float rounding: without it, six steps adding up to slightly
        // less than 0.1 would cause a seventh frame.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) engine_->Frame(kFrame);
    }
    // An unknown parameter name fails the test and gives 0, which could otherwise be taken for
    // full volume in decibels.
    float Parameter(const char* name) const {
        float value = 0.0f;
        EXPECT_TRUE(audio_->Mixer().GetFloat(name, value)) << name;
        return value;
    }
    // Music and Effects dereference the published pointers, so they can be used only between the
    // manager's start and the end of the engine.
    static engine::AudioSourceComponent& Music() { return *AudioManagerSO::audioSourceMusicaFondo; }
    static engine::AudioSourceComponent& Effects() { return *AudioManagerSO::audioSourceAudioEfectos; }
    // Needs a source that has a clip. The effects source has none after start-up, so that test
    // looks at Clip() directly.
    const std::string& ClipName(const engine::AudioSourceComponent& source) const { return source.Clip()->Name(); }

    std::vector<engine::Sprite> icons_;
    std::unique_ptr<engine::Engine> engine_;
    engine::TweenService* tweens_ = nullptr;
    engine::AudioService* audio_ = nullptr;
    AudioManagerSO* manager_ = nullptr;
    int events_ = 0;
    std::vector<nlohmann::json> logged_;
};

TEST_F(AudioManagerSOTest, StartUpPlaysTheMenuMusicOnAPersistentObjectWithTheDipPaused) {
    engine::GameObject& object = Music().gameObject();
    EXPECT_EQ(object.Name(), "AudioManager");
    // Living in the persistent scene is what lets the music go on when the game changes scene.
    EXPECT_EQ(&object.GetScene(), &engine_->GetScenes().Persistent());
    EXPECT_EQ(&Effects().gameObject(), &object);

    EXPECT_EQ(ClipName(Music()), "music_menu");
    EXPECT_TRUE(Music().Loop());
    EXPECT_EQ(Music().Priority(), 100);
    EXPECT_EQ(Music().OutputGroup(), audio_->FindGroup("Music"));
    EXPECT_TRUE(Music().IsPlaying());

    EXPECT_EQ(Effects().Clip(), nullptr);
    EXPECT_FALSE(Effects().Loop());
    EXPECT_EQ(Effects().OutputGroup(), audio_->FindGroup("Effects"));
    EXPECT_FALSE(Effects().IsPlaying());

    // The pitch dip is built at start-up and left paused, so the tween exists before the first
    // explosion asks for it.
    EXPECT_TRUE(AudioManagerSO::PitchDip().IsActive());
    EXPECT_EQ(AudioManagerSO::PitchDip().Id(), 3);
    EXPECT_FALSE(AudioManagerSO::PitchDip().IsPlaying());
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_EQ(logged_[0]["event"], "music");
    EXPECT_EQ(logged_[0]["track"], 0);
}

// The player muted the music and halved the effects last time.
class AudioManagerSOStoredVolumesTest : public AudioManagerSOTest {
protected:
    // The preferences must be written before the base SetUp, which starts the manager and so
    // applies them.
    void SetUp() override {
        engine_->GetPrefs().SetFloat(AudioManagerSO::MUSICA_PREFAPS, 0.0001f);
        engine_->GetPrefs().SetFloat(AudioManagerSO::SONDIOS_PREFPS, 0.5f);
        AudioManagerSOTest::SetUp();
    }
};

TEST_F(AudioManagerSOStoredVolumesTest, StartUpAppliesTheStoredVolumesBeforeTheFirstNote) {
    // The decibels are 20 * log10(value): 0.0001 gives -80 and 0.5 gives about -6.02.
    EXPECT_FLOAT_EQ(Parameter(AudioManagerSO::MUSICA), -80.0f);
    EXPECT_NEAR(Parameter(AudioManagerSO::SONIDOS_EFECTOS), -6.0206f, 1e-3);
}

TEST_F(AudioManagerSOTest, WithoutStoredVolumesBothStartAtFullVolume) {
    EXPECT_FLOAT_EQ(Parameter(AudioManagerSO::MUSICA), 0.0f);
    EXPECT_FLOAT_EQ(Parameter(AudioManagerSO::SONIDOS_EFECTOS), 0.0f);
}

TEST_F(AudioManagerSOTest, SliderValuesBecomeDecibels) {
    struct Case {
        float value;
        float decibels;
    };
    // Both ends of the slider and two values between them, by the same formula: 1 gives 0 dB and
    // 0.1 gives -20 dB.
    for (const Case& c : {Case{1.0f, 0.0f}, Case{0.0001f, -80.0f}, Case{0.5f, -6.0206f}, Case{0.1f, -20.0f}}) {
        manager_->AudioMixerMusica(c.value);
        manager_->AudioMixerSonido(c.value);
        EXPECT_NEAR(Parameter(AudioManagerSO::MUSICA), c.decibels, 1e-3) << c.value;
        EXPECT_NEAR(Parameter(AudioManagerSO::SONIDOS_EFECTOS), c.decibels, 1e-3) << c.value;
    }
}

TEST_F(AudioManagerSOTest, IconsShowMutedOnlyAtTheSlidersMinimum) {
    struct Case {
        float value;
        int music;    // icon index for the music control
        int effects;  // and for the effects control
    };
    // 0.00011 lies just above the minimum of 0.0001 and must still show the "on" icons, so nearly
    // silent does not count as muted.
    for (const Case& c : {Case{0.0001f, 2, 2}, Case{0.00011f, 0, 1}, Case{0.5f, 0, 1}, Case{1.0f, 0, 1}}) {
        FakeImage musicImage, effectsImage;
        const FakeSlider slider{c.value, 0.0001f};
        manager_->ActualizarImageMusica(musicImage, slider);
        manager_->ActualizarImageSonido(effectsImage, slider);
        EXPECT_EQ(musicImage.sprite, &icons_[static_cast<std::size_t>(c.music)]) << c.value;
        EXPECT_EQ(effectsImage.sprite, &icons_[static_cast<std::size_t>(c.effects)]) << c.value;
    }
}

TEST_F(AudioManagerSOTest, WorldEffectsGetAFreshPitchInTheirRangeAndTheOtherTablesPitchOne) {
    // The starting values lie outside the expected range on the wrong sides, so the first effect
    // replaces both.
    float lowest = 2.0f, highest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        AudioManagerSO::AudioEfectos(i % 16);
        lowest = std::min(lowest, Effects().Pitch());
        highest = std::max(highest, Effects().Pitch());
    }
    EXPECT_GE(lowest, 0.95f);
    EXPECT_LE(highest, 1.0f);
    // The range from 0.95 to 1 is 0.05 wide; over 200 plays the pitches must spread across more
    // than 0.03 of it.
    EXPECT_GT(highest - lowest, 0.03f) << "the pitch changes from one effect to the next";

    using Call = void (*)(int);
    for (Call call : {Call(&AudioManagerSO::AudiosUI), Call(&AudioManagerSO::AudioEfectosPersonajes),
                      Call(&AudioManagerSO::AudioEfectosHabilidades), Call(&AudioManagerSO::AudioEfectosPoderes)}) {
        // A world effect first leaves the shared source at a pitch below 1, so the call that
        // follows has to set it back itself.
        AudioManagerSO::AudioEfectos(2);
        ASSERT_LT(Effects().Pitch(), 1.0f);
        call(0);
        EXPECT_EQ(Effects().Pitch(), 1.0f);
    }
}

TEST_F(AudioManagerSOTest, EachPlayCallLogsItsTableAndIndex) {
    // Drops the music event logged at start-up, so the indices below count only these five calls.
    logged_.clear();
    AudioManagerSO::AudioEfectos(15);
    AudioManagerSO::AudiosUI(7);
    AudioManagerSO::AudioEfectosPersonajes(6);
    AudioManagerSO::AudioEfectosHabilidades(3);
    AudioManagerSO::AudioEfectosPoderes(2);
    ASSERT_EQ(logged_.size(), 5u);
    // The indices are the last of their tables, which have 16, 8, 7, 4 and 3 entries, so an end
    // check that is off by one would show up here.
    const std::vector<std::pair<std::string, int>> expected = {
        {"efectos", 15}, {"ui", 7}, {"personajes", 6}, {"habilidades", 3}, {"poderes", 2}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(logged_[i]["event"], "sound");
        EXPECT_EQ(logged_[i]["table"], expected[i].first);
        EXPECT_EQ(logged_[i]["index"], expected[i].second);
    }
    EXPECT_EQ(engine::ReportedErrorCount(), 0);
}

TEST_F(AudioManagerSOTest, AnIndexPastTheTableIsReportedAndPlaysNothing) {
    AudioManagerSO::AudiosUI(9);
    AudioManagerSO::AudioEfectos(-1);
    // One error for the index past the end and one for the negative index.
    EXPECT_EQ(engine::ReportedErrorCount(), 2);
    std::vector<float> block(2 * 512);
    // Mixing one block gives a wrongly started sound the chance to show itself before the check.
    audio_->System().Render(block);
    EXPECT_FALSE(Effects().IsPlaying());
}

TEST_F(AudioManagerSOTest, TwoExplosionsInARowRestartThePitchDipFromItsStart) {
    AudioManagerSO::TweenAudioEfecto();
    // The pitch falls from 1 to 0.5 in 0.2 s and climbs back in the next 0.2 s, so after 0.1 s it
    // is near 0.75. The tolerance of 0.03 allows for whole frames.
    Frames(0.1f);
    EXPECT_NEAR(Parameter(AudioManagerSO::PITCH_EFFECTOS), 0.75f, 0.03f) << "halfway down";

    AudioManagerSO::TweenAudioEfecto();
    EXPECT_FLOAT_EQ(Parameter(AudioManagerSO::PITCH_EFFECTOS), 1.0f) << "back at its start at once";
    Frames(0.2f);
    EXPECT_NEAR(Parameter(AudioManagerSO::PITCH_EFFECTOS), 0.5f, 0.03f) << "at the bottom 0.2 s after the restart";
    Frames(0.1f);
    EXPECT_NEAR(Parameter(AudioManagerSO::PITCH_EFFECTOS), 0.75f, 0.03f) << "on the way back up";
    // Now 0.45 s after the restart, past the 0.4 s that the whole dip takes.
    Frames(0.15f);
    EXPECT_FLOAT_EQ(Parameter(AudioManagerSO::PITCH_EFFECTOS), 1.0f);
    EXPECT_FALSE(AudioManagerSO::PitchDip().IsPlaying());
    EXPECT_TRUE(AudioManagerSO::PitchDip().IsActive()) << "kept at its end for the next explosion";
}

TEST_F(AudioManagerSOTest, ADipKilledHalfwayIsBuiltAgainAndTheEffectsPitchComesBack) {
    AudioManagerSO::TweenAudioEfecto();
    Frames(0.1f);
    tweens_->KillAll();  // a scene change whose tween group forgot id 3
    // Makes sure that the kill really left the pitch lowered; otherwise the recovery checked below
    // would prove nothing.
    ASSERT_LT(Parameter(AudioManagerSO::PITCH_EFFECTOS), 0.9f);
    // The kept tween is gone, so this call has to build a new one, again with id 3, and play it
    // from the start.
    AudioManagerSO::TweenAudioEfecto();
    Frames(0.2f);
    EXPECT_NEAR(Parameter(AudioManagerSO::PITCH_EFFECTOS), 0.5f, 0.03f);
    Frames(0.25f);
    EXPECT_FLOAT_EQ(Parameter(AudioManagerSO::PITCH_EFFECTOS), 1.0f);
    EXPECT_EQ(AudioManagerSO::PitchDip().Id(), 3);
}

TEST_F(AudioManagerSOTest, AMusicChangeFadesOutSwapsTheTrackAndFadesIn) {
    logged_.clear();
    manager_->CambiarMusica(1);
    // The event is logged when the change is asked for, before the fade-out has even begun to run.
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_EQ(logged_[0]["track"], 1);

    // Halfway through the fade-out the volume is low but still audible, and the swap must wait
    // until it ends.
    Frames(0.35f);
    EXPECT_GT(Music().Volume(), 0.05f);
    EXPECT_LT(Music().Volume(), 0.5f);
    EXPECT_EQ(ClipName(Music()), "music_menu") << "the old track plays on while it fades";
    Frames(0.3f);
    EXPECT_LT(Music().Volume(), 0.05f);

    Frames(0.1f);  // 0.75 s: the fade-out is over
    EXPECT_EQ(ClipName(Music()), "music_level");
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_LT(Music().Volume(), 0.3f) << "the new track starts quiet";

    // The new track is what sounds: the mix holds music while the effects are silent.
    std::vector<float> block(2 * 4800);
    audio_->System().Render(block);
    float peak = 0.0f;
    for (float sample : block) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.0f);

    Frames(0.7f);
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
    // The fades must be gone when they finish; a higher count here would mean that tweens pile up
    // with each music change.
    EXPECT_EQ(tweens_->ActiveCount(), 1) << "only the kept pitch dip is left";
}

TEST_F(AudioManagerSOTest, AChangeDuringAChangeRunsItsOwnFadeAndSwapLast) {
    manager_->CambiarMusica(1);
    Frames(0.3f);
    manager_->CambiarMusica(0);
    // The second change does not cancel the first: the level track still comes in, although the
    // menu track has already been asked for again.
    Frames(0.5f);  // 0.8 s: the first change has swapped to the level track
    EXPECT_EQ(ClipName(Music()), "music_level");
    Frames(0.3f);  // 1.1 s: the second one, started at 0.3 s, swaps back
    EXPECT_EQ(ClipName(Music()), "music_menu");
    Frames(1.0f);
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
    EXPECT_EQ(tweens_->ActiveCount(), 1) << "only the kept pitch dip is left";
}

// Every clip of every table, played through its call and pulled through the mix: it must be
// heard (RMS above -40 dBFS while it sounds) and never clip (peak below 0 dBFS).
TEST_F(AudioManagerSOTest, EveryClipOfEveryTableSoundsWithoutSilenceOrClipping) {
    // The music shares the mix with the effects, so it would add to their measured levels and
    // could hide a silent clip.
    Music().Stop();
    std::vector<float> block(2 * 480);
    for (int i = 0; i < 10; ++i) audio_->System().Render(block);  // the music's stop fade

    struct Table {
        const char* name;
        void (*play)(int);
        int size;
    };
    const Table tables[] = {{"efectos", &AudioManagerSO::AudioEfectos, 16},
                            {"personajes", &AudioManagerSO::AudioEfectosPersonajes, 7},
                            {"habilidades", &AudioManagerSO::AudioEfectosHabilidades, 4},
                            {"poderes", &AudioManagerSO::AudioEfectosPoderes, 3},
                            {"ui", &AudioManagerSO::AudiosUI, 8}};
    // Renders block by block while playing() holds, then works out peak and RMS over both
    // channels. The time limit ends the loop for a clip that does not stop, and is also what ends
    // the measurement of looping music.
    const auto measure = [&](const std::string& label, double seconds, auto&& playing) {
        double sumSquares = 0.0;
        float peak = 0.0f;
        long samples = 0;
        // Counts single samples, two per frame of stereo sound, to match block.size().
        const long limit = static_cast<long>(seconds * engine::kSampleRate) * 2;
        while (playing() && samples < limit) {
            audio_->System().Render(block);
            for (float sample : block) {
                peak = std::max(peak, std::abs(sample));
                sumSquares += static_cast<double>(sample) * sample;
            }
            samples += static_cast<long>(block.size());
        }
        // The floor of 1e-9, or -180 dB, avoids the logarithm of zero when a clip is silent.
        const double peakDb = 20.0 * std::log10(std::max(peak, 1e-9f));
        // A mean of squares is a power, hence 10 * log10 instead of 20. If nothing was rendered,
        // the result is -180 dB, so a clip that does not start fails the loudness check.
        const double rmsDb = 10.0 * std::log10(std::max(sumSquares / std::max(samples, 1L), 1e-18));
        std::printf("  %-16s peak %6.1f dBFS   RMS %6.1f dBFS\n", label.c_str(), peakDb, rmsDb);
        EXPECT_LT(peakDb, 0.0) << label;
        EXPECT_GT(rmsDb, -40.0) << label;
    };
    for (const Table& table : tables) {
        for (int index = 0; index < table.size; ++index) {
            table.play(index);
            measure(std::string(table.name) + "[" + std::to_string(index) + "]", 30.0,
                    [] { return Effects().IsPlaying(); });
        }
    }
    for (int track = 0; track < 2; ++track) {
        manager_->CambiarMusica(track);
        // Together the two waits cover 1.5 s, enough for the fade-out, the swap and the fade-in,
        // so the track is measured at full volume.
        Frames(0.75f);  // swapped; the fade-in follows
        Frames(0.75f);
        // Read after the swap, so it is the length of the new track, and the measurement covers
        // one full pass of it.
        const double loop = Music().Clip()->Seconds();
        measure("musica[" + std::to_string(track) + "]", loop, [] { return true; });
    }
    EXPECT_EQ(engine::ReportedErrorCount(), 0);
}

TEST_F(AudioManagerSOTest, TheEndOfTheEngineLeavesNoPublishedPlayerBehind) {
    // Ends the engine early; the fixture's destructor resets the pointer again, which does nothing
    // on an empty unique_ptr.
    engine_.reset();
    EXPECT_EQ(AudioManagerSO::audioSourceMusicaFondo, nullptr);
    EXPECT_EQ(AudioManagerSO::audioSourceAudioEfectos, nullptr);
    EXPECT_EQ(AudioManagerSO::audioManagerSO, nullptr);
    AudioManagerSO::AudiosUI(0);  // after the engine: nothing, and nothing freed is touched
}

// Uses no fixture, so there is no engine; ResetStatics clears whatever an earlier test may have
// published, and the calls must cope with having no player.
TEST(AudioManagerSOBeforeStartUp, PlayCallsDoNothing) {
    AudioManagerSO::ResetStatics();
    AudioManagerSO::AudiosUI(0);
    AudioManagerSO::AudioEfectos(2);
    AudioManagerSO::TweenAudioEfecto();
    EXPECT_EQ(AudioManagerSO::audioSourceAudioEfectos, nullptr);
}

// Runs the real program for half a second, so the start-up wiring is checked without the fixture's
// own setup.
TEST(AudioManagerSOScenario, TheGameStartsWithTheMenuMusic) {
    TempFolder folder;
    const ScenarioRun run = RunPlumazo(folder, {"--max-seconds", "0.5"});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    const auto music = run.Named("music");
    ASSERT_EQ(music.size(), 1u) << run.stderrText;
    EXPECT_EQ(music[0]["track"], 0);
    EXPECT_EQ(run.stderrText.find("sounds:"), std::string::npos) << "no sound file has problems: " << run.stderrText;
}

}  // namespace
