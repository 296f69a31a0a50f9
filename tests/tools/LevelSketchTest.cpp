// What the level sketch writes for a pond: the ground dips and water fills the dip.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "actors/Agua.h"
#include "tools/LevelSketch.h"

namespace {

const LevelSketch::Vista kVista{"1-20", "juego1/terreno/Pradera", ""};

std::vector<engine::Vector2> Puntos(const nlohmann::ordered_json& lista) {
    std::vector<engine::Vector2> out;
    for (const auto& p : lista) out.push_back({p[0].get<float>(), p[1].get<float>()});
    return out;
}

TEST(LevelSketch, ALevelWithoutPondsHasNoWaterList) {
    LevelSketch s;
    s.Terraza(8, 12, 1);
    EXPECT_FALSE(s.ToJson(kVista).contains("posicionesAgua"));
}

TEST(LevelSketch, APondDipsTheGroundAndFillsTheDipUpToJustUnderTheOutline) {
    LevelSketch s;
    s.Terraza(14, 18, 1);
    s.Estanque(4, 10, 2);
    const nlohmann::ordered_json j = s.ToJson(kVista);

    // The outline runs flat, down a metre's slope to 2 m under, across, and up again.
    const auto borde = Puntos(j["edgeCollider2DPoints"][0]["colliderEdges"]);
    const std::vector<engine::Vector2> dip = {{4, -3.5f}, {5, -5.5f}, {9, -5.5f}, {10, -3.5f}};
    auto it = std::search(borde.begin(), borde.end(), dip.begin(), dip.end(),
                          [](engine::Vector2 a, engine::Vector2 b) { return a.x == b.x && a.y == b.y; });
    EXPECT_NE(it, borde.end());
    // The visible ground follows it (its top runs right to left).
    const auto& forma = j["posicionesSplineShapes"][0]["posiciones"];
    int enElHoyo = 0;
    for (const auto& p : forma) enElHoyo += p[1].get<float>() == -5.5f;
    EXPECT_EQ(enElHoyo, 2);

    ASSERT_TRUE(j.contains("posicionesAgua"));
    ASSERT_EQ(j["posicionesAgua"].size(), 1u);
    const auto rect = j["posicionesAgua"][0]["rect"];
    EXPECT_EQ(rect, nlohmann::ordered_json::parse("[4, -6, 10, -3.6]"));

    // Drawn over that ground, the water reaches from slope to slope, over the dip's floor.
    const std::vector<EdgeCollider2DPoints> suelo = {{borde}};
    std::vector<engine::Vector2> agua;
    std::vector<float> cortes;
    Agua::Contorno({4, -6, 10, -3.6f}, suelo, agua, cortes);
    ASSERT_EQ(agua.size(), 4u);
    EXPECT_NEAR(agua[0].x, 9.95f, 1e-4f);
    EXPECT_NEAR(agua[1].x, 4.05f, 1e-4f);
    EXPECT_FLOAT_EQ(agua[2].y, -5.5f);
    // Things on the ground beside the pond stand above its surface; on its floor, in it.
    EXPECT_FLOAT_EQ(s.SueloEn(3.9f), LevelSketch::kSuelo);
    EXPECT_FLOAT_EQ(s.SueloEn(7.0f), LevelSketch::kSuelo - 2.0f);
    EXPECT_GT(LevelSketch::kSuelo, LevelSketch::kSuperficieAgua);
}

}  // namespace
