#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/GameRunner.h"
#include "tools/ReplayScript.h"
#include "tools/RunOutcome.h"

struct ReplayCheckDef {
    std::filesystem::path replaysDir;  // holds juego1/, juego2/ with level_NNN.jsonl files
    int variant = -1;                  // 0 or 1; -1 both
    int jobs = 1;
    std::filesystem::path workDir;     // scratch folder for event logs and saves (must exist)
};

// How one recorded replay fared.
struct ReplayVerdict {
    std::filesystem::path file;
    ReplayHeader header;
    RunOutcome outcome;
    bool ok = false;
    std::string why;  // when not ok: what went wrong, in a few words
};

// Plays every recorded replay headless and tells which still win with their recorded stars.
class ReplayCheck {
public:
    // Every replay file below the folders of the chosen games, in game and level order.
    static std::vector<std::filesystem::path> Files(const ReplayCheckDef& def);
    // `finished` as GameRunner::RunAll's: after each replay has been played.
    static std::vector<ReplayVerdict> Run(const GameRunner& runner, const ReplayCheckDef& def,
                                          const std::function<void(size_t done, size_t total)>& finished = {});
    // The verdict on one finished run of a replay.
    static ReplayVerdict Judge(const std::filesystem::path& file, const ReplayHeader& header, const RunOutcome& outcome);
};
