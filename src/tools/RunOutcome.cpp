/*
 * Folds the event log of a headless run, read as one JSON object per line, into a single outcome:
 * launches and defeats add up, while a later score replaces an earlier one.
 */
#include "tools/RunOutcome.h"

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"

int RunOutcome::StarsFor(int score) { return score >= 50000 ? 3 : score >= 40000 ? 2 : 1; }

RunOutcome RunOutcome::Read(const std::filesystem::path& events, int exitCode) {
    RunOutcome o;
    o.exitCode = exitCode;
    const auto text = engine::Files::ReadAll(events);
    std::istringstream in(text ? *text : std::string());
    std::string line;
    while (std::getline(in, line)) {
        // Parsing without exceptions turns a torn line into a discarded value, which is no object
        // and gets skipped.
        const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        if (!e.is_object()) continue;
        const std::string name = e.value("event", "");
        if (name == "launch") ++o.launches;
        else if (name == "enemy_defeated") ++o.defeated;
        else if (name == "score") o.score = e.value("value", 0);
        else if (name == "win_ready") o.won = true;
        else if (name == "result") {
            o.result = true;
            o.won = true;
            o.stars = e.value("stars", 0);
            o.score = e.value("score", o.score);
        }
    }
    // Without a result event the score decides: 43000 gives two.
    if (o.won && !o.result) o.stars = StarsFor(o.score);
    return o;
}
