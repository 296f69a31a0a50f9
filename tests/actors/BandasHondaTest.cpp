/*
 * Checks how an elastic band is drawn between a sling tip and the pouch. Each parameterised case
 * lets Tender lay the points of a fresh line renderer and compares them with the straight chord,
 * and the last test asks Caida directly how much sag a given distance leaves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors/BandasHonda.h"
#include "platform/render/LineRenderer.h"

using engine::Vector3;

namespace {

engine::LineRenderer Banda() {
    engine::LineRendererDef def;
    def.positions.assign(BandasHonda::kPuntos, Vector3{});
    return engine::LineRenderer(def);
}

struct Caso {
    const char* nombre;
    Vector3 cuero;  // the pouch, with the tip at the origin
    bool flojo;     // the band sags
};

class BandasHondaTest : public ::testing::TestWithParam<Caso> {};

// A band runs from its tip to the pouch; it hangs below the straight line only while it is
// shorter than its slack length, and never rises above it.
TEST_P(BandasHondaTest, RunsFromTheTipToThePouchAndSagsOnlyWhenSlack) {
    const Caso c = GetParam();
    engine::LineRenderer banda = Banda();
    BandasHonda::Tender(banda, {}, c.cuero);
    ASSERT_EQ(banda.PositionCount(), BandasHonda::kPuntos);
    EXPECT_EQ(banda.GetPosition(0), Vector3{});
    EXPECT_EQ(banda.GetPosition(BandasHonda::kPuntos - 1), c.cuero);
    // Index kPuntos / 2 lies at t = 0.5 only when the count is odd: 9 points would give index 4 of
    // 8. An even count would compare the sag with the wrong place on the chord.
    const int medio = BandasHonda::kPuntos / 2;
    const Vector3 recto = Vector3::Lerp({}, c.cuero, 0.5f);
    const float caida = recto.y - banda.GetPosition(medio).y;
    if (c.flojo) {
        EXPECT_GT(caida, 0.01f);
    } else {
        EXPECT_FLOAT_EQ(caida, 0.0f);
    }
    for (int i = 0; i < BandasHonda::kPuntos; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(BandasHonda::kPuntos - 1);
        EXPECT_LE(banda.GetPosition(i).y, Vector3::Lerp({}, c.cuero, t).y + 1e-6f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Tirones, BandasHondaTest,
                         ::testing::Values(Caso{"EnReposo", {0.36f, -0.02f, 0.0f}, true},
                                           Caso{"JustoTenso", {BandasHonda::kLargoFlojo, 0.0f, 0.0f}, false},
                                           Caso{"Estirado", {-2.4f, -1.3f, 0.0f}, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(BandasHondaCaida, GrowsWithTheSlackAndIsZeroWhenTaut) {
    EXPECT_FLOAT_EQ(BandasHonda::Caida(BandasHonda::kLargoFlojo), 0.0f);
    EXPECT_FLOAT_EQ(BandasHonda::Caida(3.0f), 0.0f);
    EXPECT_GT(BandasHonda::Caida(0.1f), BandasHonda::Caida(0.4f));
    // With tip and pouch together the whole slack length hangs, which gives the largest sag.
    EXPECT_FLOAT_EQ(BandasHonda::Caida(0.0f), BandasHonda::kLargoFlojo * BandasHonda::kCaida);
}

}  // namespace
