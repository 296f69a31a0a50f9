#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// Game code that throws inside a hook, a routine or a callback does not take the frame loop
// down: the exception is reported here (log line, `error` event, a count the headless runner
// turns into exit code 1) and the loop goes on with the next behaviour.
void ReportError(std::string_view phase, std::string_view where, std::exception_ptr error);
void ReportError(std::string_view phase, std::string_view where, std::string_view message);
int ReportedErrorCount();
void ResetReportedErrors();
// Where reported errors go besides the log (the engine points this at its event log).
void SetErrorSink(std::function<void(std::string_view phase, std::string_view where, std::string_view what)> sink);

// A readable C++ type name ("Honda" rather than its mangled form).
std::string TypeName(const std::type_info& type);

// Runs fn and reports anything it throws. Returns false when it threw.
template <class Fn>
bool Guarded(std::string_view phase, std::string_view where, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        ReportError(phase, where, std::current_exception());
        return false;
    }
}

// The same, naming the place by a type: the readable name is only made when fn throws, because
// demangling costs a heap allocation and this guards every hook of every frame.
template <class Fn>
bool Guarded(std::string_view phase, const std::type_info& where, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        ReportError(phase, TypeName(where), std::current_exception());
        return false;
    }
}

}  // namespace engine
