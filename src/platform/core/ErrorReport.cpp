/*
 * Turns a failure caught in game code into a count, a log line and a call to one replaceable sink.
 * The exception overload of ReportError only extracts a message and forwards to the string
 * overload, so both kinds of report take the same path.
 */
#include "platform/core/ErrorReport.h"

#include <cxxabi.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

int& Count() {
    static int count = 0;
    return count;
}

std::function<void(std::string_view, std::string_view, std::string_view)>& Sink() {
    static std::function<void(std::string_view, std::string_view, std::string_view)> sink;
    return sink;
}

// An exception_ptr can't be inspected directly, so it is rethrown and caught here; a null pointer
// gives "no exception".
std::string Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
    return "no exception";
}

}  // namespace

void ReportError(std::string_view phase, std::string_view where, std::exception_ptr error) {
    ReportError(phase, where, Describe(error));
}

void ReportError(std::string_view phase, std::string_view where, std::string_view message) {
    ++Count();
    spdlog::error("{} in {}: {}", phase, where, message);
    if (Sink()) Sink()(phase, where, message);
}

int ReportedErrorCount() { return Count(); }
void ResetReportedErrors() { Count() = 0; }

void SetErrorSink(std::function<void(std::string_view, std::string_view, std::string_view)> sink) {
    Sink() = std::move(sink);
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence the free deleter. If it fails, the raw
    // mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace engine
