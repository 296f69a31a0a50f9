// The seed corpus of the NRBF fuzz target (fuzz/corpus/nrbf/) is what the writer makes of
// the game's record shapes, plus the hand-written foreign shapes. This test keeps the
// committed files equal to that; to write them again after a deliberate format change:
//   PLUMAZO_WRITE_FUZZ_SEEDS=1 build-test/tests/test_platform_formats --gtest_filter='NrbfSeedCorpus.*'

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "NrbfTestGraphs.h"
#include "platform/formats/NrbfReader.h"
#include "platform/formats/NrbfWriter.h"

namespace {

using namespace nrbf_test;

// Two parent steps lead from <repo>/tests/fixtures to <repo>. The macro must not end in a slash,
// because the first step would then remove the slash alone and the result would lie under tests.
std::filesystem::path CorpusDir() {
    // PLUMAZO_TEST_FIXTURES is <repo>/tests/fixtures.
    return std::filesystem::path(PLUMAZO_TEST_FIXTURES).parent_path().parent_path() / "fuzz" / "corpus" / "nrbf";
}

// A failed write is recorded here, but the bytes are still returned, so the test goes on to its
// own check that they can be read.
Bytes Seed(const engine::NrbfObject& graph) {
    const auto result = engine::WriteNrbf(graph);
    EXPECT_TRUE(result.ok()) << result.error;
    return result.bytes;
}

std::vector<std::pair<std::string, Bytes>> Seeds() {
    Data2Shape played;
    played.cantidadPoderes = {3, 1, 4, 1, 5};
    played.nivelesPersonajes = std::vector<std::int32_t>{2, 1, 3, 1, 4, 1, 1};
    played.nivelHonda = 3;
    played.nivel = 7;
    played.expActual = 120;
    played.productos =
        std::pair{std::vector<bool>{true, true, false, false}, std::vector<bool>{true, false, false, false}};
    played.quest = std::pair{std::vector<bool>{true, false}, std::vector<std::int32_t>{12, 3}};
    Data2Shape bare;
    bare.nivelesPersonajes.reset();
    bare.productos.reset();
    bare.quest.reset();
    // The names are the file names in the corpus directory. Five seeds come from the writer, while
    // the foreign shapes are taken as they are, since the writer does not produce such records.
    return {
        {"data1.nrbf", Seed(MakeData1(1234, 5))},       {"data2-new.nrbf", Seed(MakeData2({}))},
        {"data2-played.nrbf", Seed(MakeData2(played))}, {"data2-bare.nrbf", Seed(MakeData2(bare))},
        {"kitchen-sink.nrbf", Seed(MakeKitchenSink())}, {"foreign-shapes.nrbf", ForeignShapesStream()},
    };
}

TEST(NrbfSeedCorpus, CommittedSeedsAreWhatTheWriterMakes) {
    // Merely having the variable set turns writing on, whatever its value, so setting it to 0
    // writes the files too.
    const bool write = std::getenv("PLUMAZO_WRITE_FUZZ_SEEDS") != nullptr;
    for (const auto& [name, bytes] : Seeds()) {
        const auto path = CorpusDir() / name;
        // This check comes before the write, so a seed that the reader rejects never replaces a
        // committed file.
        ASSERT_TRUE(engine::ReadNrbf(bytes).ok()) << name;
        if (write) {
            std::filesystem::create_directories(path.parent_path());
            // The stream is a temporary and is closed at the end of this statement. The bytes are
            // therefore flushed before the same path is opened for reading below, and the
            // comparison there would also reveal a failed write.
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << path << " is missing; run with PLUMAZO_WRITE_FUZZ_SEEDS=1";
        // Stream buffer iterators take the bytes unformatted. Ordinary stream iterators would skip
        // bytes that happen to be whitespace.
        const Bytes committed{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_EQ(committed, bytes) << path << " differs from the writer's output";
    }
}

}  // namespace
