/*
 * Writes real files into temporary folders and reads them back, to pin down what is left after a
 * replaced, interrupted or damaged file. The preference tests open one path from two Preferences
 * objects, so a value the second one returns must have come from disk and not from memory.
 * Files::SetBeforeRenameHook is state shared by the whole process, so a test that sets it must
 * also clear it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/Scenario.h"

namespace {

TEST(FilesTest, AnAtomicWriteReplacesTheWholeFile) {
    TempFolder dir;
    const auto file = dir / "save.bin";
    ASSERT_TRUE(engine::Files::WriteAtomic(file, std::string_view("first version, long")));
    // Shorter than the first text, so bytes left over from the old file would show in the
    // comparison.
    ASSERT_TRUE(engine::Files::WriteAtomic(file, std::string_view("second")));
    EXPECT_EQ(*engine::Files::ReadAll(file), "second");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 1);  // no temporary left behind
}

TEST(FilesTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFile) {
    TempFolder dir;
    const auto file = dir / "save.bin";
    ASSERT_TRUE(engine::Files::WriteAtomic(file, std::string_view("old")));
    // Returning false cancels the write at the point just before the rename, standing in for a
    // crash there.
    engine::Files::SetBeforeRenameHook([](const std::filesystem::path&) { return false; });
    EXPECT_FALSE(engine::Files::WriteAtomic(file, std::string_view("new")));
    engine::Files::SetBeforeRenameHook({});
    EXPECT_EQ(*engine::Files::ReadAll(file), "old");
}

TEST(FilesTest, ReadingAMissingFileSaysWhich) {
    auto r = engine::Files::ReadAll("/nonexistent/plumazo.json");
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("/nonexistent/plumazo.json"), std::string::npos);
}

TEST(PreferencesTest, ValuesPersistAcrossOpensAndKeepTheirKinds) {
    TempFolder dir;
    {
        // The inner scope ends this store's life before the file is opened again.
        engine::Preferences p;
        ASSERT_TRUE(p.Open(dir / "prefs.json"));
        EXPECT_EQ(p.GetInt("ToogleFrameRate", 2), 2);
        p.SetInt("ToogleFrameRate", 0);
        p.SetFloat("MusicaVolumen", 1.0f);
        p.SetFloat("SonidosVolumen", 0.25f);
    }
    engine::Preferences p;
    ASSERT_TRUE(p.Open(dir / "prefs.json"));
    EXPECT_EQ(p.GetInt("ToogleFrameRate"), 0);
    EXPECT_FLOAT_EQ(p.GetFloat("MusicaVolumen"), 1.0f);  // a float that happens to be whole stays a float
    EXPECT_FLOAT_EQ(p.GetFloat("SonidosVolumen"), 0.25f);
    EXPECT_TRUE(p.HasKey("MusicaVolumen"));
    p.DeleteKey("MusicaVolumen");
    EXPECT_FALSE(p.HasKey("MusicaVolumen"));
}

TEST(PreferencesTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    TempFolder dir;
    std::ofstream(dir / "prefs.json") << "{ broken";
    engine::Preferences p;
    EXPECT_FALSE(p.Open(dir / "prefs.json"));
    EXPECT_TRUE(engine::Files::Exists(dir / "prefs.json.damaged"));
    p.SetInt("Privacidad", 1);
    // The first store is still alive here, so SetInt must have reached the disk without waiting
    // for a close.
    engine::Preferences again;
    ASSERT_TRUE(again.Open(dir / "prefs.json"));
    EXPECT_EQ(again.GetInt("Privacidad"), 1);
}

}  // namespace
