/*
 * Turns the options into a list of levels, runs a LevelSolver over them one after another, and
 * keeps each outcome in a Row that feeds both the replay file and the closing table. Options,
 * assets, executable and replay folders are checked before the first search, and a refusal there
 * ends with code 2. The searches share one GameRunner, one SolveDef and one work folder, which is
 * removed before the table is printed. A replay that fails to be written is reported on standard
 * error but leaves the exit code alone, since that counts levels not won.
 */
#include "app/LevelsSolve.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>

#include "app/AssetsFolder.h"
#include "level/LevelManagerSO.h"
#include "tools/GameRunner.h"
#include "tools/LevelInfo.h"
#include "tools/LevelSolver.h"
#include "tools/OutputPath.h"
#include "tools/ProgressBar.h"
#include "tools/ReplayScript.h"

namespace {

// A steady clock does not jump when the system time is changed, so budgets measured with it hold.
// Its values mean something only as differences.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Row {
    LevelInfo level;
    SolveResult result;
    bool written = false;
    // Set even when an existing replay is kept, so `written` is what tells whether this run
    // produced the file.
    std::filesystem::path file;  // the replay written
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "plumazo levels solve: %s\n", message.c_str());
    return 2;
}

// The replay already there, when it promises more stars than the new one: a worse search
// (a smaller budget) never overwrites a better replay.
bool KeepExisting(const std::filesystem::path& file, int stars) {
    // Equal stars do not protect the old file: a 2-star replay gives way to a new 2-star one
    // whatever the scores, while a 3-star one stays. With no header to read, the new replay is
    // written.
    auto header = ReplayScript::ReadHeader(file);
    return header && header->stars > stars;
}

// False has two meanings, told apart by `error`: left empty, a better replay was kept; filled in,
// the writing failed.
bool WriteReplay(const std::filesystem::path& replays, Row& row, std::uint64_t seed, std::string& error) {
    const auto folder = replays / LevelInfo::Folder(row.level.variant);
    const auto file = folder / ReplayScript::FileName(row.level.level);
    row.file = std::filesystem::absolute(file);
    if (KeepExisting(file, row.result.stars)) return false;
    std::error_code ec;
    // The result is not looked at here: without the folder the stream below cannot open, and the
    // check after the flush reports it.
    std::filesystem::create_directories(folder, ec);
    const ReplayHeader h{row.level.variant, row.level.level, row.result.stars, row.result.score, row.result.launches,
                         seed};
    // Written beside and renamed, so an interrupted solve never leaves half a replay.
    const auto temporary = file.string() + ".tmp";
    {
        // The inner scope closes the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::binary);
        out << ReplayScript::Text(h, row.level.centre, row.result.shots);
        // Flushing brings out errors still hidden in the buffer; a failed open or write also shows
        // here, as the stream stays in its failed state.
        if (!out.flush()) {
            error = temporary + ": cannot be written";
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) error = file.string() + ": " + ec.message();
    return !ec;
}

void PrintTable(const std::vector<Row>& rows) {
    std::printf("%-5s %-6s %-4s %-6s %-6s %-9s %-8s %s\n", "game", "level", "won", "stars", "score", "launches",
                "search", "runs");
    for (const Row& r : rows)
        std::printf("%-5d %-6d %-4s %-6d %-6d %-9d %-8s %d\n", r.level.variant, r.level.level, r.result.won ? "yes" : "no",
                    r.result.stars, r.result.score, r.result.launches, fmt::format("{:.0f} s", r.result.seconds).c_str(),
                    r.result.runs);
    // Levels lost or won with fewer than 3 stars, as "game:level" counted from 0: game 0, level 4
    // won with 2 stars is listed as 0:4.
    std::vector<std::string> short3;
    for (const Row& r : rows)
        if (!r.result.won || r.result.stars < 3) short3.push_back(fmt::format("{}:{}", r.level.variant, r.level.level));
    std::printf("%zu level(s), %zu without a three-star win%s%s\n", rows.size(), short3.size(),
                short3.empty() ? "" : ": ", fmt::format("{}", fmt::join(short3, " ")).c_str());
}

}  // namespace

int RunLevelsSolve(const LevelsSolveOptions& o) {
    // The two sides are equal when both were given (true, true) or neither was (false, false).
    if (o.all == (o.level >= 0)) return Fail("give either --level N or --all");
    auto assets = FindAssetsFolder(o.assetsDir);
    if (!assets) return Fail(assets.error());
    auto self = GameRunner::OwnExecutable();
    if (!self) return Fail(self.error());

    std::vector<LevelInfo> levels;
    for (int v = 0; v < 2; ++v) {
        const bool wanted = o.variant >= 0 ? v == o.variant : (o.all || v == 0);
        if (!wanted) continue;
        auto count = LevelInfo::Count(*assets, v);
        if (!count) return Fail(count.error());
        // The range excludes its end, so a single level 7 is 7 to 8. The count does not limit a
        // single level; LevelInfo::Read gets the number as given.
        int desde = o.all ? 0 : o.level, hasta = o.all ? *count : o.level + 1;
        if (o.all && o.map >= 0) {
            // With 42 levels to a map, map 2 runs from 84 up to but not including 126, or stops at
            // the count if that is lower.
            desde = o.map * LevelManagerSO::kNivelesPorMapa;
            hasta = std::min(*count, desde + LevelManagerSO::kNivelesPorMapa);
        }
        for (int n = desde; n < hasta; ++n) {
            auto info = LevelInfo::Read(*assets, v, n);
            if (!info) return Fail(info.error());
            levels.push_back(std::move(*info));
        }
    }

    // The process id keeps solves running at the same time out of each other's folder.
    const auto work = std::filesystem::temp_directory_path() / ("plumazo-solve-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::create_directories(work, ec);
    if (ec) return Fail(work.string() + ": " + ec.message());
    const GameRunner runner(*self, o.assetsDir.empty() ? std::filesystem::path() : *assets);
    const std::filesystem::path replays = o.replaysDir.empty() ? *assets / "replays" : std::filesystem::path(o.replaysDir);
    // Before minutes of search per level: each game's replay folder must take its files.
    for (int v = 0; v < 2; ++v) {
        // A game with no chosen level is skipped, so its folder cannot hold up the other game's
        // solve.
        const bool used = std::any_of(levels.begin(), levels.end(), [v](const LevelInfo& l) { return l.variant == v; });
        if (!used) continue;
        if (const std::string cannot = OutputPath::CannotWriteIn(replays / LevelInfo::Folder(v)); !cannot.empty()) {
            // The work folder exists by now, so this early exit has to remove it too.
            std::filesystem::remove_all(work, ec);
            return Fail(cannot);
        }
    }
    SolveDef def;
    def.budgetSeconds = o.budgetSeconds;
    def.jobs = o.jobs > 0 ? o.jobs : GameRunner::DefaultJobs();
    def.beam = o.beam;
    def.seed = o.seed;
    def.workDir = work;
    def.clock = WallSeconds;

    ProgressBar bar;
    std::vector<Row> rows;
    int failures = 0;
    for (const LevelInfo& level : levels) {
        const std::string label = fmt::format("game {} level {:>2}", level.variant, level.level);
        LevelSolver solver(runner, level, def, [&](const SolveProgress& p) {
            // The bar shows time used, not search progress: with a budget of 120 s and 30 s left,
            // 90 / 120 fills it to 0.75.
            const double spent = def.budgetSeconds - p.secondsLeft;
            bar.Show(label, spent / def.budgetSeconds,
                     fmt::format("best {} ({} stars), {:.0f} s left, {} runs", p.bestScore, p.bestStars, p.secondsLeft,
                                 p.runs));
        });
        // The whole search of the level runs inside this initialiser; the last two fields wait for
        // WriteReplay.
        Row row{level, solver.Solve(), false, {}};
        std::string error;
        if (row.result.won && row.result.stars >= o.minStars) row.written = WriteReplay(replays, row, o.seed, error);
        if (!error.empty()) std::fprintf(stderr, "plumazo levels solve: %s\n", error.c_str());
        bar.Finish(fmt::format("{}: {}", label,
                               row.result.won ? fmt::format("won, {} stars, {} in {} launches{}", row.result.stars,
                                                            row.result.score, row.result.launches,
                                                            row.written ? ", replay written to " + row.file.string() : "")
                                              : fmt::format("not won (best score {})", row.result.score)));
        // A win below minStars gets no replay but is still a win here.
        if (!row.result.won) ++failures;
        rows.push_back(std::move(row));
    }
    std::filesystem::remove_all(work, ec);
    PrintTable(rows);
    return failures == 0 ? 0 : 1;
}
