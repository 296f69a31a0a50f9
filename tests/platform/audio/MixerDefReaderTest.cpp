/*
 * Checks how a mixer definition in JSON becomes a MixerDef or an error. The first test reads the
 * shipped file through ReadMixerDefFile and pins its parameters and voice count. The table test
 * hands parsed text straight to ReadMixerDef, with "m.json" as the name to quote in messages. Both
 * functions report failure through the result's error string, which is empty after a good read.
 */
#include "platform/audio/MixerDefReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

TEST(MixerDefReader, TheShippedMixerExposesTheGamesParameters) {
    const MixerDefResult result =
        ReadMixerDefFile(std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "sounds" / "mixer" / "AudioMixer.json");
    // The definition is used only after this check; a failed read stops the test with the reader's
    // own message.
    ASSERT_TRUE(result.error.empty()) << result.error;
    const MixerDef& def = result.def;
    ASSERT_EQ(def.groups.size(), 3u);
    EXPECT_EQ(def.groups[0].name, "Master");
    // Asserted, not expected, because the loop below indexes three entries without a bound check
    // of its own.
    ASSERT_EQ(def.parameters.size(), 3u);
    const std::tuple<const char*, const char*, MixerParameterKind, float> expected[] = {
        {"Musica", "Music", MixerParameterKind::VolumeDecibels, 0.0f},
        {"SonidosEfectos", "Effects", MixerParameterKind::VolumeDecibels, 0.0f},
        {"PitchEfectos", "Effects", MixerParameterKind::Pitch, 1.0f},
    };
    // Compared by index, so the order of the parameters in the file counts too: swapping two of
    // them fails here.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& [name, group, target, value] = expected[i];
        EXPECT_EQ(def.parameters[i].name, name);
        EXPECT_EQ(def.parameters[i].group, group);
        EXPECT_EQ(def.parameters[i].drives, target);
        EXPECT_EQ(def.parameters[i].defaultValue, value);
    }
    EXPECT_EQ(def.parameters[0].minValue, -80.0f) << "the sliders' minimum must reach silence";
    EXPECT_EQ(def.voiceCount, 64);
}

struct BadMixer {
    const char* text;
    const char* error;
};

TEST(MixerDefReader, AnUnusableDefinitionNamesTheFileAndWhatIsWrong) {
    // The entry without a name also gives the root a parent, and the missing name is what gets
    // reported. Entries that leave out "drives" are held to -80 to 20, those with "pitch" to 0.01
    // to 10, so -90 and 0 each fall outside their own range.
    const BadMixer cases[] = {
        {R"({"groups": []})", "m.json: groups: a mixer needs at least one group"},
        {R"({"groups": [{"name": "A", "parent": "B"}]})", "m.json: groups[0] \"A\": the first group is the root"},
        {R"({"groups": [{"name": "A"}, {"name": "B", "parent": "C"}]})",
         "m.json: groups[1] \"B\": parent \"C\" must be a group listed before it"},
        {R"({"groups": [{"name": "A"}, {"name": "A", "parent": "A"}]})",
         "m.json: groups[1] \"A\": the name is used twice"},
        {R"({"groups": [{"parent": "A"}]})", "m.json: groups[0].name: missing"},
        {R"({"groups": [{"name": "A"}], "parameters": [{"name": "V", "group": "X"}]})",
         "m.json: parameters[0] \"V\": no group named \"X\""},
        {R"({"groups": [{"name": "A"}], "parameters": [{"name": "V", "group": "A", "drives": "pan"}]})",
         "m.json: parameters[0].drives: unknown value \"pan\""},
        {R"({"groups": [{"name": "A"}], "parameters": [{"name": "V", "group": "A"}, {"name": "W", "group": "A"}]})",
         "m.json: parameters[1] \"W\": \"V\" already drives the same property of that group"},
        {R"({"groups": [{"name": "A"}], "parameters": [{"name": "V", "group": "A", "default": -90}]})",
         "m.json: parameters[0].default: expected a number from -80 to 20, got -90"},
        {R"({"groups": [{"name": "A"}], "parameters": [{"name": "P", "group": "A", "drives": "pitch", "default": 0}]})",
         "m.json: parameters[0].default: expected a number from 0.01 to 10, got 0"},
        {R"({"groups": [{"name": "A"}], "voices": 0})",
         "m.json: voices: expected a whole number from 1 to 1024, got 0"},
        {R"({"groups": [{"name": "A"}], "volume": 1})", "m.json: volume: unknown field"},
    };
    for (const BadMixer& c : cases) {
        const MixerDefResult result = ReadMixerDef(nlohmann::json::parse(c.text), "m.json");
        // rfind with position 0 can match only at the start, so 0 means the message begins with
        // the expected text; whatever follows it is free to change.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << "got: " << result.error << "\nfor: " << c.text;
    }
}

TEST(MixerDefReader, AMissingFileIsAnError) {
    const MixerDefResult result = ReadMixerDefFile("no-such-mixer.json");
    // The whole message is compared here, with the path quoted just as it was passed in.
    EXPECT_EQ(result.error, "no-such-mixer.json: cannot be read");
}

}  // namespace
}  // namespace engine
