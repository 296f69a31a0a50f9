// Feeds arbitrary text to the reader of the levels save (Data3, JSON). Beyond "no crash, no
// leak, no undefined behaviour", it checks that a refusal says why, and that whatever is
// accepted is written as compact JSON that reads back to the same record and the same text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/RecordJson.h"

namespace {

[[noreturn]] void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "data3_reader: %s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = RecordJson::DecodeData3(text);
    if (!read) {
        if (read.error().empty()) Broken("refusal without a reason", std::string(text));
        return 0;
    }
    const std::string written = RecordJson::EncodeData3(*read);
    const auto again = RecordJson::DecodeData3(written);
    if (!again) Broken("own output refused", again.error());
    if (!(*again == *read)) Broken("record changed on the way back", written);
    if (RecordJson::EncodeData3(*again) != written) Broken("text changed on the way back", written);
    return 0;
}
