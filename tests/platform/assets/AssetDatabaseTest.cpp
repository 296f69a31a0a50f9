/*
 * Loads small folders of JSON files, written by each test, into an asset database and checks both
 * the assets and the error texts. Types are registered by name before LoadFolder, because a file's
 * "type" is looked up among them. Assets are then fetched by their path inside the folder without
 * the extension, and the same names serve as references between files. Each Load function lists
 * the fields of its type, and a key that no such call reads is reported.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetReader.h"
#include "support/Scenario.h"

namespace {

// Files store the number, so these values are part of the format: 1 reads as Wood.
enum class Kind { Glass = 0, Wood = 1 };

// A plain struct rather than an asset. It is read in place as an array element, and its errors
// carry the index, as in 'slots[0].position'.
struct Slot {
    int index = 0;
    engine::Vector2 position{};
    void Load(engine::AssetReader& r) {
        r.Field("index", index);
        r.Field("position", position);
    }
};

class Settings : public engine::DataAsset {
public:
    // The default is not zero, so a test can tell a field that kept its default from one that was
    // cleared.
    int count = 7;
    float speed = 0;
    bool on = false;
    std::string label;
    Kind kind = Kind::Glass;
    engine::Color tint{};
    std::vector<Slot> slots;
    // Written in JSON as an asset name or null, and resolved to the asset that Get returns for
    // that name.
    Settings* other = nullptr;
    void Load(engine::AssetReader& r) override {
        r.Field("count", count);
        r.Field("speed", speed);
        r.Field("on", on);
        // Both files of the good folder leave the label out without an error; a key read with
        // Field would be reported as missing.
        r.Optional("label", label);
        r.Field("kind", kind);
        r.Field("tint", tint);
        r.Field("slots", slots);
        r.Field("other", other);
    }
};

// Exists so that a reference can find an asset of the wrong type.
class Unrelated : public engine::DataAsset {};

void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // LoadFolder runs.
    std::ofstream(p) << text;
}

TEST(AssetDatabaseTest, LoadsAGoodFolderWithReferencesInAnyOrder) {
    TempFolder dir;
    Write(dir / "data/a.json", R"({"type": "Settings", "count": 3, "speed": 1.5, "on": true, "kind": 1,
        "tint": "#FF8000", "slots": [{"index": 2, "position": [1, 2]}], "other": "sub/b"})");
    Write(dir / "data/sub/b.json", R"({"type": "Settings", "count": 4, "speed": 2, "on": false, "kind": 0,
        "tint": [0, 0, 1, 0.5], "slots": [], "other": null})");
    engine::AssetDatabase db;
    db.RegisterType<Settings>("Settings");
    auto errors = db.LoadFolder(dir / "data");
    // The message is built only when the assertion fails, so errors[0] is not touched on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors[0].ToString();
    auto* a = db.Get<Settings>("a");
    auto* b = db.Get<Settings>("sub/b");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->count, 3);
    EXPECT_FLOAT_EQ(a->speed, 1.5f);
    EXPECT_EQ(a->kind, Kind::Wood);
    // Hex 80 is 128, so green is 128 / 255, about 0.502.
    EXPECT_FLOAT_EQ(a->tint.g, 128.0f / 255.0f);
    ASSERT_EQ(a->slots.size(), 1u);
    EXPECT_EQ(a->slots[0].position, (engine::Vector2{1, 2}));
    EXPECT_EQ(a->other, b);
    EXPECT_EQ(b->other, nullptr);
    EXPECT_FLOAT_EQ(b->tint.a, 0.5f);
}

TEST(AssetDatabaseTest, ABrokenFileIsReportedByFileAndFieldAndLoadingGoesOn) {
    TempFolder dir;
    // One file with several mistakes, to show that reading does not stop at the first. The
    // misspelt "postion" gives two errors: the right key is missing and the wrong one is unknown.
    Write(dir / "data/bad.json", R"({"type": "Settings", "count": "three", "speed": 1, "on": 1, "kind": 0,
        "tint": "red", "slots": [{"index": 1, "postion": [1, 2]}], "other": "nowhere"})");
    Write(dir / "data/typo.json", R"({"type": "Setings"})");
    Write(dir / "data/junk.json", "{ not json");
    Write(dir / "data/wrongref.json", R"({"type": "Settings", "count": 1, "speed": 1, "on": true, "kind": 0,
        "tint": "#000000", "slots": [], "other": "u"})");
    Write(dir / "data/u.json", R"({"type": "Unrelated"})");
    engine::AssetDatabase db;
    db.RegisterType<Settings>("Settings");
    db.RegisterType<Unrelated>("Unrelated");
    auto errors = db.LoadFolder(dir / "data");
    std::vector<std::string> lines;
    for (const auto& e : errors) lines.push_back(e.ToString());
    const std::vector<std::string> expected = {
        "data/bad.json: field 'count' (/count): expected a whole number, got string",
        "data/bad.json: field 'on' (/on): expected true or false, got number",
        "data/bad.json: field 'tint' (/tint): expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0..1",
        "data/bad.json: field 'slots[0].position' (/slots/0/position): missing",
        "data/bad.json: field 'slots[0].postion' (/slots/0/postion): unknown key: nothing reads it (did you mean "
        "'position'?)",
        "data/bad.json: field 'other' (/other): no such data asset: 'nowhere'",
        "data/wrongref.json: field 'other' (/other): 'u' is a data asset of another type",
    };
    // Looks for each line anywhere in the list, so the order of the errors is free and further
    // errors would not fail the test.
    for (const auto& e : expected) EXPECT_NE(std::find(lines.begin(), lines.end(), e), lines.end()) << e;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "data/typo.json: field 'type' (/type): unknown asset type 'Setings'"),
              lines.end());
    // The tail of this text is the JSON library's own wording, so another version of the library
    // may need it changed. Column 4 is the 'o' of "{ no".
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "data/junk.json: JSON syntax error at line 1, column 4: syntax error while parsing object key - "
                        "invalid literal; last read: '{ no'; expected string literal"),
              lines.end())
        << ::testing::PrintToString(lines);
    // What could be read still was; the rest kept its defaults.
    ASSERT_NE(db.Get<Settings>("bad"), nullptr);
    // The bad count leaves 7 in place, while speed, which comes after it, is still read.
    EXPECT_EQ(db.Get<Settings>("bad")->count, 7);
    EXPECT_FLOAT_EQ(db.Get<Settings>("bad")->speed, 1.0f);
}

}  // namespace
