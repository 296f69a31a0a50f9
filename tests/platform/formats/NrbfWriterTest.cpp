// The byte layout the writer produces, written out by hand from the rules of the format
// (docs/save-format.md), so these tests document it.

#include "platform/formats/NrbfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "NrbfTestGraphs.h"
#include "platform/formats/NrbfReader.h"

namespace {

using engine::NrbfMemberType;
using engine::NrbfObject;
using engine::NrbfObjectArray;
using engine::NrbfPrimitiveType;
using engine::NrbfValue;
using engine::WriteNrbf;
using namespace nrbf_test;

// A failed write is recorded but does not stop the test. The returned bytes then normally fail the
// caller's comparison as well, and the error text printed here explains why.
Bytes Written(const NrbfObject& root) {
    const auto result = WriteNrbf(root);
    EXPECT_TRUE(result.ok()) << result.error;
    return result.bytes;
}

// Gives the characters without a length byte, unlike Str(). The length is then written out in the
// expected bytes, such as 0x05 before "Data1" and 0x0A before "_diamantes".
Bytes Chars(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(NrbfWriter, Data1IsHeaderLibraryOneClassRecordAndMessageEnd) {
    // Values of primitive members follow the description directly, with no record type in front,
    // since the description has already given their types. 1234 is 0x04D2 and so appears as D2 04
    // 00 00, least significant byte first.
    const Bytes expected = Cat({
        // SerializedStreamHeader: record type, root id 1, header id -1, version 1.0
        {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
        // BinaryLibrary: record type, library id 2, name of 62 (0x3E) bytes
        {0x0C, 0x02, 0x00, 0x00, 0x00, 0x3E},
        Chars("Plumazo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"),
        // ClassWithMembersAndTypes: record type, object id 1, "Data1", 2 members
        {0x05, 0x01, 0x00, 0x00, 0x00, 0x05},
        Chars("Data1"),
        {0x02, 0x00, 0x00, 0x00},
        {0x06},
        Chars("_coins"),
        {0x0A},
        Chars("_diamantes"),
        {0x00, 0x00},              // binary types: Primitive, Primitive
        {0x08, 0x08},              // additional infos: Int32, Int32
        {0x02, 0x00, 0x00, 0x00},  // library id 2
        {0xD2, 0x04, 0x00, 0x00},  // _coins = 1234
        {0x05, 0x00, 0x00, 0x00},  // _diamantes = 5
        {0x0B},                    // MessageEnd
    });
    // An empty library name on the record means the writer's library: the same bytes.
    NrbfObject withDefaultLibrary("Data1");
    // The members are added in the same order and with the same types as in MakeData1, so the
    // library name is the one thing in which the two objects differ.
    withDefaultLibrary.AddPrimitive("_coins", std::int32_t{1234});
    withDefaultLibrary.AddPrimitive("_diamantes", std::int32_t{5});
    EXPECT_EQ(Written(MakeData1(1234, 5)), expected);
    EXPECT_EQ(Written(withDefaultLibrary), expected);
}

// The class record of Data2, identical whatever is null: names, types, infos, library.
Bytes Data2ClassRecordHead() {
    // Object id 1 and library id 2 are fixed here, so this head fits only a Data2 that is the root
    // of a graph with a single library. Seven binary types lead to five one-byte infos and two
    // pairs of class name and library id. The member values have to follow directly after it.
    return Cat({
        {0x05},
        I32(1),
        Str("Data2"),
        I32(7),
        Str("_cantidadPoderes"),
        Str("_nivelesPersonajes"),
        Str("_nivelHonda"),
        Str("_nivel"),
        Str("_expActual"),
        Str("_articulosReclamados"),
        Str("_misionesReclamadas"),
        // binary types: PrimitiveArray, PrimitiveArray, Primitive x3, Class, Class
        {0x07, 0x07, 0x00, 0x00, 0x00, 0x04, 0x04},
        // additional infos in member order: Int32 (array), Int32 (array), Int32 x3,
        // then class name and library id for each Class member
        {0x08, 0x08, 0x08, 0x08, 0x08},
        Str("ProductosReclamados"),
        I32(2),
        Str("Quest"),
        I32(2),
        I32(2),  // library id of Data2
    });
}

// Ids are handed out as references are met: the root has 1, the library 2, and the members of the
// root take 3 to 6. The records are then written in that same order, and what they refer to in
// turn gets the next ids.
TEST(NrbfWriter, Data2IsWrittenBreadthFirstWithIdsInMemberOrder) {
    Data2Shape shape;
    shape.cantidadPoderes = {1, 0, 2, 0, 7};
    shape.nivelesPersonajes = std::vector<std::int32_t>{1, 2, 3};
    shape.nivelHonda = 2;
    shape.nivel = 3;
    shape.expActual = 150;
    shape.productos = std::pair{std::vector<bool>{true, false}, std::vector<bool>{false, true}};
    shape.quest = std::pair{std::vector<bool>{false, false, true}, std::vector<std::int32_t>{4, 0}};
    // The root refers to 3, 4, 5 and 6. Writing record 5 hands out 7 and 8, and writing record 6
    // hands out 9 and 10, but arrays 7 to 10 come after both. A depth-first writer would put 7 and
    // 8 before record 6.
    const Bytes expected = Cat({
        Header(),
        {0x0C},
        I32(2),
        Str(kLibrary),           // BinaryLibrary 2
        Data2ClassRecordHead(),  // Data2, object 1
        {0x09},
        I32(3),  // _cantidadPoderes: MemberReference 3
        {0x09},
        I32(4),  // _nivelesPersonajes: MemberReference 4
        I32(2),
        I32(3),
        I32(150),  // _nivelHonda, _nivel, _expActual: raw Int32
        {0x09},
        I32(5),  // _articulosReclamados: MemberReference 5
        {0x09},
        I32(6),  // _misionesReclamadas: MemberReference 6
        // ArraySinglePrimitive 3: length 5, Int32
        {0x0F},
        I32(3),
        I32(5),
        {0x08},
        I32(1),
        I32(0),
        I32(2),
        I32(0),
        I32(7),
        // ArraySinglePrimitive 4: length 3, Int32
        {0x0F},
        I32(4),
        I32(3),
        {0x08},
        I32(1),
        I32(2),
        I32(3),
        // ProductosReclamados, object 5: its arrays take ids 7 and 8
        {0x05},
        I32(5),
        Str("ProductosReclamados"),
        I32(2),
        Str("productosReclamadosGratis"),
        Str("productosReclamadosPago"),
        {0x07, 0x07},
        {0x01, 0x01},
        I32(2),  // PrimitiveArray x2; Boolean, Boolean; library 2
        {0x09},
        I32(7),
        {0x09},
        I32(8),
        // Quest, object 6: its arrays take ids 9 and 10
        {0x05},
        I32(6),
        Str("Quest"),
        I32(2),
        Str("misionesReclamadas"),
        Str("progresoQuest"),
        {0x07, 0x07},
        {0x01, 0x08},
        I32(2),  // PrimitiveArray x2; Boolean, Int32; library 2
        {0x09},
        I32(9),
        {0x09},
        I32(10),
        // The arrays of 5, then those of 6 (Boolean is one byte)
        {0x0F},
        I32(7),
        I32(2),
        {0x01},
        {0x01, 0x00},
        {0x0F},
        I32(8),
        I32(2),
        {0x01},
        {0x00, 0x01},
        {0x0F},
        I32(9),
        I32(3),
        {0x01},
        {0x00, 0x00, 0x01},
        {0x0F},
        I32(10),
        I32(2),
        {0x08},
        I32(4),
        I32(0),
        {0x0B},
    });
    EXPECT_EQ(Written(MakeData2(shape)), expected);
}

TEST(NrbfWriter, Data2WithoutNestedRecordsHasObjectNullsInTheSameClassRecord) {
    Data2Shape shape;
    shape.cantidadPoderes = {0, 0, 0, 0, 0};
    shape.nivelesPersonajes = std::vector<std::int32_t>{1, 1};
    shape.productos.reset();
    shape.quest.reset();
    // The two absent records leave one null byte each in the root's values and take no ids, so the
    // stream ends after arrays 3 and 4. Null members are written one by one, whereas runs of null
    // array elements are merged.
    const Bytes expected = Cat({
        Header(), {0x0C}, I32(2),       Str(kLibrary), Data2ClassRecordHead(),
        {0x09},   I32(3), {0x09},       I32(4),        I32(1),
        I32(1),   I32(0), {0x0A, 0x0A},  // two ObjectNull, never merged
        {0x0F},   I32(3), I32(5),       {0x08},        I32(0),
        I32(0),   I32(0), I32(0),       I32(0),        {0x0F},
        I32(4),   I32(2), {0x08},       I32(1),        I32(1),
        {0x0B},
    });
    EXPECT_EQ(Written(MakeData2(shape)), expected);
}

TEST(NrbfWriter, Data2WithoutRosterTakesTheNextIdsForTheNestedRecords) {
    Data2Shape shape;
    shape.nivelesPersonajes.reset();
    // Empty arrays are still objects: they get ids and records of length 0, in contrast to the
    // absent parts of this shape, which are plain nulls.
    shape.productos = std::pair{std::vector<bool>{}, std::vector<bool>{}};
    shape.quest.reset();
    // The missing roster uses no id, so ProductosReclamados takes 4, which the roster has in the
    // other tests, and its two arrays take 5 and 6. The ids depend on what is present and not on
    // the member's position.
    const Bytes expected = Cat({
        Header(),
        {0x0C},
        I32(2),
        Str(kLibrary),
        Data2ClassRecordHead(),
        {0x09},
        I32(3),
        {0x0A},
        I32(1),
        I32(1),
        I32(0),
        {0x09},
        I32(4),
        {0x0A},
        {0x0F},
        I32(3),
        I32(5),
        {0x08},
        I32(0),
        I32(0),
        I32(0),
        I32(0),
        I32(0),
        {0x05},
        I32(4),
        Str("ProductosReclamados"),
        I32(2),
        Str("productosReclamadosGratis"),
        Str("productosReclamadosPago"),
        {0x07, 0x07},
        {0x01, 0x01},
        I32(2),
        {0x09},
        I32(5),
        {0x09},
        I32(6),
        {0x0F},
        I32(5),
        I32(0),
        {0x01},  // empty arrays
        {0x0F},
        I32(6),
        I32(0),
        {0x01},
        {0x0B},
    });
    EXPECT_EQ(Written(MakeData2(shape)), expected);
}

// Each call builds a new object with the same description and a different value, so the writer has
// to recognise the class across separately built objects.
NrbfObject Point(std::int32_t x) {
    NrbfObject point("Point", kLibrary);
    point.AddPrimitive("x", x);
    return point;
}

TEST(NrbfWriter, SecondObjectOfADescribedClassIsClassWithId) {
    NrbfObject pair("Pair", kLibrary);
    pair.AddObject("first", Point(10));
    pair.AddObject("second", Point(20));
    // Object 3 carries the full description of Point. Object 4 then needs only its own id, the id
    // 3 of the object that describes it, and its value 20, with no names, types or library id
    // repeated.
    const Bytes expected = Cat({
        Header(), {0x0C},       I32(2),        Str(kLibrary), {0x05},       I32(1), Str("Pair"),
        I32(2),   Str("first"), Str("second"), {0x04, 0x04},  Str("Point"), I32(2), Str("Point"),
        I32(2),   I32(2),       {0x09},        I32(3),        {0x09},       I32(4), {0x05},
        I32(3),   Str("Point"), I32(1),        Str("x"),      {0x00},       {0x08}, I32(2),
        I32(10),  {0x01},       I32(4),        I32(3),        I32(20),  // ClassWithId: object 4, metadata of object 3
        {0x0B},
    });
    EXPECT_EQ(Written(pair), expected);
}

TEST(NrbfWriter, AnotherDescriptionUnderTheSameNameGetsAFullRecord) {
    // This Point has the same name and library as the other one but a member "y" in place of "x".
    // If classes were matched by name alone, the value 5 would be read back as "x".
    NrbfObject other("Point", kLibrary);
    other.AddPrimitive("y", std::int32_t{5});
    NrbfObject pair("Pair", kLibrary);
    pair.AddObject("first", Point(10));
    pair.AddObject("second", std::move(other));
    const Bytes bytes = Written(pair);
    const Bytes secondRecord = Cat({{0x05}, I32(4), Str("Point"), I32(1), Str("y")});
    // Searching for the start of the second record avoids spelling out the whole stream. Up to the
    // member name it is enough to prove that object 4 has a description of its own.
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), secondRecord.begin(), secondRecord.end()), bytes.end())
        << "object 4 has a ClassWithMembersAndTypes record of its own";
    // Reading back shows that the reader also keeps two descriptions with one name apart.
    const auto read = engine::ReadNrbf(bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(*read.root, pair);
}

TEST(NrbfWriter, ManyLibrariesTakeIdsFromTheSameCounter) {
    NrbfObject root("Root", kLibrary);
    NrbfObject foreign("Foreign", "Other, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    foreign.AddPrimitive("v", true);
    root.AddObject("foreign", std::move(foreign));
    // Both libraries are written before the first class record and take ids 2 and 3, so the
    // foreign object gets 4. The root's description uses both: 3 for the class of its member and
    // then 2 for its own library.
    const Bytes expected = Cat({
        Header(),
        {0x0C},
        I32(2),
        Str(kLibrary),
        {0x0C},
        I32(3),
        Str("Other, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"),
        {0x05},
        I32(1),
        Str("Root"),
        I32(1),
        Str("foreign"),
        {0x04},
        Str("Foreign"),
        I32(3),
        I32(2),
        {0x09},
        I32(4),
        {0x05},
        I32(4),
        Str("Foreign"),
        I32(1),
        Str("v"),
        {0x00},
        {0x01},
        I32(3),
        {0x01},
        {0x0B},
    });
    EXPECT_EQ(Written(root), expected);
}

TEST(NrbfWriter, StringLengthsAreSevenBitGroupsLeastSignificantFirst) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // The lengths lie on both sides of the points where the prefix grows, at 128 and 16384. For
    // 300, the low seven bits are 44, which becomes AC with the continuation bit, and 300 >> 7
    // leaves 02. 16383 is 127 + 127 * 128, the largest length that fits two bytes.
    const Case cases[] = {{0, {0x00}},         {127, {0x7F}},         {128, {0x80, 0x01}},
                          {300, {0xAC, 0x02}}, {16383, {0xFF, 0x7F}}, {16384, {0x80, 0x80, 0x01}}};
    for (const Case& c : cases) {
        NrbfObject root("S", kLibrary);
        root.Add("s", NrbfMemberType::String(), NrbfValue::FromString(std::string(c.length, 'z')));
        const Bytes bytes = Written(root);
        // ... library id of S, then BinaryObjectString: record type, object id 3, the prefix.
        const Bytes head = Cat({I32(2), {0x06}, I32(3), c.prefix});
        // The search starts at the library id that ends the class description, so that the prefix
        // is checked in its place and not wherever the same bytes might occur.
        const auto at = std::search(bytes.begin(), bytes.end(), head.begin(), head.end());
        // The test stops here if nothing was found, since the arithmetic below would otherwise
        // step past the end of the buffer.
        ASSERT_NE(at, bytes.end()) << "length " << c.length;
        // For length 300, exactly 301 bytes must be left. This catches text that is cut short or
        // written with extra bytes, which the search for the prefix alone would miss.
        EXPECT_EQ(bytes.end() - (at + static_cast<std::ptrdiff_t>(head.size())),
                  static_cast<std::ptrdiff_t>(c.length) + 1)
            << "length " << c.length << ": the text, then MessageEnd";
    }
}

TEST(NrbfWriter, RunsOfNullElementsAreMerged) {
    // The array gets 1 + 1 + 2 + 1 + 300 = 305 elements, with null runs of 1, 2 and 300 separated
    // by strings so that they cannot join into one.
    NrbfObjectArray array{NrbfMemberType::Object(), {}};
    array.elements.emplace_back();  // 1 null
    array.elements.push_back(NrbfValue::FromString("a"));
    array.elements.resize(array.elements.size() + 2);  // 2 nulls
    array.elements.push_back(NrbfValue::FromString("b"));
    array.elements.resize(array.elements.size() + 300);  // 300 nulls
    NrbfObject root("R", kLibrary);
    root.Add("a", NrbfMemberType::ObjectArray(), NrbfValue::FromObjectArray(std::move(array)));
    // The length of a run decides its record: a single null has no count, 2 fits a one-byte count,
    // and 300 is above 255 and needs four bytes. The array's length of 305 counts elements, not
    // records.
    const Bytes expected = Cat({
        Header(), {0x0C}, I32(2),   Str(kLibrary), {0x05},   I32(1), Str("R"), I32(1),
        Str("a"), {0x05}, I32(2),   {0x09},        I32(3),   {0x10}, I32(3),   I32(305),  // ArraySingleObject 3 of 305
        {0x0A},                                                                           // ObjectNull
        {0x06},   I32(4), Str("a"), {0x0D, 0x02},                                         // ObjectNullMultiple256 of 2
        {0x06},   I32(5), Str("b"), {0x0E},        I32(300),                              // ObjectNullMultiple of 300
        {0x0B},
    });
    EXPECT_EQ(Written(root), expected);
}

TEST(NrbfWriter, ASharedPayloadIsOneRecordReferencedTwice) {
    // Both members receive the same value, and so the same payload. The writer is expected to
    // follow that identity.
    const NrbfValue shared = NrbfValue::FromArray(std::vector<std::int32_t>{9});
    NrbfObject root("R", kLibrary);
    root.Add("a", NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32), shared);
    root.Add("b", NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32), shared);
    // Both members hold reference 3, and array 3 is written once after the root. Without the
    // sharing, a second array with id 4 would follow.
    const Bytes expected = Cat({
        Header(), {0x0C},   I32(2),       Str(kLibrary), {0x05}, I32(1), Str("R"), I32(2),
        Str("a"), Str("b"), {0x07, 0x07}, {0x08, 0x08},  I32(2), {0x09}, I32(3),   {0x09},
        I32(3),   {0x0F},   I32(3),       I32(1),        {0x08}, I32(9), {0x0B},
    });
    EXPECT_EQ(Written(root), expected);
}

TEST(NrbfWriter, TheLibraryNameIsAnOption) {
    engine::NrbfWriteOptions options;
    options.libraryName = "SaveRecords, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";
    // The object names no library of its own, so it takes the one from the options. With a name
    // given here, the option would not be what decides.
    NrbfObject root("R");
    root.AddPrimitive("v", std::int32_t{1});
    const auto result = WriteNrbf(root, options);
    ASSERT_TRUE(result.ok()) << result.error;
    // The full library record is searched for, including its type and id 2. This shows that the
    // name is used as the library's declaration and does not merely occur somewhere in the output.
    const Bytes library = Cat({{0x0C}, I32(2), Str(options.libraryName)});
    EXPECT_NE(std::search(result.bytes.begin(), result.bytes.end(), library.begin(), library.end()),
              result.bytes.end());
}

TEST(NrbfWriter, RejectsValuesThatDoNotFitTheirDeclaration) {
    struct Case {
        const char* name;
        NrbfMemberType type;
        NrbfValue value;
        const char* message;
    };
    // Each message is a piece of the expected error text, and the first also fixes the member and
    // class names in it. The null primitive has to fail because a primitive member is stored as a
    // raw value, with no record that could say null. The String case fails for its declared type
    // alone, as its value is null. 0xD800 is half of a surrogate pair and not a character by
    // itself.
    const Case cases[] = {
        {"primitive of another type", NrbfMemberType::Primitive(NrbfPrimitiveType::Int32),
         NrbfValue(engine::NrbfPrimitive{true}),
         "member \"m\" of class \"R\" is declared Primitive of Int32 but holds a Boolean"},
        {"null primitive", NrbfMemberType::Primitive(NrbfPrimitiveType::Int32), NrbfValue(),
         "declared Primitive of Int32 but holds null"},
        {"array of another type", NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32),
         NrbfValue::FromArray(std::vector<bool>{true}), "declared PrimitiveArray of Int32"},
        {"string member holding an int", NrbfMemberType::String(), NrbfValue(engine::NrbfPrimitive{std::int32_t{1}}),
         "declared String"},
        {"unstorable primitive type", NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::String), NrbfValue(),
         "not a primitive value type"},
        {"surrogate Char", NrbfMemberType::Primitive(NrbfPrimitiveType::Char),
         NrbfValue(engine::NrbfPrimitive{engine::NrbfChar{0xD800}}), "Char"},
    };
    // The checks use EXPECT, so one wrong case does not hide the others, and the case name in the
    // output tells which one failed.
    for (const Case& c : cases) {
        NrbfObject root("R", kLibrary);
        root.Add("m", c.type, c.value);
        const auto result = WriteNrbf(root);
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_NE(result.error.find(c.message), std::string::npos) << c.name << ": " << result.error;
    }
}

}  // namespace
