/*
 * Turns script text into a list of ScriptStep values and stops at the first fault. ParseFile reads
 * the text, Parse splits it into lines, and ParseLine parses one line's JSON and has Build choose
 * the kind and check the values. The helpers under Build report a bad value by throwing Fault,
 * which ParseLine turns into a failed Result, so callers see no Fault. A message gains its line
 * number in ParseLine and its source name in Parse.
 */
#include "app/ScriptParser.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

#include "platform/storage/Files.h"

namespace {

using Json = nlohmann::json;
using StepResult = engine::Result<ScriptStep>;

// Carries only what was expected: the code that throws it does not know the line number, which
// ParseLine puts in front.
struct Fault {
    std::string what;
};

// A step longer than a day of game time is a typo, and its frame count would overflow; a point
// or distance beyond a million pixels (or world units) is off every screen and loses precision.
constexpr double kLongestStep = 86400.0;
constexpr double kFarthest = 1e6;

// The limits are tested on the double, before the value is narrowed to float. Both ends are
// allowed, so 0 passes and each kind of step decides what no time means.
float Seconds(const Json& v, const char* what) {
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > kLongestStep)
        throw Fault{std::string(what) + " must be a number of seconds from 0 to 86400"};
    return v.get<float>();
}

// NaN marks a bad value. JSON has no way to write NaN, so it cannot be mistaken for a coordinate
// that was given.
float Coordinate(const Json& v) { return v.is_number() && std::abs(v.get<double>()) <= kFarthest ? v.get<float>() : NAN; }

// A wrong shape and a wrong number end in the same test: [10, "a"] becomes {10, NaN} and a
// three-element array {NaN, NaN}, and both throw the one message.
engine::Vector2 Point(const Json& v, const char* what) {
    const bool pair = v.is_array() && v.size() == 2;
    const engine::Vector2 p = pair ? engine::Vector2{Coordinate(v[0]), Coordinate(v[1])} : engine::Vector2{NAN, NAN};
    if (std::isnan(p.x) || std::isnan(p.y))
        throw Fault{std::string(what) + " must be [x, y], numbers from -1000000 to 1000000"};
    return p;
}

float Distance(const Json& v, const char* what) {
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > kFarthest)
        throw Fault{std::string(what) + " must be a distance in pixels from 0 to 1000000"};
    return v.get<float>();
}

// The result refers into `o`, so it is valid only as long as `o` is. `step` serves the message
// alone, as in "drag" needs "seconds".
const Json& Member(const Json& o, const char* key, const char* step) {
    auto it = o.find(key);
    if (it == o.end()) throw Fault{std::string("\"") + step + "\" needs \"" + key + "\""};
    return *it;
}

// Left out means screen coordinates. Only a JSON boolean is taken, so 1 or "true" is a fault.
bool WorldFlag(const Json& o) {
    auto it = o.find("world");
    if (it == o.end()) return false;
    if (!it->is_boolean()) throw Fault{"\"world\" must be true or false"};
    return it->get<bool>();
}

std::string NonEmptyString(const Json& v, const char* what) {
    if (!v.is_string() || v.get<std::string>().empty()) throw Fault{std::string(what) + " must be a non-empty string"};
    return v.get<std::string>();
}

// The step's keyword is the one member that names a step; "world" and "timeout" qualify it.
ScriptStep Build(const Json& o) {
    using K = ScriptStep::Kind;
    // The first branch that matches wins and other members go unread, so the order of the chain
    // matters: {"wait": 1, "quit": true} is a wait.
    ScriptStep s;
    if (o.contains("wait")) {
        s.kind = K::Wait;
        s.seconds = Seconds(o["wait"], "\"wait\"");
    } else if (o.contains("until")) {
        s.kind = K::Until;
        s.text = NonEmptyString(o["until"], "\"until\"");
        // The timeout has no default, so a script must say how long it is willing to wait for the
        // event.
        s.seconds = Seconds(Member(o, "timeout", "until"), "\"timeout\"");
    } else if (o.contains("press") || o.contains("move") || o.contains("release")) {
        // The key and the kind are chosen by the same order of tests and must stay in step, or the
        // point would be read from one member and played as another.
        const char* key = o.contains("press") ? "press" : o.contains("move") ? "move" : "release";
        s.kind = o.contains("press") ? K::Press : o.contains("move") ? K::Move : K::Release;
        s.from = Point(o[key], key);
        s.world = WorldFlag(o);
    } else if (o.contains("drag")) {
        const Json& d = o["drag"];
        if (!d.is_object()) throw Fault{"\"drag\" must be {\"from\": [x, y], \"to\": [x, y], \"seconds\": S}"};
        s.kind = K::Drag;
        s.from = Point(Member(d, "from", "drag"), "\"from\"");
        s.to = Point(Member(d, "to", "drag"), "\"to\"");
        s.seconds = Seconds(Member(d, "seconds", "drag"), "\"seconds\"");
        // The flag may stand beside "drag" or inside its object, and it covers both ends.
        s.world = WorldFlag(o) || WorldFlag(d);
    } else if (o.contains("pinch")) {
        const Json& p = o["pinch"];
        if (!p.is_object()) throw Fault{"\"pinch\" must be {\"center\": [x, y], \"from\": D0, \"to\": D1, \"seconds\": S}"};
        s.kind = K::Pinch;
        // No "world" is read for a pinch: its centre and distances are screen pixels.
        s.from = Point(Member(p, "center", "pinch"), "\"center\"");
        s.distanceFrom = Distance(Member(p, "from", "pinch"), "\"from\"");
        s.distanceTo = Distance(Member(p, "to", "pinch"), "\"to\"");
        s.seconds = Seconds(Member(p, "seconds", "pinch"), "\"seconds\"");
    } else if (o.contains("click")) {
        s.kind = K::Click;
        s.text = NonEmptyString(o["click"], "\"click\"");
    } else if (o.contains("hide")) {
        s.kind = K::Hide;
        s.text = NonEmptyString(o["hide"], "\"hide\"");
    } else if (o.contains("key")) {
        s.kind = K::Key;
        s.text = NonEmptyString(o["key"], "\"key\"");
    } else if (o.contains("screenshot")) {
        s.kind = K::Screenshot;
        s.text = NonEmptyString(o["screenshot"], "\"screenshot\"");
    } else if (o.contains("snapshot")) {
        s.kind = K::Snapshot;
        // The comparison is between JSON values, so 1 or the string "true" does not pass for true.
        if (o["snapshot"] != true) throw Fault{"\"snapshot\" must be true"};
    } else if (o.contains("random")) {
        s.kind = K::Random;
        s.seconds = Seconds(o["random"], "\"random\"");
        if (auto it = o.find("seed"); it != o.end()) {
            // A whole number without a sign parses as unsigned, so 7 passes while -7 and 7.0 do
            // not. Without "seed" the field stays empty and the runner uses the run's seed.
            if (!it->is_number_unsigned()) throw Fault{"\"seed\" must be a whole number, 0 or more"};
            s.seed = it->get<std::uint64_t>();
        }
    } else if (o.contains("quit")) {
        s.kind = K::Quit;
        if (o["quit"] != true) throw Fault{"\"quit\" must be true"};
    } else {
        throw Fault{"unknown step; expected one of wait, until, press, move, release, drag, pinch, click, key, "
                    "hide, screenshot, snapshot, random, quit"};
    }
    return s;
}

}  // namespace

StepResult ScriptParser::ParseLine(std::string_view line, int lineNumber) {
    const std::string prefix = "line " + std::to_string(lineNumber) + ": ";
    // With exceptions turned off by the last argument, malformed text gives a discarded value,
    // tested next.
    Json o = Json::parse(line, nullptr, false);
    if (o.is_discarded()) return StepResult::Failure(prefix + "not valid JSON");
    if (!o.is_object()) return StepResult::Failure(prefix + "expected a JSON object such as {\"wait\": 1}");
    try {
        ScriptStep s = Build(o);
        s.line = lineNumber;
        return s;
    } catch (const Fault& f) {
        return StepResult::Failure(prefix + f.what);
    }
}

engine::Result<std::vector<ScriptStep>> ScriptParser::Parse(std::string_view text, std::string_view sourceName) {
    std::vector<ScriptStep> steps;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // "\r" counts as blank because getline leaves it at the end of lines from CRLF files.
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        auto step = ParseLine(line, number);
        if (!step) return engine::Result<std::vector<ScriptStep>>::Failure(std::string(sourceName) + ": " + step.error());
        steps.push_back(*step);
    }
    return steps;
}

engine::Result<std::vector<ScriptStep>> ScriptParser::ParseFile(const std::filesystem::path& file) {
    auto text = engine::Files::ReadAll(file);
    if (!text) return engine::Result<std::vector<ScriptStep>>::Failure(text.error());
    // Parse accepts text without steps and returns an empty list; only this function refuses it.
    auto steps = Parse(*text, file.string());
    // A script without steps would play until --max-seconds, or for ever without it.
    if (steps && steps->empty())
        return engine::Result<std::vector<ScriptStep>>::Failure(file.string() + ": no steps (only blank or # lines)");
    return steps;
}
