/*
 * Maps the format's type codes to facts that other code needs: whether a primitive code can hold a
 * value, the fewest bytes such a value takes, and a name for messages. The naming functions accept
 * a code outside the enumerations and put its number in the text, so a message can be built from a
 * bad byte. MinEncodedSize instead goes through VisitPrimitiveType, so its callers check the code
 * with IsStorablePrimitiveType first.
 */
#include "platform/formats/NrbfTypes.h"

namespace engine {

// Tests the number, not the enumerators, so a raw byte cast to the enum is judged too: 0, the gap
// at 4, and 17 upwards give false.
bool IsStorablePrimitiveType(NrbfPrimitiveType type) {
    const auto value = static_cast<std::uint8_t>(type);
    return value >= 1 && value <= 16 && value != 4;
}

std::size_t MinEncodedSize(NrbfPrimitiveType type) {
    // The lambda names its return type because both branches must deduce the same type; a bare 1
    // would be an int beside the size_t of sizeof.
    return VisitPrimitiveType(type, []<typename T>(std::type_identity<T>) -> std::size_t {
        // A Char takes one to four UTF-8 bytes, and an empty Decimal text is just its length byte,
        // so 1 is the lower bound for both.
        if constexpr (std::is_same_v<T, NrbfChar> || std::is_same_v<T, NrbfDecimal>) {
            return 1;
        } else {
            // The TimeSpan and DateTime structs wrap a single 64-bit integer, so sizeof gives
            // their stored 8 bytes. A field added to either would break this.
            return sizeof(T);
        }
    });
}

std::string PrimitiveTypeName(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
            return "Boolean";
        case NrbfPrimitiveType::Byte:
            return "Byte";
        case NrbfPrimitiveType::Char:
            return "Char";
        case NrbfPrimitiveType::Decimal:
            return "Decimal";
        case NrbfPrimitiveType::Double:
            return "Double";
        case NrbfPrimitiveType::Int16:
            return "Int16";
        case NrbfPrimitiveType::Int32:
            return "Int32";
        case NrbfPrimitiveType::Int64:
            return "Int64";
        case NrbfPrimitiveType::SByte:
            return "SByte";
        case NrbfPrimitiveType::Single:
            return "Single";
        case NrbfPrimitiveType::TimeSpan:
            return "TimeSpan";
        case NrbfPrimitiveType::DateTime:
            return "DateTime";
        case NrbfPrimitiveType::UInt16:
            return "UInt16";
        case NrbfPrimitiveType::UInt32:
            return "UInt32";
        case NrbfPrimitiveType::UInt64:
            return "UInt64";
        case NrbfPrimitiveType::Null:
            return "Null";
        case NrbfPrimitiveType::String:
            return "String";
    }
    // Reached for values with no enumerator: 4 gives "primitive type 4".
    return "primitive type " + std::to_string(static_cast<int>(type));
}

std::string RecordTypeName(std::uint8_t recordType) {
    // Indexed by the record byte, so the order must follow NrbfRecordType from 0 to 17 without
    // gaps.
    static constexpr std::string_view kNames[] = {
        "SerializedStreamHeader",
        "ClassWithId",
        "SystemClassWithMembers",
        "ClassWithMembers",
        "SystemClassWithMembersAndTypes",
        "ClassWithMembersAndTypes",
        "BinaryObjectString",
        "BinaryArray",
        "MemberPrimitiveTyped",
        "MemberReference",
        "ObjectNull",
        "MessageEnd",
        "BinaryLibrary",
        "ObjectNullMultiple256",
        "ObjectNullMultiple",
        "ArraySinglePrimitive",
        "ArraySingleObject",
        "ArraySingleString",
    };
    const std::string number = " (" + std::to_string(recordType) + ")";
    if (recordType < std::size(kNames)) return std::string(kNames[recordType]) + number;
    if (recordType == 21) return "MethodCall" + number;
    if (recordType == 22) return "MethodReturn" + number;
    // Covers the hole between the table and MethodCall as well as high values: 18 gives "unknown
    // record type (18)".
    return "unknown record type" + number;
}

std::string BinaryTypeName(NrbfBinaryType type) {
    switch (type) {
        case NrbfBinaryType::Primitive:
            return "Primitive";
        case NrbfBinaryType::String:
            return "String";
        case NrbfBinaryType::Object:
            return "Object";
        case NrbfBinaryType::SystemClass:
            return "SystemClass";
        case NrbfBinaryType::Class:
            return "Class";
        case NrbfBinaryType::ObjectArray:
            return "ObjectArray";
        case NrbfBinaryType::StringArray:
            return "StringArray";
        case NrbfBinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    return "binary type " + std::to_string(static_cast<int>(type));
}

}  // namespace engine
