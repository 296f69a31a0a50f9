#include <gtest/gtest.h>

#include "actors/EncuadreCamara.h"

namespace {

constexpr float k169 = 16.0f / 9.0f;

TEST(EncuadreCamaraTest, ZoomLimitsKeepTheHorizontalViewOnEveryScreen) {
    EXPECT_NEAR(EncuadreCamara::MinSizeField(k169), 100.0f, 0.01f);
    EXPECT_NEAR(EncuadreCamara::MaxSizeField(k169), 118.0f, 0.01f);
    // sizeCamera 100 and 118 are exactly the two limits, on any aspect.
    for (float r : {4.0f / 3.0f, k169, 2.0f, 19.5f / 9.0f}) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(EncuadreCamara::CampoDeVision(100.0f, r), EncuadreCamara::MinSizeField(r), 0.01f);
        EXPECT_NEAR(EncuadreCamara::CampoDeVision(118.0f, r), EncuadreCamara::MaxSizeField(r), 0.01f);
        EXPECT_LT(EncuadreCamara::MaxSizeField(r), 180.0f);
    }
    // A wider screen needs a narrower vertical view for the same horizontal one.
    EXPECT_LT(EncuadreCamara::MinSizeField(2.0f), EncuadreCamara::MinSizeField(k169));
}

TEST(EncuadreCamaraTest, ALevelZoomAndTheWidthItShowsAreInversesAndOutOfRangeZoomsTakeTheNearerEnd) {
    // Half widths: 10 tan(129.466 / 2) at 100, 10 tan(142.651 / 2) at 118.
    EXPECT_NEAR(EncuadreCamara::MedioAncho(100.0f), 21.1867f, 1e-3f);
    EXPECT_NEAR(EncuadreCamara::MedioAncho(118.0f), 29.5872f, 1e-3f);
    for (float s : {100.0f, 104.33f, 111.0f, 118.0f}) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(EncuadreCamara::SizeParaMedioAncho(EncuadreCamara::MedioAncho(s)), s, 1e-3f);
    }
    EXPECT_EQ(EncuadreCamara::SizeParaMedioAncho(5.0f), 100.0f);
    EXPECT_EQ(EncuadreCamara::SizeParaMedioAncho(80.0f), 118.0f);
    // A level drawn for another camera (zoom 6) is shown at the narrowest view, not at 36 degrees.
    EXPECT_NEAR(EncuadreCamara::CampoDeVision(6.0f, k169), 100.0f, 0.01f);
    EXPECT_NEAR(EncuadreCamara::CampoDeVision(130.0f, k169), 118.0f, 0.01f);
}

TEST(EncuadreCamaraTest, PanTravelGrowsWithTheZoomAndIsNoneAtTheWidest) {
    const float maxCampo = EncuadreCamara::MaxSizeField(k169);
    const auto abierto = EncuadreCamara::LimitesPara(7.0f, EncuadreCamara::kRecorrido, maxCampo, maxCampo);
    EXPECT_EQ(abierto.minX, 7.0f);
    EXPECT_EQ(abierto.maxX, 7.0f);
    const auto intro = EncuadreCamara::LimitesPara(7.0f, EncuadreCamara::kRecorridoIntro, maxCampo, maxCampo - 10.0f);
    EXPECT_NEAR(intro.minX, 3.0f, 1e-4f);
    EXPECT_NEAR(intro.maxX, 11.0f, 1e-4f);
    const auto libre = EncuadreCamara::LimitesPara(7.0f, EncuadreCamara::kRecorrido, maxCampo, maxCampo - 10.0f);
    EXPECT_NEAR(libre.minX, 2.0f, 1e-4f);
    EXPECT_NEAR(libre.maxX, 12.0f, 1e-4f);
}

TEST(EncuadreCamaraTest, PinchStaysWithinTheLimitsAndSpreadingZoomsIn) {
    const float lo = 100.0f, hi = 118.0f;
    const float incremento = EncuadreCamara::IncrementoPinch({0, 0}, {300, 0}, {0, 0}, {200, 0});
    EXPECT_NEAR(incremento, (90000.0f - 40000.0f) * 0.0001f, 1e-4f);
    EXPECT_NEAR(EncuadreCamara::Zoom(110.0f, incremento, lo, hi), 105.0f, 1e-4f);
    EXPECT_EQ(EncuadreCamara::Zoom(101.0f, incremento, lo, hi), lo);
    EXPECT_EQ(EncuadreCamara::Zoom(117.0f, -incremento, lo, hi), hi);
}

TEST(EncuadreCamaraTest, LaunchPulseSkipsTheNarrowestViewAndClampsNearIt) {
    EXPECT_FALSE(EncuadreCamara::ObjetivoPulso(100.0f, 100.0f, 118.0f).has_value());
    EXPECT_EQ(EncuadreCamara::ObjetivoPulso(101.0f, 100.0f, 118.0f).value(), 100.0f);
    EXPECT_EQ(EncuadreCamara::ObjetivoPulso(110.0f, 100.0f, 118.0f).value(), 107.0f);
}

TEST(EncuadreCamaraTest, FollowingNeverMovesLeftNorPastTheLimit) {
    float velocidad = 0.0f;
    float x = 0.0f;
    // The target races right, then falls back behind the camera.
    float maxVisto = x;
    for (int i = 0; i < 200; ++i) {
        const float objetivo = i < 60 ? static_cast<float>(i) * 0.3f : 0.0f;
        const float siguiente = EncuadreCamara::Seguir(x, objetivo, velocidad, 1.0f / 60.0f, 25.0f);
        ASSERT_GE(siguiente, x) << "frame " << i;
        x = siguiente;
        maxVisto = std::max(maxVisto, x);
    }
    EXPECT_LE(maxVisto, 25.0f);
    EXPECT_EQ(x, maxVisto);
    // After ability 3 the target is the fixed point at x 10: the camera settles on min(20, maxX).
    for (float maxX : {14.0f, 40.0f}) {
        float v = 0.0f, cx = 0.0f;
        for (int i = 0; i < 600; ++i) cx = EncuadreCamara::Seguir(cx, 10.0f, v, 1.0f / 60.0f, maxX);
        SCOPED_TRACE(maxX);
        EXPECT_NEAR(cx, std::min(20.0f, maxX), 1e-3f);
    }
}

TEST(EncuadreCamaraTest, SmoothDampArrivesWithoutOvershoot) {
    float v = 0.0f, x = 0.0f;
    for (int i = 0; i < 300; ++i) {
        x = EncuadreCamara::SmoothDamp(x, 5.0f, v, 0.5f, 1.0f / 60.0f);
        ASSERT_LE(x, 5.0f);
    }
    EXPECT_NEAR(x, 5.0f, 1e-3f);
}

// The bottom edge stays on the ground reference (-8) while the asked share of the view lies under
// the ground line (-3.5) there, and goes lower once it would not, exactly at the edge where both agree.
TEST(EncuadreCamaraTest, TheBottomEdgeGoesLowerOnlyForATallView) {
    struct Caso {
        float altoVista, borde;
    };
    for (const Caso c : {Caso{20.0f, -8.0f}, Caso{22.5f, -8.0f}, Caso{30.0f, -9.5f}, Caso{40.0f, -11.5f}}) {
        SCOPED_TRACE(testing::Message() << c.altoVista);
        EXPECT_NEAR(EncuadreCamara::BordeInferior(-8.0f, -3.5f, 0.2f, c.altoVista), c.borde, 1e-5f);
    }
}

}  // namespace
