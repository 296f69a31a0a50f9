// Feeds arbitrary bytes to the NRBF reader. Beyond "no crash, no leak, no undefined
// behaviour", it checks the reader's promises: a rejection names an offset inside the
// input, and whatever is accepted can be written, read back and written again to the same
// bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/formats/NrbfReader.h"
#include "platform/formats/NrbfWriter.h"

namespace {

[[noreturn]] void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "nrbf_reader: %s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = engine::ReadNrbf(std::span(data, size));
    if (!read.ok()) {
        if (read.error.empty() || read.errorOffset > size) Broken("rejection without a place", read.error);
        return 0;
    }
    const auto written = engine::WriteNrbf(*read.root);
    if (!written.ok()) Broken("an accepted graph cannot be written", written.error);
    const auto reread = engine::ReadNrbf(written.bytes);
    if (!reread.ok()) Broken("the writer's output is rejected", reread.error);
    const auto rewritten = engine::WriteNrbf(*reread.root);
    if (!rewritten.ok() || rewritten.bytes != written.bytes) Broken("writing is not stable", rewritten.error);
    return 0;
}
