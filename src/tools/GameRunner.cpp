#include "tools/GameRunner.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

extern char** environ;

GameRunner::GameRunner(std::filesystem::path executable, std::filesystem::path assetsDir)
    : executable_(std::move(executable)), assetsDir_(std::move(assetsDir)) {}

engine::Result<std::filesystem::path> GameRunner::OwnExecutable() {
    std::error_code ec;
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
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

std::vector<std::string> GameRunner::Arguments(const GameRunDef& def) const {
    std::vector<std::string> args{executable_.string(), "--headless",   "--scene",   "Juego",
                                  "--variant",          std::to_string(def.variant), "--level",
                                  std::to_string(def.level), "--seed", std::to_string(def.seed),
                                  "--script",           def.script.string(), "--events", def.events.string(),
                                  "--data-dir",         def.dataDir.string(), "--log-level", "off"};
    if (!assetsDir_.empty()) args.insert(args.end(), {"--assets", assetsDir_.string()});
    args.insert(args.end(), def.extraArgs.begin(), def.extraArgs.end());
    return args;
}

int GameRunner::Run(const GameRunDef& def) const {
    const std::vector<std::string> args = Arguments(def);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The game's own output would tear the progress bar; its event log says what happened.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<int> GameRunner::RunAll(const std::vector<GameRunDef>& defs, int jobs,
                                    const std::function<void(size_t done, size_t total)>& finished) const {
    std::vector<int> codes(defs.size(), -1);
    std::atomic<size_t> next{0};
    std::mutex reporting;
    size_t done = 0;
    auto worker = [&] {
        for (size_t i = next++; i < defs.size(); i = next++) {
            codes[i] = Run(defs[i]);
            if (!finished) continue;
            const std::lock_guard<std::mutex> lock(reporting);
            finished(++done, defs.size());
        }
    };
    std::vector<std::thread> workers;
    const size_t n = std::min(defs.size(), static_cast<size_t>(std::max(1, jobs)));
    for (size_t w = 0; w < n; ++w) workers.emplace_back(worker);
    for (std::thread& t : workers) t.join();
    return codes;
}
