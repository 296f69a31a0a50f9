#include "tools/ReplayCheck.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"

#include "tools/LevelInfo.h"

std::vector<std::filesystem::path> ReplayCheck::Files(const ReplayCheckDef& def) {
    std::vector<std::filesystem::path> files;
    for (int v = 0; v < 2; ++v) {
        if (def.variant >= 0 && v != def.variant) continue;
        const auto folder = def.replaysDir / LevelInfo::Folder(v);
        std::vector<std::filesystem::path> mine;
        // A folder that cannot be opened sets ec, which ends the loop before its first pass: it
        // adds no files instead of throwing.
        std::error_code ec;
        for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
             it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".jsonl") mine.push_back(it->path());
        // Directory iteration has no fixed order; sorting within each folder keeps the games
        // apart, the first one's files ahead.
        std::sort(mine.begin(), mine.end());
        files.insert(files.end(), mine.begin(), mine.end());
    }
    return files;
}

ReplayVerdict ReplayCheck::Judge(const std::filesystem::path& file, const ReplayHeader& header,
                                 const RunOutcome& outcome) {
    ReplayVerdict v{file, header, outcome, false, {}};
    // The stars are compared only after a win with its panel. A lower score alone does not fail a
    // replay, and more stars than recorded pass.
    if (!outcome.won) v.why = "no longer wins (score " + std::to_string(outcome.score) + ")";
    else if (!outcome.result) v.why = "wins, but the result panel did not open";
    else if (outcome.stars < header.stars)
        v.why = "wins with " + std::to_string(outcome.stars) + " stars instead of " + std::to_string(header.stars) +
                " (score " + std::to_string(outcome.score) + ")";
    else if (outcome.exitCode != 0) v.why = "the game ended with exit code " + std::to_string(outcome.exitCode);
    else v.ok = true;
    return v;
}

std::string ReplayCheck::AfterRestartScript(const std::string& replay) {
    // The first shot is its pull and what follows it up to the next pull or the wait for the next
    // character (its ability tap, the settling): until the restart the run's input is the
    // replay's own, so its fresh start logs what the replay logs.
    std::string firstShot, whole;
    bool pulled = false, shot = false, waited = false;
    std::istringstream in(replay);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') continue;
        whole += line + "\n";
        const bool drag = line.find("\"drag\"") != std::string::npos;
        shot = shot || (pulled && (drag || line.find("\"until\"") != std::string::npos));
        if (shot) continue;
        firstShot += line + "\n";
        pulled = pulled || drag;
        waited = line.find("\"wait\"") != std::string::npos;
    }
    // At least a second of flight leaves bodies moving, contacts open, sounds and their random
    // pitches drawn: all of it must be gone after the restart.
    if (!waited) firstShot += "{\"wait\":1.0}\n";
    return firstShot + "{\"key\":\"Escape\"}\n{\"click\":\"BotonReiniciarPausa\"}\n" + whole;
}

namespace {

using Events = engine::Result<std::vector<std::string>>;

// The events of a log from a load of the level's scene on (the first or the last), up to the
// frame of the first `until` event after it when given (what that frame logged is left out: the
// pause's own state change comes before its event), as compared: frames counted from that load,
// clock times and the data folder left out.
Events LevelEvents(const std::filesystem::path& file, bool lastLoad, const char* until = nullptr) {
    const auto text = engine::Files::ReadAll(file);
    if (!text) return Events::Failure(file.string() + ": " + text.error());
    std::vector<nlohmann::json> events;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        if (e.is_object()) events.push_back(std::move(e));
    }
    size_t from = events.size();
    for (size_t i = 0; i < events.size() && (lastLoad || from == events.size()); ++i)
        if (events[i].value("event", "") == "scene_loaded" && events[i].value("name", "") == "Juego") from = i;
    if (from == events.size()) return Events::Failure(file.string() + ": the level's scene never loaded");
    const long long first = events[from].value("frame", 0LL);
    long long end = -1;
    for (size_t i = from + 1; until && end < 0 && i < events.size(); ++i)
        if (events[i].value("event", "") == until) end = events[i].value("frame", 0LL);
    std::vector<std::string> out;
    for (size_t i = from; i < events.size(); ++i) {
        nlohmann::json& e = events[i];
        if (end >= 0 && e.value("frame", 0LL) >= end) break;
        e["frame"] = e.value("frame", 0LL) - first;
        e.erase("t");
        e.erase("rt");
        e.erase("data_dir");
        out.push_back(e.dump());
    }
    return out;
}

// The first event where `restarted` is not `fresh`; with `prefix` only `fresh`'s length counts.
std::string FirstDifference(const std::vector<std::string>& fresh, const std::vector<std::string>& restarted,
                            bool prefix) {
    for (size_t i = 0; i < std::min(fresh.size(), restarted.size()); ++i)
        if (fresh[i] != restarted[i])
            return "after the restart, event " + std::to_string(i) + " is " + restarted[i] + " instead of " + fresh[i];
    if (restarted.size() < fresh.size() || (!prefix && restarted.size() != fresh.size()))
        return "after the restart the log has " + std::to_string(restarted.size()) + " events instead of " +
               std::to_string(fresh.size());
    return {};
}

}  // namespace

std::string FirstDifferenceAfterRestart(const std::filesystem::path& fresh, const std::filesystem::path& restarted) {
    const auto a = LevelEvents(fresh, true);
    if (!a) return a.error();
    const auto b = LevelEvents(restarted, true);
    if (!b) return b.error();
    return FirstDifference(*a, *b, false);
}

std::string FirstDifferenceWithinRestartedRun(const std::filesystem::path& restarted) {
    // Up to the pause that led to the restart, the run was a fresh start.
    const auto before = LevelEvents(restarted, false, "pause");
    if (!before) return before.error();
    const auto after = LevelEvents(restarted, true);
    if (!after) return after.error();
    return FirstDifference(*before, *after, true);
}

std::vector<ReplayVerdict> ReplayCheck::Run(const GameRunner& runner, const ReplayCheckDef& def,
                                            const std::function<void(size_t done, size_t total)>& finished) {
    const std::vector<std::filesystem::path> files = Files(def);
    std::vector<ReplayVerdict> verdicts(files.size());
    std::vector<GameRunDef> runs;
    std::vector<size_t> runOf;      // verdict index of each replay that runs
    std::vector<size_t> restartOf;  // index in `runs` of its after-restart run, 0 for none
    for (size_t i = 0; i < files.size(); ++i) {
        auto header = ReplayScript::ReadHeader(files[i]);
        if (!header) {
            verdicts[i] = {files[i], {}, {}, false, header.error()};
            continue;
        }
        verdicts[i].header = *header;
        GameRunDef d;
        d.variant = header->variant;
        d.level = header->level;
        d.seed = header->seed;
        d.script = files[i];
        const std::string stem = "replay_" + std::to_string(i);
        d.events = def.workDir / (stem + ".events.jsonl");
        d.dataDir = def.workDir / (stem + ".data");
        if (def.mode != ReplayCheckDef::Mode::Fresh) {
            GameRunDef again = d;
            const auto text = engine::Files::ReadAll(files[i]);
            again.script = def.workDir / (stem + ".restart.jsonl");
            again.events = def.workDir / (stem + ".restart.events.jsonl");
            again.dataDir = def.workDir / (stem + ".restart.data");
            const engine::Status written =
                engine::Files::WriteAtomic(again.script, AfterRestartScript(text ? *text : std::string()));
            if (!written) {
                verdicts[i] = {files[i], *header, {}, false, written.error()};
                continue;
            }
            if (def.mode == ReplayCheckDef::Mode::AfterRestart) {
                // The restarted run alone: its fresh start is checked against what follows it.
                restartOf.push_back(runs.size());
                runs.push_back(std::move(again));
            } else {
                restartOf.push_back(runs.size() + 1);
                runs.push_back(std::move(d));
                runs.push_back(std::move(again));
            }
        } else {
            restartOf.push_back(0);
            runs.push_back(std::move(d));
        }
        runOf.push_back(i);
    }
    const std::vector<int> codes = runner.RunAll(runs, def.jobs, finished);
    for (size_t k = 0, r = 0; k < runOf.size(); ++k, ++r) {
        const size_t i = runOf[k];
        const size_t again = restartOf[k];
        const bool fresh = def.mode != ReplayCheckDef::Mode::AfterRestart;
        if (fresh) verdicts[i] = Judge(files[i], verdicts[i].header, RunOutcome::Read(runs[r].events, codes[r]));
        if (def.mode != ReplayCheckDef::Mode::Fresh && (!fresh || verdicts[i].ok)) {
            const ReplayVerdict restarted =
                Judge(files[i], verdicts[i].header, RunOutcome::Read(runs[again].events, codes[again]));
            std::string difference = restarted.ok ? FirstDifferenceWithinRestartedRun(runs[again].events) : "";
            if (restarted.ok && difference.empty() && fresh)
                difference = FirstDifferenceAfterRestart(runs[r].events, runs[again].events);
            verdicts[i] = restarted;
            if (!restarted.ok) verdicts[i].why = "after a restart: " + restarted.why;
            else if (!difference.empty()) verdicts[i] = {files[i], verdicts[i].header, restarted.outcome, false, difference};
        }
        const size_t last = fresh ? std::max(r, again) : again;
        for (size_t run = r; run <= last; ++run) {
            std::error_code ec;
            std::filesystem::remove_all(runs[run].events, ec);
            std::filesystem::remove_all(runs[run].dataDir, ec);
            if (def.mode != ReplayCheckDef::Mode::Fresh && run == again) std::filesystem::remove_all(runs[run].script, ec);
        }
        r = last;
    }
    return verdicts;
}
