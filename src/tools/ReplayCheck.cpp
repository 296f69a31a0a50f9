#include "tools/ReplayCheck.h"

#include <algorithm>

#include "tools/LevelInfo.h"

std::vector<std::filesystem::path> ReplayCheck::Files(const ReplayCheckDef& def) {
    std::vector<std::filesystem::path> files;
    for (int v = 0; v < 2; ++v) {
        if (def.variant >= 0 && v != def.variant) continue;
        const auto folder = def.replaysDir / LevelInfo::Folder(v);
        std::vector<std::filesystem::path> mine;
        std::error_code ec;
        for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
             it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".jsonl") mine.push_back(it->path());
        std::sort(mine.begin(), mine.end());
        files.insert(files.end(), mine.begin(), mine.end());
    }
    return files;
}

ReplayVerdict ReplayCheck::Judge(const std::filesystem::path& file, const ReplayHeader& header,
                                 const RunOutcome& outcome) {
    ReplayVerdict v{file, header, outcome, false, {}};
    if (!outcome.won) v.why = "no longer wins (score " + std::to_string(outcome.score) + ")";
    else if (!outcome.result) v.why = "wins, but the result panel did not open";
    else if (outcome.stars < header.stars)
        v.why = "wins with " + std::to_string(outcome.stars) + " stars instead of " + std::to_string(header.stars) +
                " (score " + std::to_string(outcome.score) + ")";
    else if (outcome.exitCode != 0) v.why = "the game ended with exit code " + std::to_string(outcome.exitCode);
    else v.ok = true;
    return v;
}

std::vector<ReplayVerdict> ReplayCheck::Run(const GameRunner& runner, const ReplayCheckDef& def,
                                            const std::function<void(size_t done, size_t total)>& finished) {
    const std::vector<std::filesystem::path> files = Files(def);
    std::vector<ReplayVerdict> verdicts(files.size());
    std::vector<GameRunDef> runs;
    std::vector<size_t> runOf;  // verdict index of each run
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
        runs.push_back(std::move(d));
        runOf.push_back(i);
    }
    const std::vector<int> codes = runner.RunAll(runs, def.jobs, finished);
    for (size_t r = 0; r < runs.size(); ++r) {
        const size_t i = runOf[r];
        verdicts[i] = Judge(files[i], verdicts[i].header, RunOutcome::Read(runs[r].events, codes[r]));
        std::error_code ec;
        std::filesystem::remove_all(runs[r].events, ec);
        std::filesystem::remove_all(runs[r].dataDir, ec);
    }
    return verdicts;
}
