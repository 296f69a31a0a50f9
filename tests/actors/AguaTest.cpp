// The part of a pond that shows: its rectangle above the level's ground.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "actors/Agua.h"

namespace {

using Puntos = std::vector<engine::Vector2>;

// The shipped ground's height with a dip from x 2 to 10, 2.5 m deep, on one-metre slopes.
const std::vector<EdgeCollider2DPoints> kHondonada = {
    {{{-10, -3.5f}, {2, -3.5f}, {3, -6}, {9, -6}, {10, -3.5f}, {20, -3.5f}}}};
const std::vector<EdgeCollider2DPoints> kLlano = {{{{-10, -3.5f}, {20, -3.5f}}}};
const std::vector<EdgeCollider2DPoints> kHondo = {{{{-10, -10}, {20, -10}}}};

struct Caso {
    const char* nombre;
    std::array<float, 4> rect;
    std::vector<EdgeCollider2DPoints> suelo;
    Puntos esperado;  // the surface right to left first, then the bottom left to right
};

const Caso kCasos[] = {
    {"no ground: the whole rectangle", {1, -7, 11, -3.6f}, {}, {{11, -3.6f}, {1, -3.6f}, {1, -7}, {11, -7}}},
    {"ground under the bottom: the whole rectangle", {1, -7, 11, -3.6f}, kHondo,
     {{11, -3.6f}, {1, -3.6f}, {1, -7}, {11, -7}}},
    {"flat ground over the surface: nothing", {1, -7, 11, -3.6f}, kLlano, {}},
    // The surface meets the slopes 0.04 m in from their tops (0.1 down a 2.5-in-1 slope).
    {"a dip: filled from shore to shore", {1, -7, 11, -3.6f}, kHondonada,
     {{9.96f, -3.6f}, {2.04f, -3.6f}, {3, -6}, {9, -6}}},
    {"a dip wider than the rectangle: cut at its sides", {4, -7, 8, -3.6f}, kHondonada,
     {{8, -3.6f}, {4, -3.6f}, {4, -6}, {8, -6}}},
};

TEST(Agua, TheWaterShowsWhereItsRectangleIsAboveTheGround) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        Puntos out;
        std::vector<float> cortes;
        Agua::Contorno(c.rect, c.suelo, out, cortes);
        ASSERT_EQ(out.size(), c.esperado.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i].x, c.esperado[i].x, 1e-4f) << i;
            EXPECT_NEAR(out[i].y, c.esperado[i].y, 1e-4f) << i;
        }
    }
}

}  // namespace
