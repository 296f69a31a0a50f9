// Every record shape written and read back equal, with each optional part absent in turn.

#include <gtest/gtest.h>

#include "NrbfTestGraphs.h"
#include "platform/formats/NrbfReader.h"
#include "platform/formats/NrbfWriter.h"

namespace {

using engine::NrbfObject;
using engine::ReadNrbf;
using engine::WriteNrbf;
using namespace nrbf_test;

// The graph goes through write, read and a second write. The first comparison checks that the
// values survive, the second that ids and record order come out the same from the graph that was
// read. The ASSERT macros leave this helper only, so the calling test still runs its remaining
// cases.
void ExpectRoundTrip(const NrbfObject& graph, const std::string& name) {
    const auto written = WriteNrbf(graph);
    ASSERT_TRUE(written.ok()) << name << ": " << written.error;
    const auto read = ReadNrbf(written.bytes);
    ASSERT_TRUE(read.ok()) << name << ": " << read.error;
    EXPECT_EQ(*read.root, graph) << name;
    const auto again = WriteNrbf(*read.root);
    ASSERT_TRUE(again.ok()) << name << ": " << again.error;
    EXPECT_EQ(again.bytes, written.bytes) << name << ": writing what was read gives the same bytes";
}

TEST(NrbfRoundTrip, Data1) {
    ExpectRoundTrip(MakeData1(0, 0), "new save");
    ExpectRoundTrip(MakeData1(1234, 5), "some coins");
    // The two ends of the Int32 range show that neither the sign nor the high byte is lost.
    ExpectRoundTrip(MakeData1(std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()),
                    "extremes");
}

TEST(NrbfRoundTrip, Data2WithEachPartAbsent) {
    struct Case {
        const char* name;
        Data2Shape shape;
    };
    std::vector<Case> cases;
    cases.push_back({"new save, every part present", Data2Shape{}});
    // One variable is reused for the cases and is set back to Data2Shape{} before each new case,
    // so that a part removed for one case is present again in the next.
    Data2Shape shape;
    shape.nivelesPersonajes.reset();
    cases.push_back({"no roster", shape});
    shape = Data2Shape{};
    shape.productos.reset();
    cases.push_back({"no battle pass", shape});
    shape = Data2Shape{};
    shape.quest.reset();
    cases.push_back({"no missions", shape});
    shape = Data2Shape{};
    shape.nivelesPersonajes.reset();
    shape.productos.reset();
    shape.quest.reset();
    cases.push_back({"nothing optional", shape});
    // An empty array is not the same as an absent one: it is a record of length 0, while an absent
    // part is a null member. The round trip has to keep them apart.
    shape = Data2Shape{};
    shape.cantidadPoderes = {};
    shape.nivelesPersonajes = std::vector<std::int32_t>{};
    shape.productos = std::pair{std::vector<bool>{}, std::vector<bool>{}};
    shape.quest = std::pair{std::vector<bool>{}, std::vector<std::int32_t>{}};
    cases.push_back({"empty arrays", shape});
    shape = Data2Shape{};
    shape.cantidadPoderes = {3, 1, 4, 1, 5};
    shape.nivelesPersonajes = std::vector<std::int32_t>{4, 3, 2, 1, 4, 3, 2};
    shape.nivelHonda = 4;
    shape.nivel = 30;
    shape.expActual = 999;
    shape.productos = std::pair{std::vector<bool>(30, true), std::vector<bool>(30, false)};
    shape.quest = std::pair{std::vector<bool>{true, false, true}, std::vector<std::int32_t>{100, -1, 0}};
    cases.push_back({"played for a while", shape});
    for (const Case& c : cases) ExpectRoundTrip(MakeData2(c.shape), c.name);
}

TEST(NrbfRoundTrip, EveryKindOfValue) { ExpectRoundTrip(MakeKitchenSink(), "kitchen sink"); }

TEST(NrbfRoundTrip, SharedPayloadsStaySharedAfterReading) {
    // The kitchen sink stores one string value under two member names, and reading must give both
    // members the same payload again.
    const auto read = ReadNrbf(WriteNrbf(MakeKitchenSink()).bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.root->Find("string")->Identity(), read.root->Find("sameString")->Identity());
    // Objects of one class read from one stream share its description.
    const auto* items = read.root->Find("items")->AsObjectArray();
    ASSERT_NE(items, nullptr);
    // These two Items were built by separate calls with different weights. They share a
    // description after reading because they have the same class, not because they are the same
    // object.
    EXPECT_EQ(items->elements[0].AsObject()->SharedClass(), read.root->Find("item")->AsObject()->SharedClass());
}

}  // namespace
