#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "tools/GameRunner.h"
#include "tools/LevelInfo.h"
#include "tools/RunOutcome.h"
#include "tools/Shot.h"

struct SolveDef {
    double budgetSeconds = 120.0;   // wall-clock time for the search of one level
    int jobs = 1;                   // game processes at once
    int beam = 2;                   // sequences carried from one launch to the next (1: greedy); doubled,
                                    // up to kMaxBeam, for another pass while time is left
    std::uint64_t seed = 0x5EED;    // of every run; the replay records it
    std::filesystem::path workDir;  // scratch folder for scripts, event logs and saves (must exist)
    std::function<double()> clock;  // wall-clock seconds, given by the caller (the budget is real time)
};

struct SolveResult {
    bool won = false;
    int stars = 0;
    int score = 0;
    int launches = 0;
    double seconds = 0.0;     // search time
    int runs = 0;             // game processes started
    std::vector<Shot> shots;  // the best sequence found; its replay is ReplayScript::Text of these
};

// What the progress bar shows while a level is searched.
struct SolveProgress {
    int bestScore = 0;
    int bestStars = 0;
    double secondsLeft = 0.0;
    int runs = 0;
};

// Searches the launches of one level for a winning sequence, playing every candidate in the
// real game: launch by launch, a small beam of the best sequences so far is extended by a coarse
// grid of launch angles, pull lengths and (for characters with an ability) tap times, then
// refined around the best candidates. Each candidate replays its whole prefix, so what is judged
// is exactly what its replay will do. Three stars beat fewer stars; fewer launches break ties;
// then the higher score. A search that ends without three stars while time is left starts again
// with twice the beam, reusing the outcome of every sequence it has already played.
class LevelSolver {
public:
    static constexpr int kMaxBeam = 8;

    using ProgressFn = std::function<void(const SolveProgress&)>;

    LevelSolver(const GameRunner& runner, LevelInfo level, SolveDef def, ProgressFn progress = {});
    SolveResult Solve();

    // The first-pass candidates for a character type: a coarse fan of angles and lengths, with
    // tap times for the types that have an ability (every type but 0).
    static std::vector<Shot> CoarseGrid(int characterType);
    // Candidates near `best`: nudged angles, lengths and tap times.
    static std::vector<Shot> Around(const Shot& best, int characterType);
    // Whether outcome a is better than b as a final result (wins, stars, fewer launches, score).
    static bool Better(const RunOutcome& a, const RunOutcome& b);

private:
    struct Candidate {
        std::vector<Shot> shots;
        RunOutcome outcome;
    };

    void Search(int beam);
    std::vector<Candidate> Evaluate(const std::vector<std::vector<Shot>>& sequences);
    std::vector<Candidate> Extend(const Candidate& from, int characterType, bool lastCharacter);
    void Consider(const Candidate& c);
    bool OutOfTime() const;
    bool ThreeStars() const;
    double Elapsed() const;
    void Report() const;

    const GameRunner& runner_;
    LevelInfo level_;
    SolveDef def_;
    ProgressFn progress_;
    double startSeconds_ = 0.0;
    int runs_ = 0;
    std::map<std::vector<Shot>, RunOutcome> played_;  // every sequence run so far, for a wider pass
    Candidate best_;
    bool haveBest_ = false;
};
