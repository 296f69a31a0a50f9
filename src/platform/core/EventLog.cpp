#include "platform/core/EventLog.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// Fields may carry outside text (a damaged save's parse message quotes its bytes): text that is
// not UTF-8 is written with U+FFFD in place of each bad sequence, and listeners get the same
// repaired line, so no reader of the log meets what JSON cannot hold.
std::string Dump(nlohmann::json& line) {
    try {
        return line.dump();
    } catch (const nlohmann::json::type_error&) {
        std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        line = nlohmann::json::parse(text);
        return text;
    }
}

}  // namespace

EventLog::~EventLog() { Close(); }

bool EventLog::Open(const std::filesystem::path& path, std::string& error) {
    // Closing first lets a log be reopened on another path without leaking the earlier handle.
    Close();
    if (path == "-") {
        file_ = stdout;
        ownsFile_ = false;
        return true;
    }
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = std::string("cannot write the event log ") + path.string() + ": " + std::strerror(errno);
        return false;
    }
    ownsFile_ = true;
    return true;
}

void EventLog::Close() {
    // Standard output belongs to the process, so it is flushed but left open.
    if (file_ && ownsFile_) std::fclose(file_);
    else if (file_) std::fflush(file_);
    file_ = nullptr;
    ownsFile_ = false;
}

void EventLog::Log(std::string_view event) {
    if (Wanted()) Log(event, Fields::object());
}

void EventLog::Log(std::string_view event, const Fields& fields) {
    if (!Wanted()) return;
    nlohmann::json line = nlohmann::json::object();
    // Rounded so that logs of the same run compare equal as text across builds.
    line["t"] = std::round(time_.time * 1e6) / 1e6;
    line["rt"] = std::round(time_.unscaledTime * 1e6) / 1e6;
    line["frame"] = time_.frameCount;
    line["event"] = event;
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    // Only a file reads the text: a listener (a script's `until`) takes the object itself.
    if (file_) {
        const std::string text = Dump(line);
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);
    }
    // Copy: a listener may add or remove listeners.
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) listener(event, line);
}


int EventLog::AddListener(Listener listener) {
    // Ids count up and aren't reused, so removing a stale id can't drop a newer listener.
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void EventLog::RemoveListener(int id) {
    std::erase_if(listeners_, [&](const auto& entry) { return entry.first == id; });
}

void LogEvent(std::string_view event, const nlohmann::json& fields) {
    if (Engine* engine = Engine::Current()) engine->GetEvents().Log(event, fields);
}

void LogEvent(std::string_view event) {
    if (Engine* engine = Engine::Current()) engine->GetEvents().Log(event);
}

bool EventsWanted() {
    Engine* engine = Engine::Current();
    return engine != nullptr && engine->GetEvents().Wanted();
}

}  // namespace engine
