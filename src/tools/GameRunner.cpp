/*
 * Launches the game as child processes and collects one exit code per run. RunAll first groups the
 * runs without extra arguments by seed and hands each group to a single server process, which gets
 * its runs in a list file and reports results over a pipe. Whatever no server reported is then
 * started singly by a pool of threads. Codes are stored by the run's position in the caller's
 * list, so the order in which runs end does not matter, and -1 stands for a run without an exit
 * code.
 */
#include "tools/GameRunner.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

extern char** environ;

GameRunner::GameRunner(std::filesystem::path executable, std::filesystem::path assetsDir)
    : executable_(std::move(executable)), assetsDir_(std::move(assetsDir)) {}

engine::Result<std::filesystem::path> GameRunner::OwnExecutable() {
    std::error_code ec;
    // On Linux this link names the running binary, whatever the working directory or the way it
    // was called.
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return engine::Result<std::filesystem::path>::Failure("cannot find the game's own executable: " + ec.message());
    return self;
}

// The cores this process may run on (taskset, a container's share), not all the machine has:
// more game processes than cores only make each one wait.
// A web page has no affinity to ask (nor processes to start).
int GameRunner::DefaultJobs() {
#ifndef __EMSCRIPTEN__
    cpu_set_t cores;
    // If the affinity call fails, the hardware count below is used instead.
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
#endif
    // The library may report 0 when the count is unknown, hence the minimum of 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

std::vector<std::string> GameRunner::Arguments(const GameRunDef& def) const {
    std::vector<std::string> args{executable_.string(), "--headless",   "--scene",   "Juego",
                                  "--variant",          std::to_string(def.variant), "--level",
                                  std::to_string(def.level), "--seed", std::to_string(def.seed),
                                  "--script",           def.script.string(), "--events", def.events.string(),
                                  "--data-dir",         def.dataDir.string(), "--log-level", "off"};
    if (!assetsDir_.empty()) args.insert(args.end(), {"--assets", assetsDir_.string()});
    // Extra arguments go last, after all the standard ones.
    args.insert(args.end(), def.extraArgs.begin(), def.extraArgs.end());
    return args;
}


namespace {

// Starts `args` with standard input and error on /dev/null and standard output on `out`; its pid,
// or -1.
pid_t Spawn(const std::vector<std::string>& args, int out) {
    std::vector<char*> argv;
    // The pointers borrow the strings of `args`, which must outlive the spawn call; the cast only
    // satisfies its signature.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicate on standard output does not inherit close-on-exec, so it stays open in the
    // child while the pipe's original ends close.
    if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    else posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself instead of setting errno, so 0 is the one
    // success value.
    return started == 0 ? pid : -1;
}

int Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal caught by this process can interrupt the wait while the child is still running,
        // so the wait is repeated.
        if (errno != EINTR) return -1;
    }
    // Exit codes are 0 to 255, so -1 cannot be mistaken for one; a child killed by a signal gives
    // -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void GameRunner::Serve(const std::vector<GameRunDef>& defs, const std::vector<size_t>& which, int jobs,
                       std::vector<int>& codes, std::vector<bool>& done, size_t& finishedCount,
                       const std::function<void(size_t done, size_t total)>& finished) const {
    // `which` must not be empty. RunAll keeps to this, since a seed's group comes into being with
    // its first run.
    const GameRunDef& first = defs[which.front()];
    // The process id and the group's first run keep list names apart: groups {0, 2} and {1} of one
    // process end in _0 and _1.
    const std::filesystem::path list =
        first.events.parent_path() / ("runs_" + std::to_string(getpid()) + "_" + std::to_string(which.front()) + ".jsonl");
    bool written = false;
    {
        std::ofstream out(list);
        for (size_t i : which) {
            const GameRunDef& d = defs[i];
            out << nlohmann::json{{"variant", d.variant}, {"level", d.level},           {"seed", d.seed},
                                  {"script", d.script.string()}, {"events", d.events.string()},
                                  {"data_dir", d.dataDir.string()}}
                       .dump()
                << "\n";
        }
        // The flush brings out write errors before the result is read, and the end of this block
        // closes the file before the server is started.
        written = static_cast<bool>(out.flush());
    }
    std::error_code ec;
    // A list that could not be written leaves its runs to be started alone.
    if (!written) {
        std::filesystem::remove(list, ec);
        return;
    }
    std::vector<std::string> args{executable_.string(), "--headless", "--scene", "Juego", "--seed",
                                  std::to_string(first.seed), "--log-level", "off", "--runs", list.string(),
                                  "--jobs", std::to_string(std::max(1, jobs))};
    if (!assetsDir_.empty()) args.insert(args.end(), {"--assets", assetsDir_.string()});
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    const pid_t server = Spawn(args, pipeEnds[1]);
    // The parent must drop its copy of the write end, or the read loop below would never see the
    // end of the pipe after the server exits.
    close(pipeEnds[1]);
    if (FILE* results = fdopen(pipeEnds[0], "r")) {
        size_t index = 0;
        int code = 0;
        while (server >= 0 && std::fscanf(results, "%zu %d", &index, &code) == 2) {
            // The index counts lines of the list, not entries of `defs`: with `which` {2, 5}, the
            // result "1 0" sets codes[5] to 0. An index out of range or a run already reported is
            // ignored, so no run is counted twice.
            if (index >= which.size() || done[which[index]]) continue;
            codes[which[index]] = code;
            done[which[index]] = true;
            if (finished) finished(++finishedCount, defs.size());
        }
        // This also closes the descriptor. It comes before the wait because a server still writing
        // to a full, unread pipe could block forever.
        std::fclose(results);
    } else {
        close(pipeEnds[0]);
    }
    // Reaps the server; its own exit code is not needed, as each run's result came through the
    // pipe.
    if (server >= 0) Wait(server);
    std::filesystem::remove(list, ec);
}

int GameRunner::Run(const GameRunDef& def) const {
    // The game's own output would tear the progress bar; its event log says what happened.
    const pid_t pid = Spawn(Arguments(def), -1);
    return pid < 0 ? -1 : Wait(pid);
}

std::vector<int> GameRunner::RunAll(const std::vector<GameRunDef>& defs, int jobs,
                                    const std::function<void(size_t done, size_t total)>& finished) const {
    // Every run starts as -1, which remains the answer for one that cannot be started.
    std::vector<int> codes(defs.size(), -1);
    std::vector<bool> served(defs.size(), false);
    size_t done = 0;
    // Runs of one seed share a start; a run with extra arguments (a window, a picture) is
    // started alone, and so is any run a failed start left unplayed.
    std::map<std::uint64_t, std::vector<size_t>> bySeed;
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].extraArgs.empty()) bySeed[defs[i].seed].push_back(i);
    // Groups are served one after another on this thread, so the job limits of two servers never
    // add up, and `served` and `done` need no lock yet.
    for (const auto& [seed, which] : bySeed) Serve(defs, which, jobs, codes, served, done, finished);
    std::vector<size_t> alone;
    for (size_t i = 0; i < defs.size(); ++i)
        if (!served[i]) alone.push_back(i);
    std::atomic<size_t> next{0};
    std::mutex reporting;
    auto worker = [&] {
        // The atomic counter hands out each position once; a worker stops when its number is past
        // the end. Threads write to different elements of `codes`, so only the report needs the
        // lock.
        for (size_t k = next++; k < alone.size(); k = next++) {
            const size_t i = alone[k];
            codes[i] = Run(defs[i]);
            if (!finished) continue;
            const std::lock_guard<std::mutex> lock(reporting);
            finished(++done, defs.size());
        }
    };
    std::vector<std::thread> workers;
    // Three runs with eight jobs start three threads; with no runs left, none start.
    const size_t n = std::min(alone.size(), static_cast<size_t>(std::max(1, jobs)));
    for (size_t w = 0; w < n; ++w) workers.emplace_back(worker);
    for (std::thread& t : workers) t.join();
    return codes;
}
