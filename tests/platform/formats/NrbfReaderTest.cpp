// What the reader accepts beyond what our writer produces: files of the original runtime
// (another library name), other record kinds, any order and any ids.

#include "platform/formats/NrbfReader.h"

#include <gtest/gtest.h>

#include "NrbfTestGraphs.h"
#include "platform/formats/NrbfWriter.h"

namespace {

using engine::NrbfMemberType;
using engine::NrbfObject;
using engine::NrbfPrimitiveType;
using engine::NrbfValue;
using engine::ReadNrbf;
using namespace nrbf_test;

// A failed read is reported by EXPECT but does not end the calling test, and the returned root may
// then be null. Callers therefore check the pointer with ASSERT_NE before they use it.
std::shared_ptr<const NrbfObject> ReadOk(const Bytes& bytes) {
    const auto result = ReadNrbf(bytes);
    EXPECT_TRUE(result.ok()) << result.error;
    return result.root;
}

// The int array, id 300, comes before the library and the root that refers to it, so the reader
// has to keep it until a reference names it. The header says that the root is object 100, which
// means that being first in the stream does not make a record the root.
TEST(NrbfReader, ReadsData2OfAnotherLibraryInAnotherOrderWithOtherIds) {
    const std::string library = "SaveRecords, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    // After the class description the seven values follow in member order: reference 300, null, 4,
    // 12, 77, null, reference 200. Record 200 is the Quest, whose second member refers on to array
    // 201 holding 33. Both classes name library 55, the id given by the library record earlier in
    // the stream.
    const Bytes bytes = Cat({
        Header(100),
        {0x0F},
        I32(300),
        I32(2),
        {0x08},
        I32(7),
        I32(8),  // _cantidadPoderes, before the root
        {0x0C},
        I32(55),
        Str(library),
        {0x05},
        I32(100),
        Str("Data2"),
        I32(7),
        Str("_cantidadPoderes"),
        Str("_nivelesPersonajes"),
        Str("_nivelHonda"),
        Str("_nivel"),
        Str("_expActual"),
        Str("_articulosReclamados"),
        Str("_misionesReclamadas"),
        {0x07, 0x07, 0x00, 0x00, 0x00, 0x04, 0x04},
        {0x08, 0x08, 0x08, 0x08, 0x08},
        Str("ProductosReclamados"),
        I32(55),
        Str("Quest"),
        I32(55),
        I32(55),
        {0x09},
        I32(300),
        {0x0A},
        I32(4),
        I32(12),
        I32(77),
        {0x0A},
        {0x09},
        I32(200),
        {0x05},
        I32(200),
        Str("Quest"),
        I32(2),
        Str("misionesReclamadas"),
        Str("progresoQuest"),
        {0x07, 0x07},
        {0x01, 0x08},
        I32(55),
        {0x0A},
        {0x09},
        I32(201),
        {0x0F},
        I32(201),
        I32(1),
        {0x08},
        I32(33),
        {0x0B},
    });
    const auto root = ReadOk(bytes);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->ClassName(), "Data2");
    EXPECT_EQ(root->Class().libraryName, library);
    EXPECT_EQ(*root->Find("_cantidadPoderes")->AsArray<std::int32_t>(), (std::vector<std::int32_t>{7, 8}));
    EXPECT_TRUE(root->Find("_nivelesPersonajes")->IsNull());
    EXPECT_EQ(root->Find("_nivelHonda")->As<std::int32_t>(), 4);
    EXPECT_EQ(root->Find("_nivel")->As<std::int32_t>(), 12);
    EXPECT_EQ(root->Find("_expActual")->As<std::int32_t>(), 77);
    EXPECT_TRUE(root->Find("_articulosReclamados")->IsNull());
    // A null member still keeps its declared type, which comes from the class description and not
    // from the value. Index 5 is _articulosReclamados, which was found to be null just above.
    EXPECT_EQ(root->Member(5).type, NrbfMemberType::Class("ProductosReclamados", library));
    const NrbfObject* quest = root->Find("_misionesReclamadas")->AsObject();
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->Find("misionesReclamadas")->IsNull());
    EXPECT_EQ(*quest->Find("progresoQuest")->AsArray<std::int32_t>(), (std::vector<std::int32_t>{33}));
    // Find returns a null pointer for a name the class does not have, while a member that holds
    // null gives a valid pointer whose IsNull() is true. The two cases must stay distinct.
    EXPECT_EQ(root->Find("_noSuchMember"), nullptr);
}

// The expected values here mirror ForeignShapesStream() by hand, so a change to that stream has to
// be repeated in these checks.
TEST(NrbfReader, ReadsTheOtherRecordShapesOfTheFormat) {
    const auto root = ReadOk(ForeignShapesStream());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->ClassName(), "Save");
    EXPECT_EQ(root->Class().libraryName, "Other.Assembly, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null");
    // ClassWithMembers: every member is declared Object.
    for (std::size_t i = 0; i < root->MemberCount(); ++i) {
        // The record carries no declared types, so Object is what the reader reports even for
        // members whose values turn out to be an Int32 or a string.
        EXPECT_EQ(root->Member(i).type, NrbfMemberType::Object()) << root->Member(i).name;
    }
    EXPECT_EQ(root->Find("count")->As<std::int32_t>(), 42);
    EXPECT_EQ(*root->Find("name")->AsString(), "hola");
    // Both gaps come from a single null record with a count of 2. If the reader took it as one
    // null, the values after it would shift by one member.
    EXPECT_TRUE(root->Find("gap1")->IsNull());
    EXPECT_TRUE(root->Find("gap2")->IsNull());
    EXPECT_EQ(*root->Find("numbers")->AsArray<std::int32_t>(), (std::vector<std::int32_t>{7, -7}));

    const NrbfObject* point = root->Find("point")->AsObject();
    ASSERT_NE(point, nullptr);
    // The library of Point is declared in the middle of the root's values, just before the struct
    // itself. The reader has to accept a library record there without counting it as a member
    // value.
    EXPECT_EQ(point->Class().libraryName, "Structs, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(point->Find("x")->As<float>(), 1.5f);
    EXPECT_EQ(point->Find("y")->As<float>(), -2.0f);

    const NrbfObject* version = root->Find("version")->AsObject();
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(version->Class().isSystemClass);
    EXPECT_EQ(version->ClassName(), "System.Version");
    EXPECT_EQ(version->Find("_Minor")->As<std::int32_t>(), 8);

    // The source is a general BinaryArray record whose elements are Int32, yet it must come out as
    // the same typed array that the compact primitive array record gives.
    EXPECT_EQ(*root->Find("grid")->AsArray<std::int32_t>(), (std::vector<std::int32_t>{1, 2, 3}));

    const auto* items = root->Find("items")->AsObjectArray();
    ASSERT_NE(items, nullptr);
    // The element type is Item itself, without brackets, and its library id 20 resolves to the
    // root's library.
    EXPECT_EQ(items->elementType, NrbfMemberType::Class("Item", root->Class().libraryName));
    ASSERT_EQ(items->elements.size(), 3u);
    EXPECT_EQ(items->elements[0].AsObject()->Find("weight")->As<double>(), 2.5);
    EXPECT_TRUE(items->elements[1].IsNull());
    EXPECT_EQ(items->elements[2].AsObject()->Find("weight")->As<double>(), 0.25);
    // Object 17 has no description of its own and points to object 16 for it, so both must hold
    // the same description and not two equal copies.
    EXPECT_EQ(items->elements[0].AsObject()->SharedClass(), items->elements[2].AsObject()->SharedClass());

    const auto* words = root->Find("words")->AsObjectArray();
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->elementType, NrbfMemberType::String());
    EXPECT_EQ(*words->elements[0].AsString(), "uno");
    // The second element is a reference to string 19, so it shares the payload of the first.
    // Comparing the text alone would not notice a copy.
    EXPECT_EQ(words->elements[1].Identity(), words->elements[0].Identity());
    EXPECT_TRUE(words->elements[2].IsNull());

    const auto* objects = root->Find("objects")->AsObjectArray();
    ASSERT_NE(objects, nullptr);
    // The nulls are stored as runs: one value, 3 nulls, one string reference and 295 nulls make 1
    // + 3 + 1 + 295 = 300 elements.
    ASSERT_EQ(objects->elements.size(), 300u);
    EXPECT_EQ(objects->elements[0].As<bool>(), true);
    EXPECT_TRUE(objects->elements[1].IsNull() && objects->elements[3].IsNull());
    // String 12 was defined inside the root as the value of "name", and this element refers back
    // to it across records.
    EXPECT_EQ(objects->elements[4].Identity(), root->Find("name")->Identity());
    EXPECT_TRUE(objects->elements[5].IsNull() && objects->elements[299].IsNull());

    // What was read can be written again and reads back the same.
    const auto written = engine::WriteNrbf(*root);
    ASSERT_TRUE(written.ok()) << written.error;
    const auto again = ReadOk(written.bytes);
    ASSERT_NE(again, nullptr);
    // The graphs are compared and not the bytes, because the writer uses its own ids, order and
    // record kinds.
    EXPECT_EQ(*again, *root);
}

TEST(NrbfReader, ABooleanIsTrueForAnyNonZeroByte) {
    // The single Boolean member is stored as the byte 2. A reader that compared the byte with 1
    // would return false.
    const Bytes bytes = Cat({
        Header(),
        {0x0C},
        I32(2),
        Str(kLibrary),
        {0x05},
        I32(1),
        Str("B"),
        I32(1),
        Str("b"),
        {0x00},
        {0x01},
        I32(2),
        {0x02},
        {0x0B},
    });
    const auto root = ReadOk(bytes);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Find("b")->As<bool>(), true);
}

TEST(NrbfReader, NestingExactlyAtTheLimitIsAccepted) {
    // A chain of 64 objects: the root and 63 nested ones.
    NrbfObject chain("Link", kLibrary);
    // The innermost link has a null "next" that keeps its declared class, which ends the chain.
    chain.Add("next", NrbfMemberType::Class("Link", kLibrary));
    // The loop starts at 1 because one link already exists: 63 rounds add 63 outer links, which
    // gives 64. Each round moves the chain into a new outer object and then makes that object the
    // chain, so the moved-from value is replaced before it is used again.
    for (int i = 1; i < 64; ++i) {
        NrbfObject outer("Link", kLibrary);
        outer.AddObject("next", std::move(chain));
        chain = std::move(outer);
    }
    const auto written = engine::WriteNrbf(chain);
    ASSERT_TRUE(written.ok()) << written.error;
    EXPECT_TRUE(ReadNrbf(written.bytes).ok());
    engine::NrbfReadOptions tighter;
    // With the limit at 63 the same bytes have one level too many, which shows that the root
    // counts as a level.
    tighter.maxDepth = 63;
    EXPECT_FALSE(ReadNrbf(written.bytes, tighter).ok());
}

}  // namespace
