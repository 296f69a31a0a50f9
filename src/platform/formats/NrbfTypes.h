#pragma once
// The enumerations of [MS-NRBF] (the binary format data structure) and the C++
// types that hold its primitive values. Section numbers refer to the standard.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// 2.1.2.1 RecordTypeEnumeration: the first byte of every record.
enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// 2.1.2.2 BinaryTypeEnumeration: how a member (or array element) is declared.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,       // raw value inline; additional info: the primitive type
    String = 1,          // a string record, a reference or null
    Object = 2,          // any value, as a record
    SystemClass = 3,     // additional info: the class name (library: mscorlib)
    Class = 4,           // additional info: the class name and library id
    ObjectArray = 5,     // object[]
    StringArray = 6,     // string[]
    PrimitiveArray = 7,  // T[] of a primitive T; additional info: the primitive type
};

// 2.4.1.1 BinaryArrayTypeEnumeration.
enum class NrbfBinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// 2.1.2.3 PrimitiveTypeEnumeration. Value 4 is unused; Null and String never describe a
// stored primitive value (strings have records of their own).
enum class NrbfPrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// A Char, stored as one Unicode scalar value (0..0x10FFFF, no surrogates); UTF-8 on disk.
struct NrbfChar {
    char32_t codePoint = 0;
    bool operator==(const NrbfChar&) const = default;
};

// A Decimal, kept as the text the stream holds (for example "-12.50"); not parsed.
struct NrbfDecimal {
    std::string text;
    bool operator==(const NrbfDecimal&) const = default;
};

// A TimeSpan: a signed count of 100 ns ticks.
struct NrbfTimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const NrbfTimeSpan&) const = default;
};

// A DateTime as stored: ticks in the low 62 bits, the kind in the top 2 bits.
struct NrbfDateTime {
    std::uint64_t raw = 0;
    bool operator==(const NrbfDateTime&) const = default;
};

template <typename... Ts>
struct NrbfTypeList {};

// The C++ type of each storable primitive type, in the order of NrbfPrimitiveType.
using NrbfPrimitiveCppTypes =
    NrbfTypeList<bool, std::uint8_t, NrbfChar, NrbfDecimal, double, std::int16_t, std::int32_t, std::int64_t,
                 std::int8_t, float, NrbfTimeSpan, NrbfDateTime, std::uint16_t, std::uint32_t, std::uint64_t>;

// The primitive type of each alternative of NrbfPrimitive (and of NrbfPrimitiveVectors).
inline constexpr NrbfPrimitiveType kNrbfPrimitiveTypeByIndex[] = {
    NrbfPrimitiveType::Boolean, NrbfPrimitiveType::Byte,   NrbfPrimitiveType::Char,     NrbfPrimitiveType::Decimal,
    NrbfPrimitiveType::Double,  NrbfPrimitiveType::Int16,  NrbfPrimitiveType::Int32,    NrbfPrimitiveType::Int64,
    NrbfPrimitiveType::SByte,   NrbfPrimitiveType::Single, NrbfPrimitiveType::TimeSpan, NrbfPrimitiveType::DateTime,
    NrbfPrimitiveType::UInt16,  NrbfPrimitiveType::UInt32, NrbfPrimitiveType::UInt64,
};

template <typename List>
struct NrbfVariants;
template <typename... Ts>
struct NrbfVariants<NrbfTypeList<Ts...>> {
    using Value = std::variant<Ts...>;
    using Vectors = std::variant<std::vector<Ts>...>;
};

// One primitive value; the alternative held is its primitive type.
using NrbfPrimitive = NrbfVariants<NrbfPrimitiveCppTypes>::Value;
// The values of a primitive array; the alternative held is the element type.
using NrbfPrimitiveVectors = NrbfVariants<NrbfPrimitiveCppTypes>::Vectors;

namespace nrbf_detail {
template <typename T, typename Variant>
struct AlternativeIndex;
template <typename T, typename... Ts>
struct AlternativeIndex<T, std::variant<Ts...>> {
    static constexpr std::size_t value = [] {
        std::size_t i = 0;
        const bool found = ((std::is_same_v<T, Ts> ? true : (++i, false)) || ...);
        return found ? i : sizeof...(Ts);
    }();
};
}  // namespace nrbf_detail

template <typename T>
inline constexpr bool kIsNrbfPrimitive =
    nrbf_detail::AlternativeIndex<T, NrbfPrimitive>::value < std::variant_size_v<NrbfPrimitive>;

// The primitive type of a C++ type, e.g. kNrbfPrimitiveTypeOf<std::int32_t> == Int32.
template <typename T>
requires kIsNrbfPrimitive<T>
inline constexpr NrbfPrimitiveType kNrbfPrimitiveTypeOf =
    kNrbfPrimitiveTypeByIndex[nrbf_detail::AlternativeIndex<T, NrbfPrimitive>::value];

inline NrbfPrimitiveType PrimitiveTypeOf(const NrbfPrimitive& value) {
    return kNrbfPrimitiveTypeByIndex[value.index()];
}

// True for the fifteen types a primitive value can have (not 0, 4, Null, String or > 18).
bool IsStorablePrimitiveType(NrbfPrimitiveType type);

// Calls f(std::type_identity<T>{}) with the C++ type of a storable primitive type.
// Precondition: IsStorablePrimitiveType(type).
template <typename F>
decltype(auto) VisitPrimitiveType(NrbfPrimitiveType type, F&& f) {
    switch (type) {
        case NrbfPrimitiveType::Byte:
            return f(std::type_identity<std::uint8_t>{});
        case NrbfPrimitiveType::Char:
            return f(std::type_identity<NrbfChar>{});
        case NrbfPrimitiveType::Decimal:
            return f(std::type_identity<NrbfDecimal>{});
        case NrbfPrimitiveType::Double:
            return f(std::type_identity<double>{});
        case NrbfPrimitiveType::Int16:
            return f(std::type_identity<std::int16_t>{});
        case NrbfPrimitiveType::Int32:
            return f(std::type_identity<std::int32_t>{});
        case NrbfPrimitiveType::Int64:
            return f(std::type_identity<std::int64_t>{});
        case NrbfPrimitiveType::SByte:
            return f(std::type_identity<std::int8_t>{});
        case NrbfPrimitiveType::Single:
            return f(std::type_identity<float>{});
        case NrbfPrimitiveType::TimeSpan:
            return f(std::type_identity<NrbfTimeSpan>{});
        case NrbfPrimitiveType::DateTime:
            return f(std::type_identity<NrbfDateTime>{});
        case NrbfPrimitiveType::UInt16:
            return f(std::type_identity<std::uint16_t>{});
        case NrbfPrimitiveType::UInt32:
            return f(std::type_identity<std::uint32_t>{});
        case NrbfPrimitiveType::UInt64:
            return f(std::type_identity<std::uint64_t>{});
        default:
            return f(std::type_identity<bool>{});  // Boolean (and, by precondition, nothing else)
    }
}

// Bytes a value of the type takes at least on disk: its size, or 1 for Char and Decimal,
// whose encodings have variable length. Precondition: IsStorablePrimitiveType(type).
std::size_t MinEncodedSize(NrbfPrimitiveType type);

// Names for messages: "Int32", "ClassWithMembersAndTypes (5)", "PrimitiveArray".
std::string PrimitiveTypeName(NrbfPrimitiveType type);
std::string RecordTypeName(std::uint8_t recordType);
std::string BinaryTypeName(NrbfBinaryType type);

}  // namespace engine
