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
    // Fresh: each replay from the level's start. AfterRestart: each replay after a restart (its
    // first shot, a second of flight, the pause panel's restart, then the whole replay), which
    // must win with its stars, and whose log after the restart must begin with exactly what the
    // fresh start logged before it, event for event and frame for frame: a restart that is a fresh
    // start proves the fresh win too, at little more than the cost of one run. Both: each replay
    // fresh and after a restart, the whole logs compared.
    enum class Mode { Fresh, AfterRestart, Both };
    Mode mode = Mode::Fresh;
};

// How one recorded replay fared.
struct ReplayVerdict {
    std::filesystem::path file;
    ReplayHeader header;
    RunOutcome outcome;
    bool ok = false;
    std::string why;  // when not ok: what went wrong, in a few words
};

// The first difference between the event logs of a fresh run and a run restarted along the way,
// each from the last load of the level's scene on (frames counted from that load; clock times
// and the data folder left out). Empty when they are the same; a failure to read names the file.
std::string FirstDifferenceAfterRestart(const std::filesystem::path& fresh, const std::filesystem::path& restarted);
// The same within one run restarted along the way: what it logged after the restart against what
// it logged on its fresh start, up to the pause that led to the restart.
std::string FirstDifferenceWithinRestartedRun(const std::filesystem::path& restarted);

// Plays every recorded replay headless and tells which still win with their recorded stars.
class ReplayCheck {
public:
    // Every replay file below the folders of the chosen games, in game and level order.
    static std::vector<std::filesystem::path> Files(const ReplayCheckDef& def);
    // `finished` as GameRunner::RunAll's: after each replay has been played.
    static std::vector<ReplayVerdict> Run(const GameRunner& runner, const ReplayCheckDef& def,
                                          const std::function<void(size_t done, size_t total)>& finished = {});
    // The script that plays `replay`'s first shot, restarts the level from the pause panel a
    // second later, then plays the whole replay (the lines of the file, header left out).
    static std::string AfterRestartScript(const std::string& replay);
    // The verdict on one finished run of a replay.
    static ReplayVerdict Judge(const std::filesystem::path& file, const ReplayHeader& header, const RunOutcome& outcome);
};
