#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "actors/Camara.h"
#include "actors/EncuadreCamara.h"
#include "actors/Honda.h"
#include "content/ResetGameStatics.h"
#include "core/EstadoJuegos.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenService.h"

using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Must match the 1280 by 720 screen set in Crear, since expected fields of view are computed from
// it.
constexpr float kAspecto = 16.0f / 9.0f;

// A gameplay camera on its own: the rig with the camera, a ground reference at y 0 and a
// one-level catalogue whose zoom each test picks.
class CamaraTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::ResetGameStatics();
        e.AddService<engine::TweenService>(e.GetTime());
        nivel = &e.GetAssets().Create<NivelesSo>("Nivel");
        nivel->posicionCamara = {7.0f, 0.0f};
        catalogo = &e.GetAssets().Create<LevelManagerSO>("Niveles");
        catalogo->nivelesSo = {nivel};
    }
    void TearDown() override { content::ResetGameStatics(); }

    Camara& Crear(float sizeCamera) {
        nivel->sizeCamera = sizeCamera;
        engine::GameObject* rig = e.CreateObject("Rig");
        engine::Camera* cam = rig->AddComponent<engine::Camera>();
        cam->SetScreenSize(1280, 720);
        engine::GameObject* suelo = e.CreateObject("Suelo");
        engine::GameObject* host = e.CreateObject("Camara");
        host->SetActive(false);
        Camara* c = host->AddComponent<Camara>();
        c->_transform = &rig->transform();
        c->_transformY = &suelo->transform();
        c->mainCamera = cam;
        c->_levelManagerSO = catalogo;
        host->SetActive(true);
        camera = cam;
        rigT = &rig->transform();
        return *c;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    void Press(float x, float y) {
        e.GetInput().Push({.type = engine::InputEvent::Type::PointerDown, .position = {x, y}});
    }
    void Wheel(float notches) { e.GetInput().Push({.type = engine::InputEvent::Type::Wheel, .wheel = notches}); }
    // Half the width of the world plane the camera shows: what a resize must keep.
    float MedioAnchoVisto() const {
        return 10.0f * std::tan(camera->FieldOfView() * 0.5f * engine::mathf::kDeg2Rad) * camera->Aspect();
    }
    void Move(float x, float y) {
        e.GetInput().Push({.type = engine::InputEvent::Type::PointerMove, .position = {x, y}});
    }

    engine::Engine e;
    NivelesSo* nivel = nullptr;
    LevelManagerSO* catalogo = nullptr;
    engine::Camera* camera = nullptr;
    engine::Transform* rigT = nullptr;
};

TEST_F(CamaraTest, IntroFramesTheLevelThenOpensInputWithTheNarrowerLimits) {
    Camara& c = Crear(110.0f);
    EXPECT_EQ(Camara::camara, &c);
    // 30 frames are half a second, still inside the intro; 70 more bring it to about 1.67 seconds,
    // after it has ended.
    Frames(30);
    EXPECT_FALSE(c.InputActivo());
    Frames(70);
    ASSERT_TRUE(c.InputActivo());
    EXPECT_TRUE(c.activador);
    const float campo = EncuadreCamara::CampoDeVision(110.0f, kAspecto);
    EXPECT_NEAR(camera->FieldOfView(), campo, 0.01f);
    EXPECT_NEAR(rigT->Position().x, 7.0f, 1e-3f);
    // The travel shrinks as the view widens. For example, a field of 110 under a maximum of 118
    // would give 0.4 * 8 = 3.2 units to each side of x 7.
    const float recorrido = 0.4f * (c.MaxSizeField() - camera->FieldOfView());
    EXPECT_NEAR(c.MinX(), 7.0f - recorrido, 1e-3f);
    EXPECT_NEAR(c.MaxX(), 7.0f + recorrido, 1e-3f);
    // The first pan recomputes them with 0.5.
    Press(640, 360);
    Frames(1);
    Move(600, 360);
    Frames(1);
    EXPECT_NEAR(c.MaxX() - 7.0f, 0.5f * (c.MaxSizeField() - camera->FieldOfView()), 1e-3f);
}

TEST_F(CamaraTest, TheBottomOfTheViewStaysOnTheGroundWhileTheIntroWidensIt) {
    Crear(118.0f);
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        // The ground reference is at y 0: so is the bottom edge of the view on the world plane,
        // give or take the frame the height lags the zoom (0.2 degrees, 0.05 m); a height left
        // at the starting zoom's would be 4.7 m off by the end.
        const Vector3 esquina = camera->ScreenToWorldPoint({0.0f, 720.0f, 10.0f});
        ASSERT_NEAR(esquina.y, 0.0f, 0.1f) << "frame " << i << ", field of view " << camera->FieldOfView();
    }
    EXPECT_NEAR(camera->FieldOfView(), EncuadreCamara::CampoDeVision(118.0f, kAspecto), 0.01f);
}

TEST_F(CamaraTest, AtTheWidestZoomTheCameraCannotPan) {
    Camara& c = Crear(118.0f);
    Frames(100);
    ASSERT_TRUE(c.InputActivo());
    Press(640, 360);
    Frames(1);
    Move(100, 360);  // hold far to the left: the camera would glide right every frame
    Frames(30);
    EXPECT_NEAR(rigT->Position().x, 7.0f, 1e-3f);
    // The drag still counts as the first pan although there is no room to move, so the flag that
    // was true when the intro ended has dropped.
    EXPECT_FALSE(c.activador);
}

TEST_F(CamaraTest, LaunchPulseZoomsInAndBackButNotAtTheNarrowestView) {
    Camara& c = Crear(100.0f);
    Frames(100);
    const float minimo = camera->FieldOfView();
    ASSERT_NEAR(minimo, c.MinSizeField(), 0.01f);
    c.AumentoLanzar();
    Frames(30);
    // Exact equality, because at the narrowest view the pulse must not start at all.
    EXPECT_EQ(camera->FieldOfView(), minimo);

    Camara::ResetStatics();
    // Size 115 leaves more than 3 degrees above the minimum, so the pulse reaches its full depth
    // without being clamped.
    Camara& abierta = Crear(115.0f);
    Frames(100);
    const float campo = camera->FieldOfView();
    abierta.AumentoLanzar();
    Frames(35);
    EXPECT_NEAR(camera->FieldOfView(), campo - 3.0f, 0.01f);
    Frames(90);
    EXPECT_NEAR(camera->FieldOfView(), campo, 0.01f);
}

TEST_F(CamaraTest, FollowingNeverMovesLeftAndADragFreezesTheCamera) {
    Camara& c = Crear(110.0f);
    Frames(100);
    engine::GameObject* pelota = e.CreateObject("Pelota");
    c.pelota = &pelota->transform();
    c.currentVelocityX = 0.0f;
    float antes = rigT->Position().x;
    for (int i = 0; i < 120; ++i) {
        // The target moves right to x 3.9 over 40 frames, then jumps far behind the camera, which
        // must hold its place instead of turning back.
        pelota->transform().SetPosition({i < 40 ? static_cast<float>(i) * 0.1f : -20.0f, 0.0f, 0.0f});
        Frames(1);
        ASSERT_GE(rigT->Position().x, antes - 1e-5f) << "frame " << i;
        antes = rigT->Position().x;
    }
    EXPECT_GT(rigT->Position().x, 7.5f);  // it did follow the target out to the right
    EXPECT_LE(rigT->Position().x, c.MaxX() + 1e-4f);

    // The flag alone stands for a drag in progress. The target then moves far to the right, and
    // the exact comparison below allows no smoothing movement.
    Honda::usingHonda = true;
    const Vector3 quieta = rigT->Position();
    c.pelota->SetPosition({50.0f, 0.0f, 0.0f});
    Frames(20);
    EXPECT_EQ(rigT->Position(), quieta);
}

TEST_F(CamaraTest, AfterAbilityThreeTheCameraTravelsToTwentyOrItsLimitWhicheverIsNearer) {
    struct Caso {
        float casaX, sizeCamera;
        bool limiteAntes;  // the right-hand limit comes before x 20
    };
    // No pan has happened, so the 0.4 travel applies. The second case reaches 15 + 0.4 * (118 -
    // 100) = 22.2, past 20, while the first stops at its own limit well before it.
    for (const Caso& caso : {Caso{7.0f, 110.0f, true}, Caso{15.0f, 100.0f, false}}) {
        SCOPED_TRACE(caso.casaX);
        Camara::ResetStatics();
        nivel->posicionCamara = {caso.casaX, 0.0f};
        Camara& c = Crear(caso.sizeCamera);
        Frames(100);
        ASSERT_TRUE(c.activador);
        // Confirms that each case really has its limit on the side of 20 it claims, so both
        // branches of the minimum are tested.
        ASSERT_EQ(c.MaxX() < 20.0f, caso.limiteAntes);
        c.PosicionDerecha();
        EXPECT_EQ(c.pelota, c.PuntoDerecha());
        // The point is at 10 yet the camera settles at 20, because following aims 10 units to the
        // right of its target.
        EXPECT_EQ(c.PuntoDerecha()->Position().x, 10.0f);
        Frames(300);
        EXPECT_NEAR(rigT->Position().x, std::min(20.0f, c.MaxX()), 1e-3f);
    }
}

TEST_F(CamaraTest, TheWheelZoomsAsAPinchDoesWithinTheSameLimits) {
    struct Caso {
        float notches;  // positive away from the player: zooms in
        float esperado;  // field of view after the wheel, from the level's 110
    };
    Camara& c = Crear(110.0f);
    Frames(100);
    const float campo = camera->FieldOfView();
    const Caso casos[] = {{1.0f, campo - EncuadreCamara::kRueda},
                          {-2.0f, campo + 2.0f * EncuadreCamara::kRueda},
                          {40.0f, c.MinSizeField()},
                          {-40.0f, c.MaxSizeField()}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.notches);
        camera->SetFieldOfView(campo);
        c.activador = true;
        Wheel(caso.notches);
        Frames(1);
        EXPECT_NEAR(camera->FieldOfView(), caso.esperado, 1e-3f);
        EXPECT_FALSE(c.activador);  // like a pinch, the wheel takes the camera from the follow
        // The pan limits follow the new zoom, with the factor of a pinch.
        EXPECT_NEAR(c.MaxX() - 7.0f, 0.5f * (c.MaxSizeField() - camera->FieldOfView()), 1e-3f);
    }
    // Not during a pull, when nothing of the camera moves.
    camera->SetFieldOfView(campo);
    Honda::usingHonda = true;
    Wheel(1.0f);
    Frames(1);
    EXPECT_EQ(camera->FieldOfView(), campo);
}

TEST_F(CamaraTest, AResizedScreenKeepsTheViewAcrossAndTheGroundAtTheBottom) {
    Camara& c = Crear(110.0f);
    Frames(100);
    Wheel(1.0f);
    Frames(1);
    const float ancho = MedioAnchoVisto();
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{2340, 1080}, std::pair{1280, 720}}) {
        SCOPED_TRACE(w);
        camera->SetScreenSize(w, h);
        Frames(1);
        const float r = static_cast<float>(w) / static_cast<float>(h);
        EXPECT_NEAR(c.MinSizeField(), EncuadreCamara::MinSizeField(r), 1e-4f);
        EXPECT_NEAR(c.MaxSizeField(), EncuadreCamara::MaxSizeField(r), 1e-4f);
        EXPECT_NEAR(MedioAnchoVisto(), ancho, 1e-3f);
        EXPECT_NEAR(camera->ScreenToWorldPoint({0.0f, static_cast<float>(h), 10.0f}).y, 0.0f, 1e-3f);
        EXPECT_LE(rigT->Position().x, c.MaxX() + 1e-4f);
    }
}

TEST_F(CamaraTest, AResizeDuringTheIntroEndsItOnTheLevelsFramingForTheNewShape) {
    Camara& c = Crear(110.0f);
    Frames(30);
    ASSERT_FALSE(c.InputActivo());
    camera->SetScreenSize(800, 600);
    Frames(1);
    EXPECT_TRUE(c.InputActivo());
    EXPECT_NEAR(camera->FieldOfView(), EncuadreCamara::CampoDeVision(110.0f, 4.0f / 3.0f), 1e-3f);
    EXPECT_NEAR(rigT->Position().x, 7.0f, 1e-3f);
    // The intro's tweens, aimed at the old shape, are gone: nothing moves it afterwards.
    Frames(100);
    EXPECT_NEAR(camera->FieldOfView(), EncuadreCamara::CampoDeVision(110.0f, 4.0f / 3.0f), 1e-3f);
}

TEST_F(CamaraTest, TimeDipGoesToHalfAndBack) {
    Camara& c = Crear(110.0f);
    Frames(100);
    c.Shake();
    c.EfectoTiempo();
    // The lowest scale is tracked every frame, since by the last one the time scale is back at 1
    // and the dip would go unseen.
    float menor = 1.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        menor = std::min(menor, e.GetTime().TimeScale());
    }
    EXPECT_NEAR(menor, 0.5f, 0.05f);
    EXPECT_NEAR(e.GetTime().TimeScale(), 1.0f, 1e-4f);
}

}  // namespace
