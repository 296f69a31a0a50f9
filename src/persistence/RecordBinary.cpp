#include "persistence/RecordBinary.h"

namespace {
constexpr char kUnavailable[] = "the binary save format is not part of this build yet";
}

engine::Result<std::string> RecordBinary::EncodeData1(const Data1&) {
    return engine::Result<std::string>::Failure(kUnavailable);
}
engine::Result<Data1> RecordBinary::DecodeData1(std::string_view) { return engine::Result<Data1>::Failure(kUnavailable); }
engine::Result<std::string> RecordBinary::EncodeData2(const Data2&) {
    return engine::Result<std::string>::Failure(kUnavailable);
}
engine::Result<Data2> RecordBinary::DecodeData2(std::string_view) { return engine::Result<Data2>::Failure(kUnavailable); }
