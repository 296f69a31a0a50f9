/*
 * Runs the audio service inside a headless engine against sound files that each test writes
 * itself. A test first puts mixer and clip files into a temporary folder, then Start builds the
 * engine and adds a service pointed at that folder. Problems, clips and groups are checked
 * straight after Start, so the files must exist before it. Asset references go through Read, which
 * uses the resolvers that Start registered. Playback tests then advance time with engine frames in
 * Headless output, or by pulling blocks from the mixer in Manual output.
 */
#include "platform/audio/AudioService.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetReader.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "support/Scenario.h"

namespace engine {
namespace {

constexpr const char* kMixer = R"({
  "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, {"name": "Effects", "parent": "Master"}],
  "parameters": [{"name": "Musica", "group": "Music", "drives": "volume", "default": 0}]
})";
constexpr const char* kBeep = R"({"type": "patch", "length": 0.1, "layers": [{"wave": "sine", "frequency": 440}]})";

// What content holds: a clip, a group and the mixer, by name.
struct SoundRefs {
    // These pointers borrow from the service, as the first test shows by comparing them with what
    // FindClip and Mixer answer, so they must not outlive engine_.
    const AudioClip* clip = nullptr;
    const AudioMixerGroup* group = nullptr;
    AudioMixer* mixer = nullptr;
    // The order of these calls is the order in which the errors are expected: clip, group, mixer.
    void Load(AssetReader& reader) {
        reader.Field("clip", clip);
        reader.Field("group", group);
        reader.Field("mixer", mixer);
    }
};

class AudioServiceTest : public ::testing::Test {
protected:
    // The error count is shared by the whole process, and the tests expect exact totals such as 1
    // or 2, so each test has to begin from zero.
    AudioServiceTest() { ResetReportedErrors(); }
    ~AudioServiceTest() override { ResetReportedErrors(); }

    void Write(const std::string& name, const std::string& content) {
        // A name may hold a subfolder: for "mixer/AudioMixer.json" this creates "mixer", while for
        // "beep.json" the parent is the folder itself.
        std::filesystem::create_directories((folder_.Path() / name).parent_path());
        // The temporary stream closes at the end of this statement, so the content is in the file
        // before Start looks for it.
        std::ofstream(folder_.Path() / name, std::ios::binary) << content;
    }
    // Call this after the files are written and before Read, which dereferences engine_. The
    // reference it returns is good only while that engine lives, and a second call would replace
    // the engine.
    AudioService& Start(AudioOutput output = AudioOutput::Manual) {
        EngineDef def;
        def.headless = true;
        engine_ = std::make_unique<Engine>(def);
        AudioServiceDef audioDef;
        audioDef.output = output;
        audioDef.soundsFolder = folder_.Path();
        AudioService& audio = engine_->AddService<AudioService>(audioDef);
        audio.RegisterResolvers(engine_->GetAssets());
        return audio;
    }
    std::vector<AssetError> Read(const nlohmann::json& json, SoundRefs& refs) {
        std::vector<AssetError> errors;
        AssetReader reader(json, "refs.json", "", engine_->GetAssets(), errors);
        refs.Load(reader);
        return errors;
    }

    // Declared before engine_, so the engine and its service are destroyed first.
    TempFolder folder_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(AudioServiceTest, ContentNamesClipsGroupsAndTheMixer) {
    Write("mixer/AudioMixer.json", kMixer);
    Write("beep.json", kBeep);
    AudioService& audio = Start();
    EXPECT_TRUE(audio.Problems().empty());

    SoundRefs refs;
    // A clip or mixer goes by its file name without the extension.
    EXPECT_TRUE(Read({{"clip", "beep"}, {"group", "Effects"}, {"mixer", "AudioMixer"}}, refs).empty());
    EXPECT_EQ(refs.clip, audio.FindClip("beep"));
    ASSERT_NE(refs.group, nullptr);
    EXPECT_EQ(refs.group->index, audio.Mixer().FindGroup("Effects"));
    EXPECT_EQ(refs.mixer, &audio.Mixer());

    // One bad name does not end the reading: all three fields fail and each adds its own error.
    const std::vector<AssetError> errors = Read({{"clip", "boop"}, {"group", "Voices"}, {"mixer", "Other"}}, refs);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].field, "clip");
    EXPECT_NE(errors[0].message.find("boop"), std::string::npos) << errors[0].message;
    EXPECT_EQ(errors[1].field, "group");
    EXPECT_EQ(errors[2].field, "mixer");
}

TEST_F(AudioServiceTest, ABrokenMixerFileIsReportedAndTheGameGoesOnWithOneGroup) {
    // The parent "Nowhere" is not among the groups. The file is refused as a whole, so even the
    // well-formed entries are not used and a single group remains.
    Write("mixer/AudioMixer.json", R"({"groups": [{"name": "Master"}, {"name": "Music", "parent": "Nowhere"}]})");
    Write("beep.json", kBeep);
    AudioService& audio = Start();
    ASSERT_EQ(audio.Problems().size(), 1u);
    EXPECT_NE(audio.Problems()[0].find("AudioMixer.json"), std::string::npos) << audio.Problems()[0];
    EXPECT_EQ(ReportedErrorCount(), 1);
    EXPECT_EQ(audio.Mixer().GroupCount(), 1);
    EXPECT_EQ(audio.FindGroup("Music"), nullptr);
    EXPECT_NE(audio.FindClip("beep"), nullptr) << "the sounds load all the same";
}

TEST_F(AudioServiceTest, ABadSoundFileIsReportedByNameAndTheOthersLoad) {
    Write("mixer/AudioMixer.json", kMixer);
    Write("beep.json", kBeep);
    Write("bad.json", R"({"type": "patch", "length": 0.1, "layers": [{"wave": "sinus"}]})");
    Write("noise.wav", "RIFF, but not really");
    AudioService& audio = Start();
    ASSERT_EQ(audio.Problems().size(), 2u);
    // rfind with position 0 can match only at the start, so a result of 0 means the message begins
    // with this text.
    EXPECT_EQ(audio.Problems()[0].rfind("bad.json: layers[0].wave", 0), 0u) << audio.Problems()[0];
    EXPECT_EQ(audio.Problems()[1].rfind("noise.wav", 0), 0u) << audio.Problems()[1];
    EXPECT_EQ(ReportedErrorCount(), 2);
    EXPECT_NE(audio.FindClip("beep"), nullptr);
}

TEST_F(AudioServiceTest, HeadlessSoundsStartAndEndInFrameTime) {
    Write("mixer/AudioMixer.json", kMixer);
    Write("beep.json", kBeep);  // 0.1 s
    AudioService& audio = Start(AudioOutput::Headless);
    GameObject* object = engine_->CreateObject("Speaker");
    auto* source = object->AddComponent<AudioSourceComponent>(audio);
    source->PlayOneShot(*audio.FindClip("beep"));
    // Five frames are 5/60 s, or 83 ms, short of the clip's 100 ms; the two frames further down
    // bring it to 117 ms.
    for (int frame = 0; frame < 5; ++frame) engine_->Frame(1.0f / 60.0f);
    EXPECT_TRUE(source->IsPlaying());
    for (int frame = 0; frame < 2; ++frame) engine_->Frame(1.0f / 60.0f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioServiceTest, ASourceOnAnObjectStopsWhenTheObjectIsDeactivatedAndKeepsToItsMixersGroups) {
    Write("mixer/AudioMixer.json", kMixer);
    Write("beep.json", kBeep);
    AudioService& audio = Start();
    GameObject* object = engine_->CreateObject("Speaker");
    auto* source = object->AddComponent<AudioSourceComponent>(audio);
    source->SetOutputGroup(audio.FindGroup("Music"));
    EXPECT_EQ(source->OutputGroup(), audio.FindGroup("Music"));
    // It shares its name with a real group, yet it is a separate object that the service's mixer
    // does not own, so a match by name alone would wrongly accept it.
    const AudioMixerGroup stranger{"Music", 1, nullptr};
    source->SetOutputGroup(&stranger);
    EXPECT_EQ(source->OutputGroup(), nullptr) << "a group of another mixer means the root";

    source->SetClip(audio.FindClip("beep"));
    // A looping clip cannot run out, so the stop checked at the end can come only from the
    // deactivation.
    source->SetLoop(true);
    source->Play();
    std::vector<float> block(2 * 256);
    audio.System().Render(block);
    ASSERT_TRUE(source->IsPlaying());
    object->SetActive(false);
    // In Manual output the mix advances only through Render, so these four blocks, 1024 frames,
    // give the stop time to take effect.
    for (int i = 0; i < 4; ++i) audio.System().Render(block);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace engine
