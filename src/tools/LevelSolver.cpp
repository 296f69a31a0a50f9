#include "tools/LevelSolver.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>

#include "tools/ReplayScript.h"

namespace {

constexpr size_t kRefine = 3;   // candidates refined after the coarse pass of the last character
constexpr float kFull = 3.0f;   // past the slingshot's 2.7 reach: full stretch
constexpr float kShort = 2.3f;  // about two thirds of the full force, for near targets

// A launch angle fan from just below flat to steep lobs.
constexpr float kAngles[] = {-10.0f, -2.5f, 5.0f, 12.5f, 20.0f, 27.5f, 35.0f, 42.5f, 50.0f, 57.5f, 65.0f, 72.5f};
// The coarse pass taps once, mid-flight; refining moves the tap earlier and later.
constexpr float kTaps[] = {-1.0f, 0.6f, 1.4f};

bool HasAbility(int characterType) { return characterType != 0; }

// Orders candidates to carry on or refine: the best result first, then the most enemies down.
bool Ahead(const RunOutcome& a, const RunOutcome& b) {
    if (LevelSolver::Better(a, b)) return true;
    if (LevelSolver::Better(b, a)) return false;
    return a.defeated > b.defeated;
}

}  // namespace

LevelSolver::LevelSolver(const GameRunner& runner, LevelInfo level, SolveDef def, ProgressFn progress)
    : runner_(runner), level_(std::move(level)), def_(std::move(def)), progress_(std::move(progress)) {}

std::vector<Shot> LevelSolver::CoarseGrid(int characterType) {
    std::vector<Shot> grid;
    // Angle by angle, so that a pass that ends early on a three-star win has tried every way of
    // flying along the lowest angles rather than one way along all of them.
    for (float angle : kAngles)
        for (float length : {kFull, kShort})
            for (float tap : kTaps)
                if (tap < 0.0f || HasAbility(characterType)) grid.push_back({angle, length, tap});
    return grid;
}

std::vector<Shot> LevelSolver::Around(const Shot& best, int characterType) {
    std::vector<Shot> near;
    auto add = [&](float da, float dl, float dt) {
        Shot s{best.angle + da, std::clamp(best.length + dl, 1.6f, kFull), best.tapSeconds};
        if (best.tapSeconds >= 0.0f) s.tapSeconds = std::clamp(best.tapSeconds + dt, 0.2f, ReplayScript::kLongestTap);
        if (!(s == best) && std::find(near.begin(), near.end(), s) == near.end()) near.push_back(s);
    };
    const bool full = best.length >= kFull;
    for (float da : {-3.0f, -1.5f, 1.5f, 3.0f}) add(da, 0, 0);
    // A full pull can only get shorter.
    const std::array<float, 2> lengths = full ? std::array<float, 2>{-0.25f, -0.5f} : std::array<float, 2>{-0.2f, 0.2f};
    for (float dl : lengths) {
        add(0, dl, 0);
        add(-1.5f, dl, 0);
        add(1.5f, dl, 0);
    }
    if (HasAbility(characterType) && best.tapSeconds >= 0.0f) {
        for (float dt : {-0.3f, -0.15f, 0.15f, 0.3f}) add(0, 0, dt);
        for (float dt : {-0.15f, 0.15f}) {
            add(-1.5f, 0, dt);
            add(1.5f, 0, dt);
        }
    } else if (HasAbility(characterType)) {
        // A good flight without the ability may be better with it.
        for (float tap : {0.4f, 0.8f}) near.push_back({best.angle, best.length, tap});
    }
    return near;
}

bool LevelSolver::Better(const RunOutcome& a, const RunOutcome& b) {
    if (a.won != b.won) return a.won;
    if (a.won && a.stars != b.stars) return a.stars > b.stars;
    if (a.won && a.launches != b.launches) return a.launches < b.launches;
    return a.score > b.score;
}

bool LevelSolver::ThreeStars() const { return haveBest_ && best_.outcome.won && best_.outcome.stars == 3; }

double LevelSolver::Elapsed() const { return def_.clock ? def_.clock() - startSeconds_ : 0.0; }

bool LevelSolver::OutOfTime() const { return Elapsed() >= def_.budgetSeconds; }

void LevelSolver::Report() const {
    if (!progress_) return;
    SolveProgress p;
    p.bestScore = haveBest_ ? best_.outcome.score : 0;
    p.bestStars = haveBest_ && best_.outcome.won ? best_.outcome.stars : 0;
    p.secondsLeft = std::max(0.0, def_.budgetSeconds - Elapsed());
    p.runs = runs_;
    progress_(p);
}

void LevelSolver::Consider(const Candidate& c) {
    if (!haveBest_ || Better(c.outcome, best_.outcome)) {
        best_ = c;
        haveBest_ = true;
    }
}

std::vector<LevelSolver::Candidate> LevelSolver::Evaluate(const std::vector<std::vector<Shot>>& sequences) {
    std::vector<Candidate> out;
    // A wider pass meets the sequences of the narrower ones again: their outcomes are known.
    std::vector<std::vector<Shot>> fresh;
    for (const std::vector<Shot>& s : sequences) {
        if (auto known = played_.find(s); known != played_.end())
            out.push_back({s, known->second});
        else
            fresh.push_back(s);
    }
    // In chunks a few runs per job deep, so the budget and the progress bar are looked at often.
    const size_t chunk = static_cast<size_t>(std::max(1, def_.jobs)) * 2;
    // A three-star win ends the pass: every sequence of a pass has as many launches, so nothing
    // left in it could beat that but on score.
    for (size_t first = 0; first < fresh.size() && !OutOfTime() && !ThreeStars(); first += chunk) {
        const size_t last = std::min(fresh.size(), first + chunk);
        std::vector<GameRunDef> defs;
        for (size_t i = first; i < last; ++i) {
            const std::string stem = "run_" + std::to_string(runs_ + (i - first));
            GameRunDef d;
            d.variant = level_.variant;
            d.level = level_.level;
            d.seed = def_.seed;
            d.script = def_.workDir / (stem + ".jsonl");
            d.events = def_.workDir / (stem + ".events.jsonl");
            d.dataDir = def_.workDir / (stem + ".data");
            std::ofstream(d.script) << ReplayScript::Text({}, level_.centre, fresh[i]);
            defs.push_back(std::move(d));
        }
        const std::vector<int> codes = runner_.RunAll(defs, def_.jobs);
        for (size_t i = first; i < last; ++i) {
            const GameRunDef& d = defs[i - first];
            Candidate c{fresh[i], RunOutcome::Read(d.events, codes[i - first])};
            std::error_code ec;
            for (const auto& p : {d.script, d.events, d.dataDir}) std::filesystem::remove_all(p, ec);
            Consider(c);
            played_[c.shots] = c.outcome;
            out.push_back(std::move(c));
        }
        runs_ += static_cast<int>(last - first);
        Report();
    }
    return out;
}

std::vector<LevelSolver::Candidate> LevelSolver::Extend(const Candidate& from, int characterType, bool lastCharacter) {
    auto sequencesOf = [&](const std::vector<Shot>& shots) {
        std::vector<std::vector<Shot>> sequences;
        for (const Shot& s : shots) {
            sequences.push_back(from.shots);
            sequences.back().push_back(s);
        }
        return sequences;
    };
    std::vector<Candidate> all = Evaluate(sequencesOf(CoarseGrid(characterType)));
    std::sort(all.begin(), all.end(),
              [](const Candidate& a, const Candidate& b) { return Ahead(a.outcome, b.outcome); });
    if (all.empty() || ThreeStars()) return all;
    // While characters remain, the next launch is a better use of the time than polishing this
    // one: only the best candidate is refined then.
    const size_t refined = lastCharacter ? kRefine : 1;
    std::vector<Shot> refine;
    for (size_t i = 0; i < std::min(refined, all.size()); ++i)
        for (const Shot& s : Around(all[i].shots.back(), characterType)) refine.push_back(s);
    for (Candidate& c : Evaluate(sequencesOf(refine))) all.push_back(std::move(c));
    std::sort(all.begin(), all.end(),
              [](const Candidate& a, const Candidate& b) { return Ahead(a.outcome, b.outcome); });
    return all;
}

void LevelSolver::Search(int beamWidth) {
    std::vector<Candidate> beam{Candidate{}};
    for (size_t k = 0; k < level_.characters.size() && !beam.empty() && !OutOfTime(); ++k) {
        std::vector<Candidate> next;
        for (const Candidate& b : beam) {
            const bool last = k + 1 == level_.characters.size();
            for (Candidate& c : Extend(b, level_.characters[k], last)) next.push_back(std::move(c));
            if (ThreeStars()) break;
        }
        if (ThreeStars()) break;
        std::sort(next.begin(), next.end(),
                  [](const Candidate& a, const Candidate& b) { return Ahead(a.outcome, b.outcome); });
        // Carry on the best unfinished sequences that differ in what they achieved.
        beam.clear();
        std::set<std::pair<int, int>> seen;
        for (Candidate& c : next) {
            if (beam.size() >= static_cast<size_t>(beamWidth)) break;
            if (c.outcome.won || c.outcome.launches != static_cast<int>(c.shots.size())) continue;
            if (seen.insert({c.outcome.score, c.outcome.defeated}).second) beam.push_back(std::move(c));
        }
    }
}

SolveResult LevelSolver::Solve() {
    startSeconds_ = def_.clock ? def_.clock() : 0.0;
    // A narrow beam is quick and usually enough; a level it cannot crack gets wider passes.
    for (int beam = std::max(1, def_.beam);; beam *= 2) {
        Search(beam);
        if (ThreeStars() || OutOfTime() || beam >= kMaxBeam) break;
    }
    SolveResult r;
    r.seconds = Elapsed();
    r.runs = runs_;
    if (haveBest_ && best_.outcome.won) {
        r.won = true;
        r.stars = best_.outcome.stars;
        r.score = best_.outcome.score;
        r.launches = best_.outcome.launches;
        r.shots = best_.shots;
    } else if (haveBest_) {
        r.score = best_.outcome.score;
    }
    return r;
}
