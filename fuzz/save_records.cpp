// Feeds arbitrary bytes to the readers of the binary saves (Data1 and Data2) as the game maps
// them onto its records. Beyond "no crash, no leak, no undefined behaviour", whatever a reader
// accepts must write back to bytes that read to the same record.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "persistence/RecordBinary.h"

namespace {

[[noreturn]] void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "save_records: %s: %s\n", what, detail.c_str());
    std::abort();
}

template <class R>
void RoundTrip(const engine::Result<R>& read, engine::Result<std::string> (*encode)(const R&),
               engine::Result<R> (*decode)(std::string_view)) {
    if (!read) {
        if (read.error().empty()) Broken("refusal without a reason", "");
        return;
    }
    const auto bytes = encode(*read);
    if (!bytes) Broken("accepted record does not write", bytes.error());
    const auto again = decode(*bytes);
    if (!again) Broken("own output refused", again.error());
    if (!(*again == *read)) Broken("record changed on the way back", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RoundTrip(RecordBinary::DecodeData1(bytes), &RecordBinary::EncodeData1, &RecordBinary::DecodeData1);
    RoundTrip(RecordBinary::DecodeData2(bytes), &RecordBinary::EncodeData2, &RecordBinary::DecodeData2);
    return 0;
}
