/*
 * Checks the reader that turns JSON text into a patch or a track. A result carries an error text
 * and a variant: on failure the variant stays empty and the error names the file and the path to
 * the field, on success the error is empty and the variant holds the definition. The tests cover
 * faulty content, the defaults of a patch, and the step patterns that become lists of notes with a
 * start, a length and a frequency.
 */
#include "platform/audio/SoundFileReader.h"

#include <gtest/gtest.h>

#include "platform/audio/NoteName.h"

namespace engine {
namespace {

struct BadFile {
    const char* text;
    const char* error;  // the start of the message
};

TEST(SoundFileReader, BadContentNamesTheFileAndTheField) {
    // Some rows hold two faults and so fix the order of the checks: the overlong track and the
    // unknown wave \"buzz\" are reported although the channel list is also empty. The overlong
    // track has steps of 60 / 20 = 3 s, and 200 of them make 600 s. Layers and channels are
    // counted from 0 in a message but steps from 1, so X9 in \"A4 X9\" is step 2. A hold needs a
    // note before it, which is why \"-\" after a rest is refused.
    const BadFile cases[] = {
        {R"([1, 2])", "bad.json: top level: expected an object"},
        {R"({"length": 1})", "bad.json: type: missing"},
        {R"({"type": "sample"})", "bad.json: type: unknown value \"sample\" (expected patch or track)"},
        {R"({"type": "patch", "layers": [{"wave": "sine"}]})", "bad.json: length: missing"},
        {R"({"type": "patch", "length": -1, "layers": []})",
         "bad.json: length: expected a number from 0.001 to 30, got -1"},
        {R"({"type": "patch", "length": "long", "layers": []})", "bad.json: length: expected a number"},
        {R"({"type": "patch", "length": 1, "layers": []})", "bad.json: layers: expected a list of 1 to 16 layers"},
        {R"({"type": "patch", "length": 1, "layers": [{"frequency": 440}]})", "bad.json: layers[0].wave: missing"},
        {R"({"type": "patch", "length": 1, "layers": [{"wave": "sinus"}]})",
         "bad.json: layers[0].wave: unknown value \"sinus\" (expected one of: sine, square, saw, triangle, noise)"},
        {R"({"type": "patch", "length": 1, "layers": [{"wave": "sine", "frequency": 0}]})",
         "bad.json: layers[0].frequency: expected a number from 1 to 20000, got 0"},
        {R"({"type": "patch", "length": 1, "layers": [{"wave": "saw"}, {"wave": "sine", "envelope": {"atack": 0.1}}]})",
         "bad.json: layers[1].envelope.atack: unknown field"},
        {R"({"type": "patch", "length": 1, "layers": [{"wave": "sine", "envelope": {"sustain": 2}}]})",
         "bad.json: layers[0].envelope.sustain: expected a number from 0 to 1, got 2"},
        {R"({"type": "patch", "length": 1, "layers": [{"wave": "sine", "sweep": {"to": 100}}]})",
         "bad.json: layers[0].sweep.time: missing"},
        {R"({"type": "patch", "length": 1, "layers": [{"wave": "sine", "filter": {"cutoff": 100}}]})",
         "bad.json: layers[0].filter.type: missing"},
        {R"({"type": "patch", "length": 1, "layers": [{"wave": "sine", "duty": 0.5}]})",
         "bad.json: layers[0].duty: unknown field"},
        {R"({"type": "patch", "length": 1, "note": "H4", "layers": [{"wave": "sine"}]})",
         "bad.json: note: \"H4\" is not a note"},
        {R"({"type": "patch", "length": 1, "layers": [{"wave": "sine"}], "filter": {"type": "lowpass", "cutoff": 5}})",
         "bad.json: filter.cutoff: expected a number from 10 to 20000, got 5"},
        {R"({"type": "track"})", "bad.json: channels: missing"},
        {R"({"type": "track", "channels": []})", "bad.json: channels: expected a list of at least one channel"},
        {R"({"type": "track", "channels": [{"notes": "A4"}]})", "bad.json: channels[0].instrument: missing"},
        {R"({"type": "track", "channels": [{"instrument": "x", "notes": "A4 X9"}]})",
         "bad.json: channels[0].notes: step 2: \"X9\" is not a note"},
        {R"({"type": "track", "channels": [{"instrument": "x", "notes": ". - A4"}]})",
         "bad.json: channels[0].notes: step 2: \"-\" holds nothing"},
        {R"({"type": "track", "steps": 2, "channels": [{"instrument": "x", "notes": "A4 . ."}]})",
         "bad.json: channels[0].notes: expected 1 to 2 steps, got 3"},
        {R"({"type": "track", "channels": [{"instrument": "x", "notes": 4}]})",
         "bad.json: channels[0].notes: expected a text or a list of texts"},
        {R"({"type": "track", "tempo": 20, "stepsPerBeat": 1, "steps": 200, "channels": []})",
         "bad.json: steps: the track would last over 300 s"},
        {R"({"type": "track", "instruments": {"lead": {"layers": [{"wave": "buzz"}]}}, "channels": []})",
         "bad.json: instruments.lead.layers[0].wave: unknown value \"buzz\""},
        {R"({"type": "patch", "length": 1, "layers": [{"wave": "sine"}], "volume": 1})",
         "bad.json: volume: unknown field"},
        {R"({"type": "patch", "length": )", "bad.json: not valid JSON: parse error at line 1, column 29"},
        {"", "bad.json: not valid JSON"},
        {R"({"type": "patch", "length": 1e999999})", "bad.json: not valid JSON: number overflow"},
    };
    for (const BadFile& c : cases) {
        const SoundFileResult result = ReadSoundFile(c.text, "bad.json");
        // Only the beginning is compared, so a row may leave out the rest of a message, such as
        // the list of allowed values or the wording of the JSON parser.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << "got: " << result.error << "\nfor: " << c.text;
        // A failed read must not hand out a partly filled definition: the variant has to be in its
        // empty state.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(result.def)) << c.text;
    }
}

TEST(SoundFileReader, APatchTakesTheDefaultsOfWhatItLeavesOut) {
    const SoundFileResult result = ReadSoundFile(
        R"({"type": "patch", "length": 0.2, "layers": [{"wave": "noise"}, {"wave": "square"}]})", "p.json");
    // This must come before std::get, which throws when the variant holds something else.
    ASSERT_TRUE(result.error.empty()) << result.error;
    const PatchDef& patch = std::get<PatchDef>(result.def);
    EXPECT_FLOAT_EQ(patch.length, 0.2f);
    EXPECT_FLOAT_EQ(patch.gain, 1.0f);
    EXPECT_FLOAT_EQ(patch.noteHertz, 440.0f);
    ASSERT_EQ(patch.layers.size(), 2u);
    // The default frequency depends on the wave: 0 for noise, 440 Hz for the square in the next
    // check.
    EXPECT_EQ(patch.layers[0].frequency, 0.0f) << "noise without a rate is white";
    EXPECT_EQ(patch.layers[1].frequency, 440.0f);
    EXPECT_EQ(patch.layers[1].duty, 0.5f);
    EXPECT_EQ(patch.layers[1].envelope.sustain, 1.0f);
    EXPECT_EQ(patch.layers[1].filter.mode, FilterMode::None);
    EXPECT_EQ(patch.filter.mode, FilterMode::None);
}

// One pattern text, the length of the track in steps, and the notes it should turn into. An empty
// list stands for a pattern of rests or one that is refused; the loop tells them apart by the
// length of the text.
struct PatternCase {
    const char* notes;
    int steps;
    std::vector<std::pair<int, int>> expected;  // first step, steps held
};

TEST(SoundFileReader, PatternsRepeatToFillTheTrackAndHoldsExtendNotes) {
    // In the first row A4 starts at step 0 and its hold makes it 2 steps long, step 2 rests and C5
    // takes step 3. The second pattern has 4 steps, so in a track of 8 it is played twice and its
    // notes at 0 and 2 return at 4 and 6. In the third the pattern restarts at step 3, where only
    // one step is left, so the note loses its holds.
    const PatternCase cases[] = {
        {"A4 - . C5", 4, {{0, 2}, {3, 1}}},
        {"A4 . | C5 -", 8, {{0, 1}, {2, 2}, {4, 1}, {6, 2}}},  // "|" is only for the eye
        {"A4 - -", 4, {{0, 3}, {3, 1}}},                       // the last repetition is cut short
        {"A4 - - - - -", 4, {}},                               // longer than the track: refused below
        {". .", 4, {}},
    };
    for (const PatternCase& c : cases) {
        // The text defines no instrument named \"x\", yet these patterns must be read without
        // error, so reading a track does not depend on the name being defined in the same file.
        const std::string text = std::string(R"({"type": "track", "steps": )") + std::to_string(c.steps) +
                                 R"(, "channels": [{"instrument": "x", "notes": ")" + c.notes + R"("}]})";
        const SoundFileResult result = ReadSoundFile(text, "t.json");
        // The text length stands in for the number of steps: n single-character steps with spaces
        // between take 2n − 1 characters. For 4 steps the limit is 9, which \"A4 - . C5\" just
        // meets, while the six-step row has 12 and must be refused. A new row that should be read
        // has to stay within the limit, note names and bars included.
        if (std::string(c.notes).size() > 2u * c.steps + 1) {
            EXPECT_FALSE(result.error.empty()) << c.notes;
            continue;
        }
        ASSERT_TRUE(result.error.empty()) << result.error;
        const std::vector<NoteDef>& notes = std::get<TrackDef>(result.def).channels[0].notes;
        // The sizes must agree before the loop, which indexes the expected list by the position of
        // each note.
        ASSERT_EQ(notes.size(), c.expected.size()) << c.notes;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_EQ(notes[i].step, c.expected[i].first) << c.notes << " note " << i;
            EXPECT_EQ(notes[i].steps, c.expected[i].second) << c.notes << " note " << i;
        }
    }
}

TEST(SoundFileReader, BarsMayBeWrittenAsAListOfTexts) {
    // The two texts run on as one pattern of 4 steps, so C5 is the second note of the channel.
    // Were each text a pattern of its own, the note count below would not be a plain 2.
    const SoundFileResult result = ReadSoundFile(
        R"({"type": "track", "steps": 4, "instruments": {"x": {"layers": [{"wave": "sine"}]}},
          "channels": [{"instrument": "x", "notes": ["A4 .", "C5 -"]}]})",
        "t.json");
    ASSERT_TRUE(result.error.empty()) << result.error;
    const TrackDef& track = std::get<TrackDef>(result.def);
    ASSERT_EQ(track.instruments.size(), 1u);
    EXPECT_EQ(track.instruments[0].first, "x");
    ASSERT_EQ(track.channels[0].notes.size(), 2u);
    // The frequency comes from the same table of names as NoteHertz, so the two must agree on C5.
    EXPECT_FLOAT_EQ(track.channels[0].notes[1].hertz, *NoteHertz("C5"));
}

}  // namespace
}  // namespace engine
