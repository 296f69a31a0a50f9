#include "app/RunServer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/GameStart.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

constexpr int kBadRuns = 2;

int Refuse(const std::string& message, int code) {
    std::fprintf(stderr, "plumazo --runs: %s\n", message.c_str());
    return code;
}

bool RefuseRuns(const std::string& message) {
    Refuse(message, kBadRuns);
    return false;
}

// The runs of the file, each the common options with its own; false with the complaint made
// when a line is not a run.
bool ReadRuns(const AppOptions& common, const std::filesystem::path& file, std::vector<AppOptions>& runs) {
    std::ifstream in(file);
    if (!in) return RefuseRuns(file.string() + ": cannot be read");
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty()) continue;
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        const auto where = file.string() + ":" + std::to_string(number) + ": ";
        if (!j.is_object()) return RefuseRuns(where + "not a JSON object");
        AppOptions o = common;
        try {
            o.variant = j.value("variant", common.variant);
            o.level = j.value("level", common.level);
            o.seed = j.value("seed", common.seed);
            o.script = j.value("script", common.script);
            // Runs playing at once cannot share one log.
            o.events = j.value("events", std::string());
            o.dataDir = j.value("data_dir", common.dataDir);
        } catch (const nlohmann::json::exception& e) {
            return RefuseRuns(where + e.what());
        }
        runs.push_back(std::move(o));
    }
    return true;
}

#ifndef __EMSCRIPTEN__

// A process forked while another thread runs holds that thread's locks with no one to free
// them: forking is sound only from a process of one thread.
bool OneThread() {
    std::error_code ec;
    int threads = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        ++threads;
    return !ec && threads == 1;
}

void Report(size_t index, int code) {
    char line[48];
    const int n = std::snprintf(line, sizeof line, "%zu %d\n", index, code);
    if (write(STDOUT_FILENO, line, static_cast<size_t>(n)) != n) std::perror("plumazo --runs: reporting");
}

// In the forked process: the run, with the output a separately started run would have had
// (none: the tools read the event log), then the process's ordinary end.
[[noreturn]] void PlayForked(std::shared_ptr<GameStart> start, const AppOptions& run) {
    const int devNull = open("/dev/null", O_RDWR);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(devNull, fd);
    if (devNull > STDERR_FILENO) close(devNull);
    const int code = PlayGame(std::move(start), run);
    std::exit(code);
}

int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

#endif

}  // namespace

int RunServer::Serve(const AppOptions& common, const std::filesystem::path& runsFile, int jobs) {
#ifdef __EMSCRIPTEN__
    (void)common, (void)runsFile, (void)jobs;
    return Refuse("a web page cannot start processes", 1);
#else
    if (!common.headless) return Refuse("needs --headless", kBadRuns);
    std::vector<AppOptions> runs;
    if (!ReadRuns(common, runsFile, runs)) return kBadRuns;
    // Each run opens its own log, in its own process.
    AppOptions shared = common;
    shared.events.clear();
    int code = 0;
    std::shared_ptr<GameStart> start = StartGame(shared, code);
    if (!start) return code;
    if (!OneThread()) return Refuse("the start left threads running; cannot fork runs from it", 1);
    std::map<pid_t, size_t> playing;
    size_t next = 0;
    while (next < runs.size() || !playing.empty()) {
        while (playing.size() < static_cast<size_t>(std::max(1, jobs)) && next < runs.size()) {
            std::fflush(nullptr);  // else what is buffered would be written once more by the child
            const pid_t pid = fork();
            if (pid == 0) PlayForked(std::move(start), runs[next]);
            if (pid < 0) Report(next, -1);
            else playing[pid] = next;
            ++next;
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        if (ended < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (auto it = playing.find(ended); it != playing.end()) {
            Report(it->second, ExitCode(status));
            playing.erase(it);
        }
    }
    return 0;
#endif
}
