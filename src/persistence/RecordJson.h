#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "persistence/Data1.h"
#include "persistence/Data2.h"
#include "persistence/Data3.h"
#include "platform/core/Result.h"

// The saved records as JSON objects: field names as in the records, members in record order,
// nested records as objects, absent arrays and records as null. This is the text of the Data3
// file, and what the save tool shows and reads for all three records.
//
// Reading is strict about types (an int32 must be an integer in range, a flag true or false)
// and says which field is wrong. The game reads its files with Keys::Ignore: keys it does not
// know are ignored, missing keys read as absent (a file of another version still loads). The save
// tool reads with Keys::Refuse: a key the record lacks and a number left out are refused by name,
// since either would write a default where the person meant a value (an array or a nested
// record left out is absent, as null).
class RecordJson {
public:
    using Json = nlohmann::ordered_json;

    static Json ToJson(const Data1& record);
    static Json ToJson(const Data2& record);
    static Json ToJson(const Data3& record);

    enum class Keys { Ignore, Refuse };

    static engine::Result<Data1> ReadData1(const Json& json, Keys keys = Keys::Ignore);
    static engine::Result<Data2> ReadData2(const Json& json, Keys keys = Keys::Ignore);
    static engine::Result<Data3> ReadData3(const Json& json, Keys keys = Keys::Ignore);

    // Parses text into JSON; the failure names the byte where parsing stopped.
    static engine::Result<Json> Parse(std::string_view text);

    // The Data3 file: one compact object, keys in record order.
    static std::string EncodeData3(const Data3& record);
    static engine::Result<Data3> DecodeData3(std::string_view text);
};
