#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/ArrastreHonda.h"
#include "platform/core/Mathf.h"

using engine::Vector2;
using engine::Vector3;

namespace {

const Vector3 kCentro{4.0f, 1.0f, 0.0f};

Vector2 PunteroA(float angle, float distancia) {
    const float rad = angle * engine::mathf::kDeg2Rad;
    return kCentro.XY() + Vector2(std::cos(rad), std::sin(rad)) * distancia;
}

// Drags towards one pointer for a few frames, feeding each step the pouch the last one placed,
// as the slingshot does frame after frame.
ArrastreHonda::Paso Mantener(ArrastreHonda& a, Vector2 puntero, float forceMax, int frames, Vector3& cuero) {
    ArrastreHonda::Paso paso;
    for (int i = 0; i < frames; ++i) {
        paso = a.Arrastrar(kCentro, puntero, cuero, forceMax);
        cuero = paso.cuero;
    }
    return paso;
}

TEST(ArrastreHondaTest, FullStretchGivesTheMaximumForceOfEachSlingshotLevel) {
    // The saved slingshot level picks the maximum force; the power adds 20 on top.
    for (float forceMax : {28.0f, 30.0f, 32.0f, 35.0f, 48.0f, 55.0f}) {
        ArrastreHonda a;
        Vector3 cuero = kCentro;
        Mantener(a, PunteroA(300.0f, 10.0f), forceMax, 3, cuero);
        SCOPED_TRACE(forceMax);
        EXPECT_NEAR(Vector3::Distance(cuero, kCentro), ArrastreHonda::kRadioLibre, 1e-5f);
        EXPECT_NEAR(a.Force(), forceMax, 1e-4f);
    }
}

TEST(ArrastreHondaTest, ForceIsLinearInTheSquaredPull) {
    const struct {
        float distancia;
        float esperada;
    } casos[] = {
        {0.0f, 5.0f},
        {2.7f * std::sqrt(0.25f), 5.0f + 23.0f * 0.25f},
        {2.7f * std::sqrt(0.5f), 5.0f + 23.0f * 0.5f},
        {2.7f, 28.0f},
    };
    for (const auto& c : casos) {
        ArrastreHonda a;
        Vector3 cuero = kCentro;
        Mantener(a, PunteroA(300.0f, c.distancia), 28.0f, 2, cuero);
        SCOPED_TRACE(c.distancia);
        EXPECT_NEAR(a.Force(), c.esperada, 1e-3f);
    }
}

TEST(ArrastreHondaTest, EveryAngleFromZeroThrough240IsBlocked) {
    for (int grados = 0; grados <= 240; ++grados) {
        // A pointer placed by cos and sin lands a hair off the whole degree; stay inside the range.
        const float angle = std::min(static_cast<float>(grados) + 0.0001f, 239.999f);
        ArrastreHonda a;
        Vector3 cuero = kCentro;
        // The first frame still clamps to the radius decided before; the next ones hold the pouch close.
        Mantener(a, PunteroA(angle, 5.0f), 28.0f, 2, cuero);
        const ArrastreHonda::Paso paso = a.Arrastrar(kCentro, PunteroA(angle, 5.0f), cuero, 28.0f);
        SCOPED_TRACE(grados);
        EXPECT_TRUE(paso.bloqueado);
        EXPECT_EQ(a.Radio(), ArrastreHonda::kRadioBloqueado);
        EXPECT_EQ(a.Force(), ArrastreHonda::kFuerzaCentro);
        EXPECT_NEAR(Vector3::Distance(paso.cuero, kCentro), 0.3f, 1e-5f);
        EXPECT_EQ(paso.inclinacion, 0.0f);
        EXPECT_FALSE(paso.girarCuero);
    }
    ArrastreHonda a;
    EXPECT_TRUE(a.EnRangoBloqueado(0.0f));
    EXPECT_TRUE(a.EnRangoBloqueado(240.0f));
    EXPECT_FALSE(a.EnRangoBloqueado(240.01f));
    EXPECT_FALSE(a.EnRangoBloqueado(359.99f));
}

TEST(ArrastreHondaTest, EnteringTheBlockedRangeShrinksTheClampOnlyFromTheNextFrame) {
    ArrastreHonda a;
    Vector3 cuero = kCentro;
    Mantener(a, PunteroA(300.0f, 5.0f), 28.0f, 2, cuero);

    ArrastreHonda::Paso entrando = a.Arrastrar(kCentro, PunteroA(200.0f, 5.0f), cuero, 28.0f);
    EXPECT_TRUE(entrando.bloqueado);
    EXPECT_NEAR(Vector3::Distance(entrando.cuero, kCentro), 2.7f, 1e-5f);  // last frame's radius
    cuero = entrando.cuero;
    ArrastreHonda::Paso dentro = a.Arrastrar(kCentro, PunteroA(200.0f, 5.0f), cuero, 28.0f);
    EXPECT_NEAR(Vector3::Distance(dentro.cuero, kCentro), 0.3f, 1e-5f);
    cuero = dentro.cuero;
    // And leaving it: the first free frame still clamps at 0.3, so the force stays near 5.
    ArrastreHonda::Paso saliendo = a.Arrastrar(kCentro, PunteroA(300.0f, 5.0f), cuero, 28.0f);
    EXPECT_FALSE(saliendo.bloqueado);
    EXPECT_NEAR(Vector3::Distance(saliendo.cuero, kCentro), 0.3f, 1e-5f);
    EXPECT_NEAR(a.Force(), ArrastreHonda::FuerzaPara(0.09f, 2.7f, 28.0f), 1e-4f);
}

// Where the pointer is in the release frame, from a pouch held 2 units out (squared pull 4).
struct Suelta {
    const char* nombre;
    float distancia;  // from the centre, along the pull's angle; the pouch follows it at once
    bool lanza;
};

class ArrastreHondaSuelta : public ::testing::TestWithParam<Suelta> {};

// A release reads the pull as the release frame's own step left it: a finger that snaps back to
// the seat and lets go in one frame cancels, it does not launch with no direction and force 5.
TEST_P(ArrastreHondaSuelta, ReleaseJudgesThePullAsItIsAtRelease) {
    const Suelta s = GetParam();
    ArrastreHonda a;
    Vector3 cuero = kCentro;
    Mantener(a, PunteroA(300.0f, 2.0f), 28.0f, 2, cuero);
    ASSERT_TRUE(a.Lanza());
    a.Arrastrar(kCentro, PunteroA(300.0f, s.distancia), cuero, 28.0f);
    EXPECT_NEAR(a.Size(), 4.0f, 1e-4f);  // the laser still reads the frame's start
    EXPECT_NEAR(a.SizeSuelta(), s.distancia * s.distancia, 1e-4f);
    EXPECT_EQ(a.Lanza(), s.lanza);
    if (!s.lanza) return;
    // What launches has a direction and the force of the pull it lets go of.
    EXPECT_NEAR(a.DireccionLanzamiento().Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(a.Force(), ArrastreHonda::FuerzaPara(a.SizeSuelta(), ArrastreHonda::kRadioLibre, 28.0f), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrastreHondaSuelta,
                         ::testing::Values(Suelta{"snappedToTheSeat", 0.01f, false},
                                           Suelta{"justShort", std::sqrt(2.0f) - 0.001f, false},
                                           Suelta{"justLongEnough", std::sqrt(2.0f) + 0.001f, true},
                                           Suelta{"inButStillLong", 1.6f, true}, Suelta{"held", 2.0f, true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(ArrastreHondaTest, APullJustPastTheThresholdLaunchesAndShowsTheLaser) {
    ArrastreHonda corto;
    Vector3 c2 = kCentro;
    Mantener(corto, PunteroA(300.0f, std::sqrt(2.0f) - 0.001f), 28.0f, 3, c2);
    EXPECT_FALSE(corto.Lanza());
    EXPECT_FALSE(corto.MostrarLaser());
    Mantener(corto, PunteroA(300.0f, std::sqrt(2.0f) + 0.001f), 28.0f, 2, c2);
    EXPECT_TRUE(corto.Lanza());
    EXPECT_TRUE(corto.MostrarLaser());
}

TEST(ArrastreHondaTest, LaunchDirectionIsOppositeToThePull) {
    ArrastreHonda a;
    Vector3 cuero = kCentro;
    Mantener(a, PunteroA(300.0f, 5.0f), 28.0f, 1, cuero);
    const Vector2 d = a.DireccionLanzamiento();
    EXPECT_NEAR(d.x, -std::cos(300.0f * engine::mathf::kDeg2Rad), 1e-5f);
    EXPECT_NEAR(d.y, -std::sin(300.0f * engine::mathf::kDeg2Rad), 1e-5f);
    EXPECT_NEAR(a.Angle(), 300.0f, 1e-3f);
}

TEST(ArrastreHondaTest, FrameLeansOnlyBeyond120AndMoreThanOneUnitLeft) {
    // Only the free range is reachable with the defaults, so open it up to see the lean rule.
    ArrastreHonda a(-295.0f, 60.0f);
    const struct {
        float angle;
        float distancia;
        bool inclina;
    } casos[] = {
        {200.0f, 2.0f, true},   // x offset -1.88
        {200.0f, 1.0f, false},  // x offset -0.94: not far enough left
        {100.0f, 2.5f, false},  // not beyond 120
        {250.0f, 2.5f, false},  // x offset -0.86
        {240.0f, 2.5f, true},   // x offset -1.25
    };
    for (const auto& c : casos) {
        Vector3 cuero = kCentro;
        ArrastreHonda::Paso paso = Mantener(a, PunteroA(c.angle, c.distancia), 28.0f, 3, cuero);
        SCOPED_TRACE(c.angle);
        if (c.inclina) {
            EXPECT_NEAR(paso.inclinacion, a.Size() * 1.5f, 1e-4f);
            EXPECT_GT(paso.inclinacion, 0.0f);
        } else {
            EXPECT_EQ(paso.inclinacion, 0.0f);
        }
    }
}

TEST(ArrastreHondaTest, PouchTurnsToFaceTheCentreOnceThePullIsLongerThanATenth) {
    ArrastreHonda a;
    Vector3 cuero = kCentro;
    ArrastreHonda::Paso primero = a.Arrastrar(kCentro, PunteroA(300.0f, 1.0f), cuero, 28.0f);
    EXPECT_FALSE(primero.girarCuero);  // the pouch started on the centre
    ArrastreHonda::Paso segundo = a.Arrastrar(kCentro, PunteroA(300.0f, 1.0f), primero.cuero, 28.0f);
    EXPECT_TRUE(segundo.girarCuero);
    EXPECT_NEAR(segundo.rotacionCuero, 120.0f, 1e-3f);
}

TEST(ArrastreHondaTest, AngleFoldsIntoZeroTo360) {
    EXPECT_EQ(ArrastreHonda::AnguloDe({1.0f, 0.0f}), 0.0f);
    EXPECT_NEAR(ArrastreHonda::AnguloDe({0.0f, -1.0f}), 270.0f, 1e-4f);
    EXPECT_LT(ArrastreHonda::AnguloDe({1.0f, -1e-9f}), 360.0f);
}

}  // namespace
