/*
 * Builds the two large fixtures that the reader, writer, round-trip and seed tests share. One is
 * an object graph put together through the public interface, meant to be passed to the writer; the
 * other is a finished byte stream put together by hand, meant for the reader alone. The tests
 * compare against exact values, positions and shared payloads in both, so a change here usually
 * needs a matching change in the tests and newly written seed files. Both are built afresh on each
 * call and keep no state between calls.
 */
#include "NrbfTestGraphs.h"

#include <bit>
#include <limits>
#include <memory>

namespace nrbf_test {

using engine::NrbfChar;
using engine::NrbfClass;
using engine::NrbfDateTime;
using engine::NrbfDecimal;
using engine::NrbfMemberType;
using engine::NrbfObject;
using engine::NrbfObjectArray;
using engine::NrbfPrimitive;
using engine::NrbfTimeSpan;
using engine::NrbfValue;

namespace {

// Each call makes a separate object under the same class name and member, so several Items in one
// graph test whether the writer and reader recognise a class they have already met.
NrbfObject Item(double weight) {
    NrbfObject item("Item", kLibrary);
    item.AddPrimitive("weight", weight);
    return item;
}

}  // namespace

// Members are added in a fixed order, and that order decides the ids and record order in the
// output. Inserting or moving a member therefore changes the bytes of the kitchen-sink seed.
NrbfObject MakeKitchenSink() {
    NrbfObject sink("KitchenSink", kLibrary);
    sink.AddPrimitive("boolean", true);
    // The explicit C++ types matter, because the type of the argument selects the primitive type
    // that is stored. A bare 200 would be an int and not a byte.
    sink.AddPrimitive("byte", std::uint8_t{200});
    sink.AddPrimitive("char", NrbfChar{U'\u00f1'});
    sink.AddPrimitive("decimal", NrbfDecimal{"-12.50"});
    sink.AddPrimitive("double", 3.25);
    sink.AddPrimitive("int16", std::int16_t{-2});
    sink.AddPrimitive("int32", std::int32_t{-3});
    sink.AddPrimitive("int64", std::int64_t{-4});
    sink.AddPrimitive("sbyte", std::int8_t{-5});
    sink.AddPrimitive("single", 1.5f);
    sink.AddPrimitive("timeSpan", NrbfTimeSpan{600'000'000});
    sink.AddPrimitive("dateTime", NrbfDateTime{0x48D8'2B5A'0F00'0000ull});
    sink.AddPrimitive("uint16", std::uint16_t{65535});
    // 4,000,000,000 is above the Int32 maximum of 2,147,483,647, so treating the value as signed
    // would turn it negative.
    sink.AddPrimitive("uint32", std::uint32_t{4'000'000'000u});
    sink.AddPrimitive("uint64", std::numeric_limits<std::uint64_t>::max());

    sink.AddArray("booleans", std::vector<bool>{true, false, true});
    sink.AddArray("bytes", std::vector<std::uint8_t>{0, 255});
    // In UTF-8 these three characters take 1, 3 and 4 bytes, so the element size varies and the
    // array cannot be read as length times a fixed width.
    sink.AddArray("chars", std::vector<NrbfChar>{{U'a'}, {U'\u20ac'}, {U'\U0001F600'}});
    sink.AddArray("decimals", std::vector<NrbfDecimal>{{"0"}, {"1.5"}});
    // -0.0 compares equal to 0.0 as a double, so comparing values does not show a sign lost in
    // reading. Comparing the bytes of a second write does.
    sink.AddArray("doubles", std::vector<double>{-0.0, 1e300});
    sink.AddArray("int16s", std::vector<std::int16_t>{-32768, 32767});
    sink.AddArray("int32s", std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(), 0});
    sink.AddArray("int64s", std::vector<std::int64_t>{std::numeric_limits<std::int64_t>::min()});
    sink.AddArray("sbytes", std::vector<std::int8_t>{-128, 127});
    sink.AddArray("singles", std::vector<float>{0.5f});
    sink.AddArray("timeSpans", std::vector<NrbfTimeSpan>{{-1}});
    sink.AddArray("dateTimes", std::vector<NrbfDateTime>{{1}});
    sink.AddArray("uint16s", std::vector<std::uint16_t>{1});
    sink.AddArray("uint32s", std::vector<std::uint32_t>{2});
    sink.AddArray("uint64s", std::vector<std::uint64_t>{3});
    sink.AddArray("empty", std::vector<std::int32_t>{});

    // This one value is used in four places: two members, one element of "objects" and one element
    // of "strings". They all refer to the same payload and should lead to a single string record.
    const NrbfValue shared = NrbfValue::FromString("compartido");
    sink.Add("string", NrbfMemberType::String(), shared);
    sink.Add("sameString", NrbfMemberType::String(), shared);
    // Leaving out the value makes the member null while it keeps its declared type.
    sink.Add("nullString", NrbfMemberType::String());
    // 200 characters no longer fit a one-byte length prefix, which ends at 127. The prefix becomes
    // the two bytes C8 01: 72 with the continuation bit, then 1 for 128.
    sink.Add("longString", NrbfMemberType::String(), NrbfValue::FromString(std::string(200, 'x')));
    // The member is declared Object, so its declaration does not tell the reader that the value is
    // an Int64. The type has to travel with the value.
    sink.Add("boxed", NrbfMemberType::Object(), NrbfValue(NrbfPrimitive{std::int64_t{7}}));

    // The elements mix a boxed number, the shared string, an array and an object, with runs of
    // nulls between them. That puts the different kinds of element record side by side in one
    // array.
    NrbfObjectArray objects{NrbfMemberType::Object(), {}};
    objects.elements.push_back(NrbfValue(NrbfPrimitive{std::int32_t{1}}));
    objects.elements.push_back(shared);
    objects.elements.emplace_back();
    objects.elements.emplace_back();
    objects.elements.push_back(NrbfValue::FromArray(std::vector<bool>{true}));
    objects.elements.push_back(NrbfValue::FromObject(Item(0.5)));
    objects.elements.emplace_back();
    // The resize appends nulls to the 7 elements present, giving 307. With the null added just
    // before, the last run is 301 long, more than a one-byte count can hold.
    objects.elements.resize(objects.elements.size() + 300);
    sink.Add("objects", NrbfMemberType::ObjectArray(), NrbfValue::FromObjectArray(std::move(objects)));

    NrbfObjectArray strings{NrbfMemberType::String(), {NrbfValue::FromString("a"), NrbfValue(), shared}};
    sink.Add("strings", NrbfMemberType::StringArray(), NrbfValue::FromObjectArray(std::move(strings)));

    // The array's own element type is "Item", while the member that holds it is declared below as
    // "Item[]". The two names describe different things and both have to be kept.
    NrbfObjectArray items{NrbfMemberType::Class("Item", kLibrary),
                          {NrbfValue::FromObject(Item(1)), NrbfValue(), NrbfValue::FromObject(Item(2))}};
    sink.Add("items", NrbfMemberType::Class("Item[]", kLibrary), NrbfValue::FromObjectArray(std::move(items)));

    sink.AddObject("item", Item(3));
    // A null member still needs its class name and library in the description of the sink, though
    // no Item record follows for it.
    sink.Add("noItem", NrbfMemberType::Class("Item", kLibrary));

    // The description is built by hand because a system class is marked by a flag and has no
    // library, so the constructor taking a name and a library does not fit.
    auto versionClass = std::make_shared<NrbfClass>();
    versionClass->name = "System.Version";
    versionClass->isSystemClass = true;
    NrbfObject version(versionClass, {});
    version.AddPrimitive("_Major", std::int32_t{1});
    version.AddPrimitive("_Minor", std::int32_t{2});
    sink.AddObject("version", std::move(version));
    return sink;
}

// Ids are chosen freely: objects have 10 to 19, 30 and -5, libraries 20 and 21. The header names
// 10 as the root although array 11 comes first. The root announces 11 members, and its values are
// count, name, one record for two gaps, numbers, the inline point and five references to later
// records. When a member is added, the count, the list of names and the values have to change
// together, since the format has no separators from which a reader could recover.
Bytes ForeignShapesStream() {
    // This library is declared as id 20 and serves both the root and the Item class.
    const std::string other = "Other.Assembly, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
    // The second library becomes id 21 and is declared among the root's values, directly before
    // the struct that needs it.
    const std::string structs = "Structs, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    return Cat({
        Header(10),
        {0x0C},
        I32(20),
        Str(other),  // BinaryLibrary 20
        // The array that the root references comes before the root.
        {0x0F},
        I32(11),
        I32(2),
        {0x08},
        I32(7),
        I32(-7),  // ArraySinglePrimitive 11: Int32 7, -7
        // ClassWithMembers 10 "Save": no type information, every value is a record.
        {0x03},
        I32(10),
        Str("Save"),
        I32(11),
        Str("count"),
        Str("name"),
        Str("gap1"),
        Str("gap2"),
        Str("numbers"),
        Str("point"),
        Str("version"),
        Str("grid"),
        Str("items"),
        Str("words"),
        Str("objects"),
        I32(20),  // library id
        {0x08, 0x08},
        I32(42),  // count: MemberPrimitiveTyped Int32 42
        {0x06},
        I32(12),
        Str("hola"),   // name: BinaryObjectString 12
        {0x0D, 0x02},  // gap1, gap2: ObjectNullMultiple256 of 2
        {0x09},
        I32(11),  // numbers: MemberReference 11
        // point: an inline struct of another library, with a negative id.
        {0x0C},
        I32(21),
        Str(structs),
        {0x05},
        I32(-5),
        Str("Point"),
        I32(2),
        Str("x"),
        Str("y"),
        {0x00, 0x00},
        {0x0B, 0x0B},
        I32(21),
        {0x00, 0x00, 0xC0, 0x3F},
        {0x00, 0x00, 0x00, 0xC0},  // 1.5f, -2.0f
        {0x09},
        I32(13),  // version
        {0x09},
        I32(14),  // grid
        {0x09},
        I32(15),  // items
        {0x09},
        I32(18),  // words
        {0x09},
        I32(30),  // objects
        // SystemClassWithMembers 13 "System.Version" (no types, no library).
        {0x02},
        I32(13),
        Str("System.Version"),
        I32(2),
        Str("_Major"),
        Str("_Minor"),
        {0x08, 0x08},
        I32(4),
        {0x08, 0x08},
        I32(8),
        // BinaryArray 14: Single, rank 1, length 3, Primitive Int32: read as a primitive array.
        {0x07},
        I32(14),
        {0x00},
        I32(1),
        I32(3),
        {0x00, 0x08},
        I32(1),
        I32(2),
        I32(3),
        // BinaryArray 15: SingleOffset, rank 1, length 3, lower bound 0, Class "Item" of 20.
        {0x07},
        I32(15),
        {0x03},
        I32(1),
        I32(3),
        I32(0),
        {0x04},
        Str("Item"),
        I32(20),
        {0x09},
        I32(16),
        {0x0A},
        {0x09},
        I32(17),
        // ClassWithMembersAndTypes 16 "Item" and ClassWithId 17 of the same class.
        {0x05},
        I32(16),
        Str("Item"),
        I32(1),
        Str("weight"),
        {0x00},
        {0x06},
        I32(20),
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40},  // 2.5
        {0x01},
        I32(17),
        I32(16),
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0x3F},  // 0.25
        // ArraySingleString 18: "uno", the same string again by reference, null.
        {0x11},
        I32(18),
        I32(3),
        {0x06},
        I32(19),
        Str("uno"),
        {0x09},
        I32(19),
        {0x0A},
        // ArraySingleObject 30 of 300: true, 3 nulls, the string 12, 295 nulls.
        {0x10},
        I32(30),
        I32(300),
        {0x08, 0x01, 0x01},
        {0x0D, 0x03},
        {0x09},
        I32(12),
        {0x0E},
        I32(295),
        {0x0B},  // MessageEnd
    });
}

}  // namespace nrbf_test
