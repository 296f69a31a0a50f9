/*
 * Turns two save commands into SaveTool calls: each function returns the process exit code, sends
 * its result to standard output or a file, and puts the reason for a failure on standard error.
 */
#include "app/SaveCommand.h"

#include <cstdio>
#include <string>

#include "persistence/SaveTool.h"
#include "platform/storage/Files.h"

namespace {

int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "plumazo save: %s\n", message.c_str());
    return code;
}

}  // namespace

int RunSaveShow(const std::string& file) {
    auto shown = SaveTool::Show(file);
    if (!shown) return Fail(shown.error(), 2);
    std::fputs(shown->c_str(), stdout);
    return 0;
}

int RunSaveWrite(const std::string& record, const std::string& in, const std::string& out) {
    auto bytes = SaveTool::Encode(record, in);
    if (!bytes) return Fail(bytes.error(), 2);
    // Reached only once the record has been encoded, so bad input leaves OUT untouched.
    engine::Status written = engine::Files::WriteAtomic(out, std::string_view(*bytes));
    return written ? 0 : Fail(written.error(), 1);
}
