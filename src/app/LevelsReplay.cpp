/*
 * Runs the recorded replays through this same executable and reports those whose verdict is not
 * ok. The options become a ReplayCheckDef, ReplayCheck::Run plays them with a GameRunner, and the
 * verdicts are counted once all are back. Scratch files live in a temporary folder that is removed
 * before the results are printed.
 */
#include "app/LevelsReplay.h"

#include <unistd.h>

#include <cstdio>

#include "app/AssetsFolder.h"
#include "tools/GameRunner.h"
#include "tools/ProgressBar.h"
#include "tools/ReplayCheck.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "plumazo levels replay: %s\n", message.c_str());
    return 2;
}

}  // namespace

int RunLevelsReplay(const LevelsReplayOptions& o) {
    auto assets = FindAssetsFolder(o.assetsDir);
    if (!assets) return Fail(assets.error());
    auto self = GameRunner::OwnExecutable();
    if (!self) return Fail(self.error());
    ReplayCheckDef def;
    def.replaysDir = o.replaysDir.empty() ? *assets / "replays" : std::filesystem::path(o.replaysDir);
    def.variant = o.variant;
    using Mode = ReplayCheckDef::Mode;
    // compareFresh counts only together with afterRestart; alone it still gives Fresh.
    def.mode = !o.afterRestart ? Mode::Fresh : o.compareFresh ? Mode::Both : Mode::AfterRestart;
    def.jobs = o.jobs > 0 ? o.jobs : GameRunner::DefaultJobs();
    // The process id keeps two checks running at the same time out of each other's folder.
    def.workDir = std::filesystem::temp_directory_path() / ("plumazo-replay-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::create_directories(def.workDir, ec);
    if (ec) return Fail(def.workDir.string() + ": " + ec.message());

    // The folder is handed on only if the caller named one; otherwise the runner gets an empty
    // path.
    const GameRunner runner(*self, o.assetsDir.empty() ? std::filesystem::path() : *assets);
    ProgressBar bar;
    const std::vector<ReplayVerdict> verdicts = ReplayCheck::Run(runner, def, [&bar](size_t done, size_t total) {
        // Dividing as doubles keeps the fraction: 3 of 4 gives 0.75, where whole numbers would
        // give 0.
        bar.Show("levels replay", static_cast<double>(done) / static_cast<double>(total),
                 std::to_string(done) + " of " + std::to_string(total) + " replays played");
    });
    bar.Clear();
    // The verdicts are already in memory, and a failed removal lands in `ec` without changing the
    // exit code.
    std::filesystem::remove_all(def.workDir, ec);
    int failed = 0;
    for (const ReplayVerdict& v : verdicts) {
        if (v.ok) continue;
        ++failed;
        std::printf("game %d level %d (%s): %s\n", v.header.variant, v.header.level, v.file.filename().string().c_str(),
                    v.why.c_str());
    }
    // Tested first because an empty list also has no failures and would otherwise be reported as
    // every replay winning.
    if (verdicts.empty()) std::printf("no replays below %s\n", def.replaysDir.string().c_str());
    else if (failed == 0 && o.afterRestart)
        std::printf("%zu replay(s): every one still wins with its recorded stars after a restart, playing as on a "
                    "fresh start\n",
                    verdicts.size());
    else if (failed == 0) std::printf("%zu replay(s): every one still wins with its recorded stars\n", verdicts.size());
    else std::printf("%d of %zu replay(s) no longer win with their recorded stars\n", failed, verdicts.size());
    return failed == 0 ? 0 : 1;
}
