/*
 * Feeds small JSON texts to RenderSettings::ReadFile through a real file on disk and checks that a
 * bad value yields one error naming the culprit, while an absent file yields none.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/RenderSettings.h"
#include "support/Scenario.h"

namespace {

struct SettingsCase {
    const char* json;
    // Searched for inside the error text, so it can be a phrase, as in the array case, where no
    // field is to blame.
    const char* badField;  // empty: no problem
};

class RenderSettingsTest : public testing::TestWithParam<SettingsCase> {};

TEST_P(RenderSettingsTest, BadValuesAreReportedByFieldAndReplacedByDefaults) {
    TempFolder dir;
    // The unnamed stream is destroyed at the semicolon, which flushes and closes the file before
    // ReadFile opens it.
    std::ofstream(dir / "RenderSettings.json") << GetParam().json;
    std::vector<engine::AssetError> errors;
    const engine::RenderSettingsDef def = engine::RenderSettings::ReadFile(dir / "RenderSettings.json", errors);
    const std::string bad = GetParam().badField;
    if (bad.empty()) {
        EXPECT_TRUE(errors.empty());
        return;
    }
    // Must stop the test on failure: errors[0] below would be out of range on an empty list.
    ASSERT_EQ(errors.size(), 1u) << GetParam().json;
    EXPECT_NE(errors[0].ToString().find(bad), std::string::npos) << errors[0].ToString();
    EXPECT_NE(errors[0].ToString().find("RenderSettings.json"), std::string::npos);
    // A rejected 2 for pixelsPerUnit must come back as the default, and a rejected font must leave
    // pixelsPerUnit untouched.
    const engine::RenderSettingsDef defaults;
    EXPECT_EQ(def.pixelsPerUnit, defaults.pixelsPerUnit);
    EXPECT_EQ(def.font, defaults.font);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderSettingsTest,
    testing::Values(SettingsCase{R"({"type": "RenderSettings", "pixelsPerUnit": 128})", ""},
                    SettingsCase{R"({"type": "RenderSettings", "pixelsPerUnit": 2})", "pixelsPerUnit"},
                    SettingsCase{R"({"type": "RenderSettings", "pixelsPerUnit": "many"})", "pixelsPerUnit"},
                    SettingsCase{R"({"type": "RenderSettings", "font": "../../secret.ttf"})", "font"},
                    SettingsCase{R"({"type": "RenderSettings", "referenceResolution": [0, 1080]})", "referenceResolution"},
                    SettingsCase{R"([1, 2])", "not a JSON object"}));

TEST(RenderSettingsFileTest, AMissingFileGivesTheDefaults) {
    std::vector<engine::AssetError> errors;
    const auto def = engine::RenderSettings::ReadFile("no-such-folder/RenderSettings.json", errors);
    EXPECT_TRUE(errors.empty());
    // Spelled out instead of read from a fresh RenderSettingsDef, so changing the default
    // resolution fails here.
    EXPECT_EQ(def.referenceResolution, engine::Vector2(1920, 1080));
}

}  // namespace
