/*
 * Checks ClipLibrary from two sides. The first tests load the shipped sounds folder and judge the
 * resulting clips by level, length and loop seam, then load it again as Silent and as Background
 * and compare those clips with the rendered ones by name. The fixture tests write small JSON files
 * into a temporary folder, load it, and check both what was kept and the wording of the report.
 * The last test adds clips directly, without a folder. LoadFolder reports problems in a
 * ClipLoadReport, so each folder test reads errors and warnings beside the clips themselves.
 */
#include "platform/audio/ClipLibrary.h"

#include <cmath>
#include <fstream>
#include <random>

#include <algorithm>

#include <gtest/gtest.h>

#include "AudioTestSignals.h"
#include "platform/audio/AudioFormat.h"

namespace engine {
namespace {

const std::filesystem::path kShippedSounds = std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "sounds";

// Builds the text for failure messages, one entry per line; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The left channel (or the only one) of a clip.
std::vector<float> FirstChannel(const AudioClip& clip) {
    std::vector<float> samples;
    for (int i = 0; i < clip.Frames(); ++i) samples.push_back(clip.At(i, 0));
    return samples;
}

TEST(ShippedSounds, LoadWithoutErrorsOrWarnings) {
    ClipLibrary library;
    const ClipLoadReport report = library.LoadFolder(kShippedSounds);
    EXPECT_TRUE(report.errors.empty()) << Joined(report.errors);
    EXPECT_TRUE(report.warnings.empty()) << Joined(report.warnings);
    EXPECT_EQ(report.loaded, static_cast<int>(library.Size()));
    // The lower bound matters because an empty folder would satisfy the checks above: no errors,
    // no warnings, and 0 loaded equal to a size of 0.
    EXPECT_GE(library.Size(), 3u);
}

TEST(ShippedSounds, EveryClipSoundsWithoutClipping) {
    ClipLibrary library;
    const ClipLoadReport report = library.LoadFolder(kShippedSounds);
    // front() is safe on a passing run: gtest evaluates the streamed message only when the
    // expectation fails, and then the list has an entry.
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_TRUE(report.warnings.empty()) << report.warnings.front();
    for (const auto& entry : std::filesystem::directory_iterator(kShippedSounds)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        // A clip is found by its file name without the extension, so x.json must have produced a
        // clip named x.
        const AudioClip* clip = library.Find(name);
        ASSERT_NE(clip, nullptr) << name;
        // Channels are measured one by one, so a silent or overloaded side can't hide behind the
        // other.
        for (int channel = 0; channel < clip->Channels(); ++channel) {
            std::vector<float> samples;
            for (int i = 0; i < clip->Frames(); ++i) samples.push_back(clip->At(i, channel));
            EXPECT_LT(test::Peak(samples), 1.0f) << name << ": peak must stay below 0 dBFS";
            // -40 dB corresponds to an RMS of 0.01. A channel of zeros gives log10(0), minus
            // infinity, and fails too.
            EXPECT_GT(20.0 * std::log10(test::Rms(samples)), -40.0) << name << ": RMS must be above -40 dBFS";
        }
    }
}

TEST(ShippedSounds, TheMenuMusicIsAStereoLoopOfWholeSteps) {
    ClipLibrary library;
    (void)library.LoadFolder(kShippedSounds);
    const AudioClip* tune = library.Find("music_menu");
    ASSERT_NE(tune, nullptr);
    EXPECT_EQ(tune->Channels(), 2);
    // 60 / 100 / 2 gives 0.3 s a step, so 64 steps last 19.2 s; the tolerance below is the length
    // of one frame.
    const double stepSeconds = 60.0 / 100.0 / 2.0;
    EXPECT_NEAR(tune->Seconds(), 64 * stepSeconds, 1.0 / kSampleRate);
    // Where the loop joins, the wave moves no more than it does anywhere inside.
    const std::vector<float> left = FirstChannel(*tune);
    // On looping, playback goes from the last frame straight to the first. LargestStep sees only
    // neighbours inside the clip, so this jump has to be measured apart.
    const float seam = std::abs(left.front() - left.back());
    EXPECT_LE(seam, test::LargestStep(left));
}

// A headless run hears nothing but still lets sounds end when they would: every silent clip
// must be as long as the sound it stands for, in the same channels, and the same files fail.
TEST(ShippedSounds, SilentClipsLastExactlyAsLongAsTheRenderedOnes) {
    ClipLibrary rendered, silent;
    const ClipLoadReport heard = rendered.LoadFolder(kShippedSounds);
    const ClipLoadReport unheard = silent.LoadFolder(kShippedSounds, ClipSamples::Silent);
    EXPECT_EQ(unheard.loaded, heard.loaded);
    EXPECT_EQ(unheard.errors, heard.errors);
    // Equal sizes, together with finding each rendered name below, mean that the silent library
    // holds no extra clips.
    ASSERT_EQ(silent.Size(), rendered.Size());
    rendered.ForEach([&](const AudioClip& clip) {
        const AudioClip* quiet = silent.Find(clip.Name());
        // A failed ASSERT inside the lambda returns from that call only; ForEach decides when the
        // walk ends, and the null clip is not dereferenced.
        ASSERT_NE(quiet, nullptr) << clip.Name();
        EXPECT_EQ(quiet->Channels(), clip.Channels()) << clip.Name();
        EXPECT_EQ(quiet->Frames(), clip.Frames()) << clip.Name();
        EXPECT_EQ(test::Peak(FirstChannel(*quiet)), 0.0f) << clip.Name();
    });
}

// A window's sounds are synthesised on a worker thread: each clip is silent at its full length
// until its samples arrive, then holds exactly what rendering it at load would have.
TEST(ShippedSounds, BackgroundClipsArriveAsTheRenderedOnes) {
    ClipLibrary rendered, background;
    const ClipLoadReport now = rendered.LoadFolder(kShippedSounds);
    const ClipLoadReport later = background.LoadFolder(kShippedSounds, ClipSamples::Background);
    EXPECT_EQ(later.loaded, now.loaded);
    EXPECT_EQ(later.errors, now.errors);
    background.ForEach([&](const AudioClip& clip) {
        EXPECT_EQ(clip.Frames(), rendered.Find(clip.Name())->Frames()) << clip.Name();  // known before its samples
    });
    // The sample comparison is valid only after this wait; before it a clip may still be silent.
    // Lengths were compared earlier on purpose, since they must be right from the start.
    background.WaitForBackground();
    rendered.ForEach([&](const AudioClip& clip) {
        const AudioClip* filled = background.Find(clip.Name());
        ASSERT_NE(filled, nullptr) << clip.Name();
        EXPECT_FALSE(filled->IsSilent()) << clip.Name();
        EXPECT_TRUE(std::ranges::equal(filled->Samples(), clip.Samples())) << clip.Name();
    });
}

// A library dropped while its worker still renders waits for it and frees everything.
TEST(ShippedSounds, ALibraryGoesWhileItsBackgroundIsBusy) {
    // The test has no expectations: the library's destructor runs at the closing brace, right
    // after the load, and a hang or crash there is the failure.
    ClipLibrary background;
    (void)background.LoadFolder(kShippedSounds, ClipSamples::Background);
}

// Gives each test its own empty folder and library. The random suffix keeps runs at the same time
// from sharing files, and TearDown removes the folder even after a failed ASSERT.
class ClipLibraryFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("plumazo-sounds-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& content) {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test calls LoadFolder.
        std::ofstream(folder / name, std::ios::binary) << content;
    }

    std::filesystem::path folder;
    ClipLibrary library;
};

constexpr const char* kGoodPatch =
    R"({"type": "patch", "length": 0.1, "layers": [{"wave": "sine", "frequency": 440}]})";

TEST_F(ClipLibraryFolder, ABadFileIsNamedWithItsFieldAndTheOthersStillLoad) {
    Write("good.json", kGoodPatch);
    Write("bad.json", R"({"type": "patch", "length": 0.1, "layers": [{"wave": "sinus"}]})");
    Write("broken.json", R"({"type": "patch", "length": )");
    Write("notes.txt", "not a sound");
    const ClipLoadReport report = library.LoadFolder(folder);
    EXPECT_EQ(report.loaded, 1);
    ASSERT_NE(library.Find("good"), nullptr);
    EXPECT_EQ(library.Find("bad"), nullptr);
    // Four files give one clip and two errors: the text file is skipped without a report. ASSERT
    // guards the indexing below.
    ASSERT_EQ(report.errors.size(), 2u) << Joined(report.errors);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with" and
    // leaves the rest of the message free.
    EXPECT_EQ(report.errors[0].rfind("bad.json: layers[0].wave: unknown value \"sinus\"", 0), 0u) << report.errors[0];
    EXPECT_EQ(report.errors[1].rfind("broken.json: not valid JSON", 0), 0u) << report.errors[1];
    EXPECT_NE(report.errors[1].find("line 1"), std::string::npos) << report.errors[1];
}

TEST_F(ClipLibraryFolder, ATrackPlaysPatchFilesOfTheFolderAndNamesAMissingInstrument) {
    Write("beep.json", kGoodPatch);
    Write("song.json", R"({"type": "track", "steps": 4, "channels": [{"instrument": "beep", "notes": "A4 . A5 ."}]})");
    Write("lost.json", R"({"type": "track", "steps": 4, "channels": [
      {"instrument": "beep", "notes": "A4"}, {"instrument": "bop", "notes": "A4"}]})");
    for (ClipSamples samples : {ClipSamples::Rendered, ClipSamples::Silent}) {
        // A fresh library for each mode, because names loaded in the first pass would already be
        // taken in the second.
        ClipLibrary clips;
        const ClipLoadReport report = clips.LoadFolder(folder, samples);
        EXPECT_NE(clips.Find("song"), nullptr);
        EXPECT_EQ(clips.Find("lost"), nullptr);
        ASSERT_EQ(report.errors.size(), 1u) << Joined(report.errors);
        // Indices in messages count from zero: channels[1] is the second channel, the one asking
        // for "bop".
        EXPECT_EQ(report.errors[0], "lost.json: channels[1].instrument: no instrument or patch named \"bop\"");
    }
}

TEST_F(ClipLibraryFolder, ALoudPatchLoadsWithAWarning) {
    Write("loud.json", R"({"type": "patch", "length": 0.1, "gain": 3,
      "layers": [{"wave": "square", "frequency": 440, "envelope": {"attack": 0}}]})");
    const ClipLoadReport report = library.LoadFolder(folder);
    // Excess level is a warning, not an error, so the clip still counts as loaded.
    EXPECT_EQ(report.loaded, 1);
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_EQ(report.warnings[0].rfind("loud.json: peaks at", 0), 0u) << report.warnings[0];
}

TEST_F(ClipLibraryFolder, TwoFilesOfOneNameKeepTheFirst) {
    Write("same.json", kGoodPatch);
    Write("same.wav", "RIFF");
    const ClipLoadReport report = library.LoadFolder(folder);
    EXPECT_EQ(report.loaded, 1);
    EXPECT_EQ(report.errors.size(), 1u) << Joined(report.errors);
}

TEST_F(ClipLibraryFolder, AMissingFolderIsAnErrorNotACrash) {
    const ClipLoadReport report = library.LoadFolder(folder / "nowhere");
    EXPECT_EQ(report.loaded, 0);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].rfind("nowhere: cannot list the folder", 0), 0u) << report.errors[0];
}

TEST(ClipLibrary, AddRefusesATakenNameAndFindAnswersNullForUnknownNames) {
    ClipLibrary library;
    const AudioClip* first = library.Add(test::ConstantClip(0.1f, 10));
    ASSERT_NE(first, nullptr);
    // ConstantClip names its clips "constant" whatever their value, so this second clip collides
    // with the first.
    EXPECT_EQ(library.Add(test::ConstantClip(0.2f, 10)), nullptr);
    EXPECT_EQ(library.Find("constant"), first);
    EXPECT_EQ(library.Find("nothing"), nullptr);
}

}  // namespace
}  // namespace engine
