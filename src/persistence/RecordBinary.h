#pragma once

#include <string>
#include <string_view>

#include "persistence/Data1.h"
#include "persistence/Data2.h"
#include "platform/core/Result.h"

// The binary files of Data1 and Data2: one serialized object graph each, in the standard
// binary serialization format (header, library, the record's class with its members, nested
// records and primitive arrays, message end).
class RecordBinary {
public:
    static engine::Result<std::string> EncodeData1(const Data1& record);
    static engine::Result<Data1> DecodeData1(std::string_view bytes);
    static engine::Result<std::string> EncodeData2(const Data2& record);
    static engine::Result<Data2> DecodeData2(std::string_view bytes);
};
