/*
 * Checks which tweens a group's kill-all ends and in what state it leaves their values, then how
 * groups load and validate, and finally that the start-up configuration reaches the tween and
 * physics services. The tweens write into floats local to each test, so their effect can be read
 * directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/ConfiguracionSo.h"
#include "core/TweenIDSo.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenService.h"

namespace {

class TweenIDSoTest : public ::testing::Test {
protected:
    // Tweens the caller's float from its current value to 1 over one second. The float is captured
    // by reference and must outlive the frames run on the tween. With autoKill off, reaching the
    // end does not end the tween, so an inactive one was killed.
    engine::Tween Make(int id, float& value) {
        return tweens.Float([&value] { return value; }, [&value](float v) { value = v; }, 1.0f,
                            {.duration = 1.0f, .id = id, .autoKill = false});
    }

    engine::Engine engine;
    engine::TweenService& tweens = engine.AddService<engine::TweenService>(engine.GetTime(), 1);
};

TEST_F(TweenIDSoTest, AKillAllSparesTheGroupsIdsOnlyAndDoesNotCompleteWhenAskedNotTo) {
    auto& group = engine.GetAssets().Create<TweenIDSo>("group");
    // Id 6 has a live tween and must be spared; id 1 has none and does not affect the count.
    group.IDs = {{"coin counter pop", 6}, {"camera shake", 1}};
    float listed = 0, other = 0, none = 0;
    engine::Tween kept = Make(6, listed);
    engine::Tween killed = Make(7, other);
    engine::Tween oneShot = Make(0, none);
    engine.Frame(0.25f);
    // The two are id 7, which is not listed, and id 0: a tween without an id of its own is not
    // spared.
    EXPECT_EQ(group.TweenKillAll(false), 2);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_FALSE(killed.IsActive());
    EXPECT_FALSE(oneShot.IsActive());
    // After 0.25 s of a one-second tween the value is about 0.25, whereas completing it would have
    // written 1.
    EXPECT_LT(other, 1.0f);  // not jumped to its end
    engine.Frame(0.25f);
    EXPECT_GT(listed, 0.0f);
}

TEST_F(TweenIDSoTest, TheKillAllWithoutAFlagCompletesWhatItKills) {
    // The group lists no ids, so it spares nothing. No frame is run either, so the value can reach
    // 1 only through the kill itself.
    auto& group = engine.GetAssets().Create<TweenIDSo>("group");
    float value = 0;
    engine::Tween t = Make(3, value);
    EXPECT_EQ(group.TweenKillAll(), 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenIDSoTest, GroupsLoadFromAssetFilesAndAZeroIdIsAMistake) {
    auto& group = engine.GetAssets().Create<TweenIDSo>("group");
    // The second entry has no name and a zero id. Loading accepts both without an error; it is
    // Validate that reports the id, and it names the entry by its index.
    nlohmann::json json = {{"nombre", "level HUD"}, {"IDs", {{{"nombre", "slide"}, {"id", 9}}, {{"id", 0}}}}};
    std::vector<engine::AssetError> errors;
    engine::AssetReader reader(json, "Grupo.json", "", engine.GetAssets(), errors);
    group.Load(reader);
    ASSERT_TRUE(errors.empty());
    ASSERT_EQ(group.IDs.size(), 2u);
    EXPECT_EQ(group.IDs[0].id, 9);
    std::vector<std::string> problems;
    group.Validate(problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("IDs[1].id"), std::string::npos);
}

TEST_F(TweenIDSoTest, StartUpConfigurationReservesTheTweenCapacitiesAndSetsThePhysicsStepping) {
    // Added before IniciarAwake, which sets the stepping mode on this service.
    auto& physics = engine.AddService<engine::PhysicsWorld>(engine);
    auto& config = engine.GetAssets().Create<ConfiguracionSo>("config");
    config._cantidadTweenInicial = 500;
    config._cantidadSecuenciasInicial = 80;
    config._simulationMode2D = engine::SimulationMode2D::Script;
    config.IniciarAwake();
    EXPECT_GE(tweens.TweenCapacityReserved(), 500);
    EXPECT_GE(tweens.SequenceCapacityReserved(), 80);
    EXPECT_EQ(physics.Mode(), engine::SimulationMode2D::Script);

    std::vector<std::string> problems;
    config._cantidadTweenInicial = -1;
    config._simulationMode2D = static_cast<engine::SimulationMode2D>(5);
    config.Validate(problems);
    // One problem for the negative tween capacity and one for the mode outside the enum; the
    // sequence capacity of 80 is still valid.
    EXPECT_EQ(problems.size(), 2u);
}

}  // namespace
