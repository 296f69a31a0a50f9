/*
 * Checks that Data1 and Data2 records survive encoding and decoding, and that damaged input is
 * refused with a reason. The expected bytes come from a second path: a graph built by nrbf_test or
 * by hand goes through engine::WriteNrbf, and the output of RecordBinary must equal it byte for
 * byte. FullData2 is the common starting record; tests remove parts from it, cut its bytes short
 * or flip them. Decoding is compared with the struct that was encoded, so an absent part must come
 * back absent and not as an empty one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/RecordBinary.h"
#include "platform/formats/NrbfTestGraphs.h"
#include "platform/formats/NrbfWriter.h"

namespace {

using nrbf_test::Bytes;

std::string AsString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Uses EXPECT because ASSERT needs a function returning void. A failed write is therefore reported
// here, and the caller goes on to compare with whatever bytes there are.
std::string Reference(const engine::NrbfObject& graph) {
    engine::NrbfWriteResult written = engine::WriteNrbf(graph);
    EXPECT_TRUE(written.ok()) << written.error;
    return AsString(written.bytes);
}

// Every optional part is filled, so a case can make its shape by resetting members.
// _cantidadPoderes must keep exactly five elements: the huge-length test finds that array in the
// encoded bytes by its count of 5.
Data2 FullData2() {
    Data2 d;
    d._cantidadPoderes = std::vector<std::int32_t>{3, 0, 1, 9, 2};
    d._nivelesPersonajes = std::vector<std::int32_t>{1, 2, 4, 1, 1, 3, 1};
    d._nivelHonda = 3;
    d._nivel = 12;
    d._expActual = 150;
    d._articulosReclamados = ProductosReclamados{std::vector<bool>{true, false, true}, std::vector<bool>{false, false, true}};
    d._misionesReclamadas = Quest{std::vector<bool>{true, false}, std::vector<std::int32_t>{40, 7}};
    return d;
}

// The same record as the layout tests of the format build it: byte for byte what the
// reference serializer writes for the class graph.
nrbf_test::Data2Shape ShapeOf(const Data2& d) {
    // The power counts and both arrays inside a nested record are dereferenced unchecked, so d
    // must have them whenever the record around them is present. The roster is copied as an
    // optional and may be absent.
    nrbf_test::Data2Shape shape;
    shape.cantidadPoderes = *d._cantidadPoderes;
    shape.nivelesPersonajes = d._nivelesPersonajes;
    shape.nivelHonda = d._nivelHonda;
    shape.nivel = d._nivel;
    shape.expActual = d._expActual;
    // Cleared first, so that a part absent from d is absent from the shape too, whatever a new
    // shape starts with.
    shape.productos.reset();
    shape.quest.reset();
    if (const auto& p = d._articulosReclamados) shape.productos = std::pair{*p->productosReclamadosGratis, *p->productosReclamadosPago};
    if (const auto& q = d._misionesReclamadas) shape.quest = std::pair{*q->misionesReclamadas, *q->progresoQuest};
    return shape;
}

TEST(RecordBinaryTest, Data1IsWrittenAsTheReferenceSerializerDoesAndReadBack) {
    Data1 d{1234, 5};
    auto bytes = RecordBinary::EncodeData1(d);
    ASSERT_TRUE(bytes) << bytes.error();
    EXPECT_EQ(*bytes, Reference(nrbf_test::MakeData1(1234, 5)));
    auto back = RecordBinary::DecodeData1(*bytes);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, d);
}

TEST(RecordBinaryTest, EveryShapeOfData2WithAbsentPartsIsWrittenToTheByteAndRoundTrips) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*change)(Data2&);
    };
    const Case cases[] = {
        {"everything", [](Data2&) {}},
        {"no roster", [](Data2& d) { d._nivelesPersonajes.reset(); }},
        {"no battle pass", [](Data2& d) { d._articulosReclamados.reset(); }},
        {"no missions", [](Data2& d) { d._misionesReclamadas.reset(); }},
        {"no nested records", [](Data2& d) { d._articulosReclamados.reset(); d._misionesReclamadas.reset(); }},
        {"nothing optional", [](Data2& d) {
             d._nivelesPersonajes.reset();
             d._articulosReclamados.reset();
             d._misionesReclamadas.reset();
         }},
        {"empty arrays", [](Data2& d) {
             d._nivelesPersonajes = std::vector<std::int32_t>{};
             d._articulosReclamados = ProductosReclamados{std::vector<bool>{}, std::vector<bool>{}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data2 d = FullData2();
        c.change(d);
        auto bytes = RecordBinary::EncodeData2(d);
        ASSERT_TRUE(bytes) << bytes.error();
        // Round trip alone would pass if encoder and decoder shared the same mistake; the
        // comparison with the reference bytes rules that out.
        EXPECT_EQ(*bytes, Reference(nrbf_test::MakeData2(ShapeOf(d))));
        auto back = RecordBinary::DecodeData2(*bytes);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(*back, d);
    }
}

TEST(RecordBinaryTest, NullArraysInsideNestedRecordsReadAsAbsent) {
    // These shapes cannot go through ShapeOf, which dereferences the arrays removed here, so the
    // check is the round trip alone. The nested records stay present while one array inside each
    // is absent.
    Data2 d = FullData2();
    d._articulosReclamados->productosReclamadosPago.reset();
    d._misionesReclamadas->misionesReclamadas.reset();
    d._cantidadPoderes.reset();
    auto bytes = RecordBinary::EncodeData2(d);
    ASSERT_TRUE(bytes) << bytes.error();
    auto back = RecordBinary::DecodeData2(*bytes);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, d);
}

TEST(RecordBinaryTest, AFileFromAnotherAssemblyWithOtherIdsStillLoads) {
    // Files of the original runtime name another library; the reader does not care.
    engine::NrbfWriteOptions options;
    options.libraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    engine::NrbfObject graph("Data1");
    graph.AddPrimitive("_coins", std::int32_t{77});
    graph.AddPrimitive("_diamantes", std::int32_t{3});
    auto written = engine::WriteNrbf(graph, options);
    ASSERT_TRUE(written.ok());
    auto back = RecordBinary::DecodeData1(AsString(written.bytes));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->_coins, 77);
}

// A graph like Data1 but with one member changed: the record must refuse it as a whole.
engine::NrbfObject Data1With(const char* coinsName, engine::NrbfPrimitive coins) {
    engine::NrbfObject graph("Data1");
    graph.AddPrimitive(coinsName, coins);
    graph.AddPrimitive("_diamantes", std::int32_t{3});
    return graph;
}

TEST(RecordBinaryTest, WrongRecordsAndMembersAreRefusedWithAReason) {
    const std::string data2 = *RecordBinary::EncodeData2(FullData2());
    const std::string data1 = *RecordBinary::EncodeData1({5, 6});
    engine::NrbfObject wrongArray("Data2");
    // The member has the right name but 64-bit elements, so the refusal has to come from the
    // element type.
    wrongArray.AddArray("_cantidadPoderes", std::vector<std::int64_t>{1, 2});
    struct Case {
        const char* name;
        std::string bytes;
        bool asData1;
        const char* reason;
    };
    const Case cases[] = {
        {"Data2 read as Data1", data2, true, "\"Data2\" record, not a \"Data1\""},
        {"Data1 read as Data2", data1, false, "\"Data1\" record, not a \"Data2\""},
        {"missing member", Reference(Data1With("_monedas", std::int32_t{1})), true, "no member \"_coins\""},
        {"member of another type", Reference(Data1With("_coins", std::int64_t{1})), true, "is not an Int32"},
        {"array of another type", Reference(wrongArray), false, "is not an array of Int32"},
        {"empty file", "", true, ""},
        {"text", "{\"_coins\": 5}", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two decoders return different types, so each branch is reduced to its error text
        // before the two meet.
        std::string error = c.asData1 ? RecordBinary::DecodeData1(c.bytes).error() : RecordBinary::DecodeData2(c.bytes).error();
        EXPECT_FALSE(error.empty());
        // An empty reason is found in every string, so for the empty file and the text the line
        // above, asking for some message, is the real check.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(RecordBinaryTest, EveryTruncationOfAValidFileIsRefused) {
    const std::string bytes = *RecordBinary::EncodeData2(FullData2());
    // n stops at size - 1, so each proper prefix is tried, from zero bytes to all but the last,
    // and the complete file is left out.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        auto read = RecordBinary::DecodeData2(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(read) << "accepted the first " << n << " of " << bytes.size() << " bytes";
    }
}

TEST(RecordBinaryTest, FlippedBytesHugeLengthsAndDeepNestingAreReadOrRefusedCleanly) {
    const std::string bytes = *RecordBinary::EncodeData2(FullData2());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Three damaged copies for each byte: lowest bit flipped, highest bit flipped, and all
        // eight flipped.
        for (unsigned char flip : {0x01, 0x80, 0xFF}) {
            std::string damaged = bytes;
            damaged[i] = static_cast<char>(damaged[i] ^ flip);
            // A whole record or a refusal are both fine; the sanitizers watch for the rest.
            (void)RecordBinary::DecodeData2(damaged);
        }
    }
    // The length of the first primitive array (object 3) made enormous.
    const std::string fiveCounts = std::string("\x0F\x03\x00\x00\x00\x05\x00\x00\x00\x08", 10);
    std::string huge = bytes;
    // The pattern was built with an explicit length of 10, because it holds zero bytes and would
    // otherwise end after two. If the encoder's layout changes, the assertion below fails instead
    // of the wrong bytes being patched.
    const std::size_t at = huge.find(fiveCounts);
    ASSERT_NE(at, std::string::npos);
    // The four bytes at offset 5 are the count, 05 00 00 00. They become FF FF FF 7F, which is
    // 2147483647 in little-endian order, far more elements than the file has bytes for.
    huge.replace(at + 5, 4, std::string("\xFF\xFF\xFF\x7F", 4));
    auto read = RecordBinary::DecodeData2(huge);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("byte"), std::string::npos) << read.error();

    // Nesting deeper than any save: a chain of nested records.
    engine::NrbfObject deep("Data2");
    // Each pass wraps the previous graph in a new one, giving 101 objects in the end. The
    // moved-from deep is assigned again before its next use.
    for (int i = 0; i < 100; ++i) {
        engine::NrbfObject outer("Data2");
        outer.AddObject("_misionesReclamadas", std::move(deep));
        deep = std::move(outer);
    }
    auto written = engine::WriteNrbf(deep);
    // The writer has to accept this depth, so that the refusal below is the reader's.
    ASSERT_TRUE(written.ok());
    EXPECT_FALSE(RecordBinary::DecodeData2(AsString(written.bytes)));
}

}  // namespace
