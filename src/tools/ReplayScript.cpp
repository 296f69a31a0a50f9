#include "tools/ReplayScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"

namespace {

constexpr const char* kHeaderPrefix = "# plumazo replay ";
// The first press waits for the physics to start stepping: the slingshot's collider is only
// where it was placed once the world has stepped (physics starts 1.6 s after the level's start).
constexpr float kFirstPressDelay = 0.4f;
// How long a shot settles after the next character is seated (about 4 s after the release).
constexpr float kSettleSeconds = 2.0f;
constexpr float kSeatTimeout = 8.0f;
// After a tapped shot: the next character is seated about 2.2 s after the release.
constexpr float kTappedSettle = 4.5f;
// The ability tap lands mid-screen, clear of the HUD's corners and of the slingshot.
constexpr float kTapX = 640.0f;
constexpr float kTapY = 260.0f;
// The continue button takes input half a second after it is offered.
constexpr float kContinueDelay = 0.6f;
constexpr float kResultTimeout = 3.0f;

// Rounded so the files stay readable and diff well; the script carries the exact numbers it was judged with.
double Round(double v) { return std::round(v * 1000.0) / 1000.0; }

std::string Until(const char* event, float timeout) {
    return nlohmann::ordered_json{{"until", event}, {"timeout", Round(timeout)}}.dump();
}

std::string Wait(float seconds) { return nlohmann::ordered_json{{"wait", Round(seconds)}}.dump(); }

}  // namespace

std::vector<std::string> ReplayScript::Lines(engine::Vector2 centre, const std::vector<Shot>& shots) {
    std::vector<std::string> lines{Until("slingshot_ready", kSeatTimeout), Wait(kFirstPressDelay)};
    for (size_t i = 0; i < shots.size(); ++i) {
        const Shot& s = shots[i];
        const float radians = s.angle * std::numbers::pi_v<float> / 180.0f;
        // The pull points away from where the character should fly.
        const nlohmann::ordered_json from = {Round(centre.x), Round(centre.y)};
        const nlohmann::ordered_json to = {Round(centre.x - s.length * std::cos(radians)),
                                   Round(centre.y - s.length * std::sin(radians))};
        lines.push_back(
            nlohmann::ordered_json{{"drag", {{"from", from}, {"to", to}, {"seconds", Round(kDragSeconds)}}}, {"world", true}}.dump());
        if (s.tapSeconds >= 0.0f) {
            lines.push_back(Wait(s.tapSeconds));
            lines.push_back(nlohmann::ordered_json{{"press", {kTapX, kTapY}}}.dump());
            lines.push_back(nlohmann::ordered_json{{"release", {kTapX, kTapY}}}.dump());
        }
        if (i + 1 < shots.size()) {
            if (s.tapSeconds >= 0.0f) {
                // The tap's steps may have passed the seating by, so an `until` could wait for
                // it in vain: wait as long as an untapped shot settles instead.
                lines.push_back(Wait(std::max(0.0f, kTappedSettle - s.tapSeconds)));
            } else {
                lines.push_back(Until("slingshot_ready", kSeatTimeout));
                lines.push_back(Wait(kSettleSeconds));
            }
        }
    }
    lines.push_back(Until("win_ready", kWinTimeout));
    lines.push_back(Wait(kContinueDelay));
    lines.push_back(nlohmann::ordered_json{{"click", "BotonSiguiente"}}.dump());
    lines.push_back(Until("result", kResultTimeout));
    return lines;
}

std::string ReplayScript::Text(const ReplayHeader& h, engine::Vector2 centre, const std::vector<Shot>& shots) {
    const nlohmann::ordered_json header = {{"variant", h.variant}, {"level", h.level},     {"stars", h.stars},
                                           {"score", h.score},     {"launches", h.launches}, {"seed", h.seed}};
    std::string text = kHeaderPrefix + header.dump() + "\n";
    for (const std::string& line : Lines(centre, shots)) text += line + "\n";
    return text;
}

engine::Result<ReplayHeader> ReplayScript::ReadHeader(const std::filesystem::path& file) {
    using R = engine::Result<ReplayHeader>;
    const auto text = engine::Files::ReadAll(file);
    std::istringstream in(text ? *text : std::string());
    std::string line;
    if (!text || !std::getline(in, line)) return R::Failure(file.string() + ": cannot be read");
    const std::string prefix = kHeaderPrefix;
    if (!line.starts_with(prefix)) return R::Failure(file.string() + ": line 1: expected \"" + prefix + "{...}\"");
    const nlohmann::json json = nlohmann::json::parse(line.substr(prefix.size()), nullptr, false);
    ReplayHeader h;
    try {
        if (json.is_discarded()) throw std::runtime_error("not valid JSON");
        h.variant = json.at("variant").get<int>();
        h.level = json.at("level").get<int>();
        h.stars = json.at("stars").get<int>();
        h.score = json.at("score").get<int>();
        h.launches = json.at("launches").get<int>();
        h.seed = json.at("seed").get<std::uint64_t>();
    } catch (const std::exception& e) {
        return R::Failure(file.string() + ": line 1: " + e.what());
    }
    if (h.stars < 1 || h.stars > 3) return R::Failure(file.string() + ": line 1: stars: expected 1 to 3");
    return h;
}

std::string ReplayScript::FileName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%03d.jsonl", level);
    return name;
}
