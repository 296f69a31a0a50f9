#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Time;

// The game's telemetry and the tests' eyes: one JSON object per line,
//   {"t": scaled time, "rt": unscaled time, "frame": n, "event": "name", ...fields}
// written to a file or standard output when one is open, and handed to listeners (the headless
// script's `until` step) either way. Events are rare (a launch, a break, a save), so building
// a JSON object for each is fine while someone reads them; nothing logs per frame. A player's
// game has no file and no listener: then nothing is built, and code that logs on play frames
// asks Wanted() (EventsWanted()) before it builds the fields, so those frames allocate nothing.
class EventLog {
public:
    using Fields = nlohmann::json;
    using Listener = std::function<void(std::string_view event, const nlohmann::json& line)>;

    explicit EventLog(const Time& time) : time_(time) {}
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog();

    // "-" is standard output. False (with the reason in `error`) when the file cannot be opened.
    [[nodiscard]] bool Open(const std::filesystem::path& path, std::string& error);
    void Close();

    // True while a file is open or a listener is registered: someone would see an event.
    bool Wanted() const { return file_ != nullptr || !listeners_.empty(); }

    // Does nothing unless Wanted().
    void Log(std::string_view event, const Fields& fields);
    void Log(std::string_view event);

    int AddListener(Listener listener);
    void RemoveListener(int id);

private:
    const Time& time_;
    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

// The one call through which game code logs an event, to the current engine's log.
void LogEvent(std::string_view event, const nlohmann::json& fields);
void LogEvent(std::string_view event);

// Whether the current engine's log would see an event; code logging on play frames asks first,
// so it builds no fields that nobody reads.
bool EventsWanted();

}  // namespace engine
