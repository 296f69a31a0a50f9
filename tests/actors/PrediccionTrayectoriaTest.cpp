#include <gtest/gtest.h>

#include "actors/PrediccionTrayectoria.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The direction has length 1, since 0.64 + 0.36 = 1, so with a mass of 1 the launch speed equals
// the force, 28.
PrediccionTrayectoria::Lanzamiento Ejemplo(float masa) {
    PrediccionTrayectoria::Lanzamiento l;
    l.centro = {0.0f, 2.0f, 0.0f};
    l.cuero = {-2.0f, 0.5f, 0.0f};
    l.direccion = Vector2(0.8f, 0.6f);
    l.force = 28.0f;
    l.masa = masa;
    l.gravedad = {0.0f, -9.81f};
    l.gravityScale = 1.5f;
    return l;
}

TEST(PrediccionTrayectoriaTest, FirstPointIsTheCentreAndTheRestFollowTheParabolaFromThePouch) {
    PrediccionTrayectoria p;
    const auto l = Ejemplo(1.0f);
    const auto& puntos = p.Calcular(l);
    EXPECT_EQ(puntos[0], l.centro);
    for (int j = 1; j < PrediccionTrayectoria::kPuntos; ++j) {
        // Point 1 is at 0.30 s, which gives x = -2 + 22.4 * 0.3 = 4.72.
        const float t = 0.15f * static_cast<float>(j + 1);
        SCOPED_TRACE(j);
        EXPECT_NEAR(puntos[j].x, -2.0f + 0.8f * 28.0f * t, 1e-4f);
        EXPECT_NEAR(puntos[j].y, 0.5f + 0.6f * 28.0f * t - 0.5f * 9.81f * 1.5f * t * t, 1e-3f);
        EXPECT_EQ(puntos[j].z, 0.0f);
    }
    EXPECT_FLOAT_EQ(PrediccionTrayectoria::Tiempo(1), 0.30f);
    EXPECT_FLOAT_EQ(PrediccionTrayectoria::Tiempo(19), 3.00f);
}

TEST(PrediccionTrayectoriaTest, HeavierCharacterLeavesSlowerByTheSquareOfItsMass) {
    const Vector2 ligero = PrediccionTrayectoria::Velocidad(Ejemplo(1.0f));
    const Vector2 pesado = PrediccionTrayectoria::Velocidad(Ejemplo(1.75f));
    EXPECT_NEAR(pesado.Magnitude() / ligero.Magnitude(), 1.0f / (1.75f * 1.75f), 1e-6f);
}

// Each call overwrites the same buffer, so a caller must copy any points it wants to keep.
TEST(PrediccionTrayectoriaTest, ReturnsTheSameBufferEveryTime) {
    PrediccionTrayectoria p;
    const auto* primero = &p.Calcular(Ejemplo(1.0f));
    EXPECT_EQ(primero, &p.Calcular(Ejemplo(1.5f)));
}

}  // namespace

namespace {

// The laser's line ends on the ground line: the first point under it moves up to the crossing
// and nothing after it is drawn; a flight that stays above keeps all its points.
TEST(PrediccionTrayectoriaTest, TheLineStopsWhereTheFlightCrossesTheGroundLine) {
    struct Caso {
        const char* nombre;
        float suelo;
        int visibles;
    };
    PrediccionTrayectoria p;
    const auto original = p.Calcular(Ejemplo(1.0f));  // up from y 2 and down again, far below -100
    const Caso casos[] = {{"far below", -1000.0f, PrediccionTrayectoria::kPuntos},
                          {"under the pouch's height", 0.0f, -1},
                          {"over the centre", 5.0f, 0}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        auto puntos = original;
        const int n = PrediccionTrayectoria::SobreElSuelo(puntos, caso.suelo);
        if (caso.visibles >= 0) {
            EXPECT_EQ(n, caso.visibles);
            if (n == PrediccionTrayectoria::kPuntos) {
                EXPECT_EQ(puntos, original);
            }
            continue;
        }
        ASSERT_GE(n, 2);
        ASSERT_LT(n, PrediccionTrayectoria::kPuntos);
        for (int j = 0; j + 1 < n; ++j) EXPECT_GE(puntos[j].y, caso.suelo) << j;
        // The last drawn point is on the ground line, between the two points either side of it.
        const Vector3 fin = puntos[n - 1], antes = original[n - 2], despues = original[n - 1];
        EXPECT_NEAR(fin.y, caso.suelo, 1e-4f);
        EXPECT_GT(fin.x, antes.x);
        EXPECT_LT(fin.x, despues.x);
        EXPECT_LT(despues.y, caso.suelo);
    }
}

}  // namespace
