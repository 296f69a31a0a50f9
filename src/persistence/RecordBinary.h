#pragma once

#include <string>
#include <string_view>

#include "persistence/Data1.h"
#include "persistence/Data2.h"
#include "platform/core/Result.h"

// The binary files of Data1 and Data2: one serialized object graph each, in the standard
// binary serialization format, laid out as the reference serializer writes a plain class
// graph (header, library, the record's class with its members, then the nested records and
// primitive arrays it references, message end). Absent arrays and nested records are nulls.
//
// Decoding is strict: the root must be the record's class, every primitive member must be
// there with its type, and an array or nested record must be of the declared kind or null.
// A file that breaks any of that is refused as a whole, with a message saying what is wrong.
class RecordBinary {
public:
    static engine::Result<std::string> EncodeData1(const Data1& record);
    static engine::Result<Data1> DecodeData1(std::string_view bytes);
    static engine::Result<std::string> EncodeData2(const Data2& record);
    static engine::Result<Data2> DecodeData2(std::string_view bytes);

    // The class name of a stream's root object ("Data1", "Data2", ...), or why it is not a
    // readable stream.
    static engine::Result<std::string> RootClassName(std::string_view bytes);
};
