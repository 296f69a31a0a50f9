/*
 * Runs the game as a child process through the shell and gathers its exit code, output and event
 * log. Scripts, data and results live in a TempFolder, which must outlive the run; later runs in
 * the same folder reuse the same file names.
 */
#include "support/Scenario.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

namespace {

// A file that cannot be opened reads as empty text.
std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Single quotes stop the shell from expanding anything; a quote inside is closed, escaped and
// reopened, so it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

std::vector<nlohmann::json> ScenarioRun::Named(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : events)
        if (e.value("event", "") == name) out.push_back(e);
    return out;
}

TempFolder::TempFolder() {
    // The counter separates folders within a process; the process id and random number separate
    // test programs running side by side.
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("plumazo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error code form does not throw on a failed removal, as a destructor must not.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path WriteScript(const TempFolder& folder, const std::vector<std::string>& lines,
                                  const std::string& name) {
    const auto path = folder / name;
    std::ofstream out(path);
    for (const auto& l : lines) out << l << "\n";
    return path;
}

ScenarioRun RunPlumazo(const TempFolder& folder, const std::vector<std::string>& args) {
    const auto events = folder / "events.jsonl";
    const auto out = folder / "stdout.txt";
    const auto err = folder / "stderr.txt";
    std::string command = Quote(PLUMAZO_BINARY) + " --headless --events " + Quote(events.string()) + " --data-dir " +
                          Quote((folder / "data").string());
    for (const auto& a : args) command += " " + Quote(a);
    // Empty standard input keeps the game from waiting on the terminal.
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string()) + " </dev/null";
    ScenarioRun run;
    const int status = std::system(command.c_str());
    // -1 means the shell did not exit normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.stdoutText = ReadText(out);
    run.stderrText = ReadText(err);
    std::istringstream lines(ReadText(events));
    std::string line;
    while (std::getline(lines, line)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        // Lines that are not valid JSON, such as one cut short by a crash, are skipped.
        if (!j.is_discarded()) run.events.push_back(std::move(j));
    }
    return run;
}

std::filesystem::path FixturePath(const std::string& relative) { return std::filesystem::path(PLUMAZO_TEST_FIXTURES) / relative; }

std::filesystem::path FixtureWithGameSprites(const TempFolder& folder, const std::string& fixture) {
    namespace fs = std::filesystem;
    const fs::path assets = folder / ("assets-" + fs::path(fixture).filename().string());
    fs::copy(FixturePath(fixture), assets, fs::copy_options::recursive);
    const fs::path juego = fs::path(PLUMAZO_SOURCE_ASSETS) / "sprites";
    fs::create_directories(assets / "sprites");
    for (const fs::directory_entry& e : fs::directory_iterator(juego)) {
        // A folder the fixture already has wins; the others are linked, not copied.
        const fs::path propia = assets / "sprites" / e.path().filename();
        if (e.is_directory() && !fs::exists(propia)) fs::create_directory_symlink(e.path(), propia);
    }
    return assets;
}
