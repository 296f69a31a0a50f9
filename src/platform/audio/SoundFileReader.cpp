/*
 * Turns the JSON of a sound file into either a PatchDef or a TrackDef, chosen by its "type" field.
 * Control goes down the document, with a JsonFields for each object, and the code that opens an
 * object also calls RejectUnknown once its reader returns. A track's note text is split into
 * words, parsed into notes and repeated to fill the track. A FieldError thrown at any depth ends
 * the reading and becomes the result's error in ReadSoundDocument.
 */
#include "platform/audio/SoundFileReader.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/audio/JsonFields.h"
#include "platform/audio/NoteName.h"

namespace engine {
namespace {

constexpr float kLongest = 30.0f;  // seconds: any patch length, delay or envelope stage
constexpr float kHighestHertz = 20000.0f;
// The message in ReadPatch spells this number out, so change both together.
constexpr std::size_t kMostLayers = 16;
// ReadTrack's message also states this limit as text.
constexpr double kLongestTrack = 300.0;  // seconds

// A sub-object's fields, when the key is there.
template <class Read>
void ReadChild(JsonFields& fields, std::string_view key, Read read) {
    // When the key is absent, read does not run and the caller's struct keeps its defaults.
    if (const nlohmann::json* child = fields.Optional(key)) {
        JsonFields childFields(*child, fields.PathOf(key));
        read(childFields);
        // Done here for the sub-object, so the readers passed in, such as ReadSweep, leave it out.
        childFields.RejectUnknown();
    }
}

// Both numbers are required once a sweep is written. "to" is at least 1, so the 0 that stands for
// no sweep can only come from leaving the whole object out.
SweepDef ReadSweep(JsonFields& fields) {
    SweepDef sweep;
    sweep.to = fields.Number("to", 1.0f, kHighestHertz);
    sweep.time = fields.Number("time", 0.001f, kLongest);
    sweep.curve = fields.Choice<SweepCurve>("curve", SweepCurve::Exponential,
                                            {{"exponential", SweepCurve::Exponential}, {"linear", SweepCurve::Linear}});
    return sweep;
}

EnvelopeDef ReadEnvelope(JsonFields& fields) {
    EnvelopeDef envelope;
    envelope.attack = fields.Number("attack", envelope.attack, 0.0f, kLongest);
    envelope.decay = fields.Number("decay", envelope.decay, 0.0f, kLongest);
    envelope.sustain = fields.Number("sustain", envelope.sustain, 0.0f, 1.0f);
    envelope.release = fields.Number("release", envelope.release, 0.0f, kLongest);
    return envelope;
}

FilterDef ReadFilter(JsonFields& fields) {
    FilterDef filter;
    filter.mode = fields.Choice<FilterMode>(
        "type", FilterMode::None,
        {{"lowpass", FilterMode::LowPass}, {"highpass", FilterMode::HighPass}, {"bandpass", FilterMode::BandPass}});
    // None is not among the words above, so it can only mean that the key is absent. A filter
    // object without a type is therefore an error, not a filter that does nothing.
    if (filter.mode == FilterMode::None) fields.Fail("type", "missing (lowpass, highpass or bandpass)");
    filter.shape = fields.Choice<FilterShape>("shape", FilterShape::Biquad,
                                              {{"biquad", FilterShape::Biquad}, {"one-pole", FilterShape::OnePole}});
    filter.cutoff = fields.Number("cutoff", 10.0f, kHighestHertz);
    filter.q = fields.Number("q", filter.q, 0.1f, 30.0f);
    ReadChild(fields, "sweep", [&](JsonFields& sweep) { filter.sweep = ReadSweep(sweep); });
    return filter;
}

LayerDef ReadLayer(JsonFields& fields) {
    LayerDef layer;
    layer.wave = fields.Choice<Wave>("wave", Wave::Sine,
                                     {{"sine", Wave::Sine},
                                      {"square", Wave::Square},
                                      {"saw", Wave::Saw},
                                      {"triangle", Wave::Triangle},
                                      {"noise", Wave::Noise}});
    // Sine is a valid word as well as the fallback, so the value cannot show that the key was
    // absent; Has can.
    if (!fields.Has("wave")) fields.Fail("wave", "missing (sine, square, saw, triangle or noise)");
    // Noise may have frequency 0, which is also its default and means white noise; the other waves
    // need at least 1 Hz and default to 440. As "seed" is read only in this branch, RejectUnknown
    // refuses it on other waves.
    if (layer.wave == Wave::Noise) {
        layer.frequency = fields.Number("frequency", 0.0f, 0.0f, kHighestHertz);
        // The range starts at 1 and ends at the largest int, so the cast keeps the value.
        // Oscillator would replace a seed of 0 with a constant of its own.
        layer.seed = static_cast<std::uint32_t>(fields.Integer("seed", 1, 1, 2147483647));
    } else {
        layer.frequency = fields.Number("frequency", layer.frequency, 1.0f, kHighestHertz);
    }
    layer.amplitude = fields.Number("amplitude", layer.amplitude, 0.0f, 1.0f);
    // Read for square waves only, so "duty" on another wave is reported as an unknown field.
    if (layer.wave == Wave::Square) layer.duty = fields.Number("duty", layer.duty, 0.01f, 0.99f);
    layer.delay = fields.Number("delay", layer.delay, 0.0f, kLongest);
    ReadChild(fields, "sweep", [&](JsonFields& sweep) { layer.sweep = ReadSweep(sweep); });
    ReadChild(fields, "envelope", [&](JsonFields& envelope) { layer.envelope = ReadEnvelope(envelope); });
    ReadChild(fields, "filter", [&](JsonFields& filter) { layer.filter = ReadFilter(filter); });
    return layer;
}

// Takes a note name, not a number, and returns its frequency: "A4" gives 440. The fallback is
// already in Hz.
float ReadNote(JsonFields& fields, std::string_view key, float fallback) {
    if (!fields.Has(key)) return fallback;
    const std::string name = fields.String(key);
    const std::optional<float> hertz = NoteHertz(name);
    if (!hertz) fields.Fail(key, "\"" + name + "\" is not a note (like A4, C#3 or Bb5)");
    return *hertz;
}

// The fields of a patch, in a patch file or inline as a track's instrument (where the clip
// length means nothing, a note lasting as long as it is held).
PatchDef ReadPatch(JsonFields& fields, bool instrument) {
    PatchDef patch;
    // A patch file must state its length; an instrument may omit it and then keeps the default of
    // 0.5 s.
    patch.length = instrument ? fields.Number("length", patch.length, 0.001f, kLongest)
                              : fields.Number("length", 0.001f, kLongest);
    patch.gain = fields.Number("gain", patch.gain, 0.0f, 4.0f);
    patch.noteHertz = ReadNote(fields, "note", patch.noteHertz);
    const nlohmann::json& layers = fields.Child("layers");
    if (!layers.is_array() || layers.empty() || layers.size() > kMostLayers) {
        fields.Fail("layers", "expected a list of 1 to 16 layers");
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // PathOf keeps the place of a nested patch, so an instrument's first layer is reported as
        // "instruments.bass.layers[0]" and not just "layers[0]".
        JsonFields layerFields(layers[i], ElementPath(fields.PathOf("layers"), i));
        patch.layers.push_back(ReadLayer(layerFields));
        layerFields.RejectUnknown();
    }
    ReadChild(fields, "filter", [&](JsonFields& filter) { patch.filter = ReadFilter(filter); });
    return patch;
}

// The pattern as written: one word a step; "." rests, "-" holds the note before it, "|"
// only helps the eye. Lists of strings are joined, one string a bar.
std::vector<std::string> PatternWords(JsonFields& fields) {
    const nlohmann::json& value = fields.Child("notes");
    std::string text;
    if (value.is_string()) {
        text = value.get<std::string>();
    } else if (value.is_array()) {
        for (const nlohmann::json& bar : value) {
            if (!bar.is_string()) fields.Fail("notes", "expected a text or a list of texts");
            // The added space keeps the last word of one bar apart from the first of the next: "C4
            // E4" and "G4" would otherwise join into "E4G4".
            text += bar.get<std::string>() + " ";
        }
    } else {
        fields.Fail("notes", "expected a text or a list of texts");
    }
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
        // Dropped here so that a bar line takes up no step. It must stand alone: "|C4" stays one
        // word and later fails as a note.
        if (word != "|") words.push_back(word);
    }
    return words;
}

// Each word is one step, and its index is the note's start. "C4 - . E4" gives C4 at step 0 lasting
// 2 steps and E4 at step 3 lasting 1; a rest adds no entry, only the gap. Notes come out in rising
// order of step, which RepeatPattern relies on.
std::vector<NoteDef> ParsePattern(JsonFields& fields, const std::vector<std::string>& words) {
    std::vector<NoteDef> notes;
    bool holding = false;  // the last word was a note or a hold
    for (std::size_t step = 0; step < words.size(); ++step) {
        const std::string& word = words[step];
        if (word == ".") {
            holding = false;
        } else if (word == "-") {
            // holding is true only after a note has been added, so notes.back() exists below. A
            // "-" as the first word or after a rest fails here. Steps in messages count from 1 and
            // leave out bar lines.
            if (!holding) fields.Fail("notes", "step " + std::to_string(step + 1) + ": \"-\" holds nothing");
            ++notes.back().steps;
        } else if (const std::optional<float> hertz = NoteHertz(word)) {
            notes.push_back({static_cast<int>(step), 1, *hertz});
            holding = true;
        } else {
            fields.Fail("notes", "step " + std::to_string(step + 1) + ": \"" + word +
                                     "\" is not a note (like A4, C#3, Bb5), \".\" or \"-\"");
        }
    }
    return notes;
}

// The pattern repeated until the track is full; the last repetition may be cut short.
std::vector<NoteDef> RepeatPattern(const std::vector<NoteDef>& pattern, int patternSteps, int trackSteps) {
    std::vector<NoteDef> notes;
    // patternSteps must be above 0 or the loop would not end; ReadChannel refuses an empty pattern
    // first. With the 4-step pattern "C4 - . E4" and a 5-step track, the second pass starts at
    // offset 4: C4 lands on step 4 and is cut from 2 steps to 1, then E4 would land on 7 and ends
    // the pass.
    for (int offset = 0; offset < trackSteps; offset += patternSteps) {
        for (NoteDef note : pattern) {
            note.step += offset;
            // Later notes in the pattern start later still, so the rest of this pass can be
            // dropped.
            if (note.step >= trackSteps) break;
            note.steps = std::min(note.steps, trackSteps - note.step);
            notes.push_back(note);
        }
    }
    return notes;
}

TrackChannelDef ReadChannel(JsonFields& fields, int trackSteps) {
    TrackChannelDef channel;
    // Just the name is stored; it is not looked up among the track's instruments here.
    channel.instrument = fields.String("instrument");
    channel.volume = fields.Number("volume", channel.volume, 0.0f, 1.0f);
    channel.pan = fields.Number("pan", channel.pan, -1.0f, 1.0f);
    const std::vector<std::string> words = PatternWords(fields);
    // Counts words, rests and holds included, so a pattern of rests alone is accepted and yields
    // no notes. A pattern longer than the track is refused rather than cut.
    if (words.empty() || static_cast<int>(words.size()) > trackSteps) {
        fields.Fail("notes",
                    "expected 1 to " + std::to_string(trackSteps) + " steps, got " + std::to_string(words.size()));
    }
    // The repeat length is the word count, not the end of the last note, so rests at the end of
    // the pattern are kept in each pass.
    channel.notes = RepeatPattern(ParsePattern(fields, words), static_cast<int>(words.size()), trackSteps);
    return channel;
}

TrackDef ReadTrack(JsonFields& fields) {
    TrackDef track;
    track.tempo = fields.Number("tempo", track.tempo, 20.0f, 400.0f);
    track.stepsPerBeat = fields.Integer("stepsPerBeat", track.stepsPerBeat, 1, 16);
    track.steps = fields.Integer("steps", track.steps, 1, 4096);
    track.gain = fields.Number("gain", track.gain, 0.0f, 4.0f);
    // The separate ranges are not enough: 4096 steps is allowed, yet at one second a step it would
    // last 4096 s. Tempo, stepsPerBeat and steps must all be read before this test.
    if (track.steps * track.StepSeconds() > kLongestTrack) fields.Fail("steps", "the track would last over 300 s");
    if (const nlohmann::json* instruments = fields.Optional("instruments")) {
        if (!instruments->is_object()) fields.Fail("instruments", "expected an object of named patches");
        // The keys are names chosen in the file, so each one is taken as an instrument and there
        // is no fixed set to check them against.
        for (const auto& [name, value] : instruments->items()) {
            JsonFields patch(value, fields.PathOf("instruments") + "." + name);
            track.instruments.emplace_back(name, ReadPatch(patch, /*instrument=*/true));
            patch.RejectUnknown();
        }
    }
    const nlohmann::json& channels = fields.Child("channels");
    if (!channels.is_array() || channels.empty()) fields.Fail("channels", "expected a list of at least one channel");
    for (std::size_t i = 0; i < channels.size(); ++i) {
        JsonFields channel(channels[i], ElementPath("channels", i));
        // Needs track.steps, which is why the channels are read after it.
        track.channels.push_back(ReadChannel(channel, track.steps));
        channel.RejectUnknown();
    }
    return track;
}

// The same JsonFields reads "type" and is handed on to ReadPatch or ReadTrack. That way
// RejectUnknown below sees the keys read by both; a second reader for the same object would report
// "type" as unknown.
std::variant<std::monostate, PatchDef, TrackDef> ReadDocument(const nlohmann::json& document) {
    JsonFields fields(document, "");
    const std::string type = fields.String("type");
    std::variant<std::monostate, PatchDef, TrackDef> def;
    if (type == "patch") {
        def = ReadPatch(fields, /*instrument=*/false);
    } else if (type == "track") {
        def = ReadTrack(fields);
    } else {
        fields.Fail("type", "unknown value \"" + type + "\" (expected patch or track)");
    }
    fields.RejectUnknown();
    return def;
}

}  // namespace

SoundFileResult ReadSoundDocument(const nlohmann::json& document, std::string_view fileName) {
    SoundFileResult result;
    try {
        // If ReadDocument throws, nothing is assigned and def stays as it was default-constructed,
        // leaving error to tell the caller what happened.
        result.def = ReadDocument(document);
    } catch (const FieldError& error) {
        result.error = std::string(fileName) + ": " + error.what();
    }
    return result;
}

// Takes the file's content, not its path; fileName serves only to prefix errors. Text that does
// not parse returns before any field is read.
SoundFileResult ReadSoundFile(std::string_view text, std::string_view fileName) {
    nlohmann::json document;
    std::string error;
    if (!ParseJson(text, document, error)) return {{}, std::string(fileName) + ": " + error};
    return ReadSoundDocument(document, fileName);
}

}  // namespace engine
