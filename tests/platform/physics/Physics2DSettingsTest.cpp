/*
 * Loads physics settings and materials from JSON and follows their values into a running world and
 * its contacts. The loading tests put files in a temporary folder, register the asset types, load
 * the folder and look the assets up by file name without its extension. Bad fields give errors but
 * still leave an asset with usable values, so the tests check both the reports and what was
 * stored.
 */
#include "platform/physics/Physics2DSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "PhysicsTestWorld.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "support/Scenario.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // anything loads it.
    std::ofstream(file) << text;
}

std::vector<engine::AssetError> Load(engine::AssetDatabase& db, const TempFolder& folder) {
    db.RegisterType<engine::Physics2DSettings>("Physics2DSettings");
    db.RegisterType<engine::PhysicsMaterial2D>("PhysicsMaterial2D");
    return db.LoadFolder(folder.Path());
}

TEST(Physics2DSettingsTest, TheProjectSettingsSetTheMatrixAndTheWorldTakesThemOnItsFirstFrame) {
    TempFolder folder;
    Write(folder / "Physics2DSettings.json",
          R"({"type": "Physics2DSettings", "gravity": [0, -5], "layers": ["Default"], "ignoredLayerPairs": [[10, 18], [19, 19]]})");
    PhysicsTestWorld w;
    // Loading comes before the first Step, because that is when the world takes its matrix and
    // gravity from the settings. The -5 then replaces the -9.81 the world was built with.
    ASSERT_TRUE(Load(w.engine.GetAssets(), folder).empty());
    const auto* settings = w.engine.GetAssets().Get<engine::Physics2DSettings>("Physics2DSettings");
    ASSERT_NE(settings, nullptr);
    // The file names the pair as 10, 18; asking in the other order must give the same answer.
    EXPECT_FALSE(settings->Matrix().Collides(18, 10));
    EXPECT_FALSE(settings->Matrix().Collides(19, 19));
    EXPECT_TRUE(settings->Matrix().Collides(10, 19));
    EXPECT_EQ(settings->LayerIndex("Default"), 0);
    EXPECT_EQ(settings->LayerIndex("Nope"), -1);

    w.Step(1);
    EXPECT_FALSE(w.world.Matrix().Collides(10, 18));
    EXPECT_EQ(w.world.Gravity().y, -5.0f);
}

TEST(Physics2DSettingsTest, BadValuesAreReportedByFileAndFieldAndLoadingGoesOn) {
    TempFolder folder;
    Write(folder / "Physics2DSettings.json",
          R"({"type": "Physics2DSettings", "velocityIterations": 0, "ignoredLayerPairs": [[3, 40]]})");
    Write(folder / "Hielo.json", R"({"type": "PhysicsMaterial2D", "friction": -1, "bounciness": 2})");
    engine::AssetDatabase db;
    const auto errors = Load(db, folder);
    // One error for each bad field: two in the settings and two in the material.
    ASSERT_EQ(errors.size(), 4u);
    std::string all;
    for (const auto& e : errors) all += e.ToString() + "\n";
    for (const char* expected : {"Physics2DSettings.json", "velocityIterations", "ignoredLayerPairs", "Hielo.json",
                                 "friction", "bounciness"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
    // Usable values to go on with.
    const auto* settings = db.Get<engine::Physics2DSettings>("Physics2DSettings");
    // The 0 is raised to the lowest usable count.
    EXPECT_EQ(settings->velocityIterations, 1);
    // Layer 40 is out of range, and its pair is dropped rather than clamped to 31, so layer 3
    // still collides with 31.
    EXPECT_TRUE(settings->Matrix().Collides(3, 31));
    const auto* ice = db.Get<engine::PhysicsMaterial2D>("Hielo");
    // Out-of-range values go to the nearest bound: friction -1 becomes 0 and bounciness 2 becomes
    // 1.
    EXPECT_EQ(ice->friction, 0.0f);
    EXPECT_EQ(ice->bounciness, 1.0f);
}

TEST(Physics2DSettingsTest, TheShippedSettingsAreValid) {
    engine::AssetDatabase db;
    db.RegisterType<engine::Physics2DSettings>("Physics2DSettings");
    TempFolder folder;
    // Copied alone, so the load needs no type but the one registered above.
    std::filesystem::copy_file(std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "data" / "Physics2DSettings.json",
                               folder / "Physics2DSettings.json");
    EXPECT_TRUE(db.LoadFolder(folder.Path()).empty());
    EXPECT_TRUE(db.Validate().empty());
    EXPECT_EQ(db.Get<engine::Physics2DSettings>("Physics2DSettings")->LayerIndex("Terreno"), 18);
}

TEST(PhysicsMaterial2DTest, FrictionAndBounceReachTheContacts) {
    PhysicsTestWorld w;
    engine::PhysicsMaterial2D bouncy;
    bouncy.bounciness = 1.0f;
    engine::Rigidbody2DDef def;
    def.material = &bouncy;
    w.Wall("floor", {0, -0.5f}, {40, 1});
    engine::Rigidbody2D* ball = w.Ball("ball", {0, 2}, 0.5f, def);
    float highest = 0.0f;
    // The floor's top is at y = 0, so the ball falls 1.5 and lands after about 28 steps. It peaks
    // again near step 55, inside the 40 steps measured below. Starting the measure here keeps the
    // drop height of 2 out of the result.
    w.Step(40);  // down and bouncing back up
    for (int i = 0; i < 40; ++i) {
        w.Step(1);
        highest = std::max(highest, ball->Position().y);
    }
    EXPECT_GT(highest, 1.8f);
}

}  // namespace
