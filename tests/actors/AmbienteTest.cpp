/*
 * Checks the level scenery at two depths: functions for the looping clock, the tile positions and
 * the pond perspective are fed tables of numbers, and a fixture runs the whole component in a real
 * engine. The fixture's catalogue has two maps whose backdrops, terrain profiles and shader values
 * differ, so a mix-up shows. The current level is a static that picks the map, so it is set before
 * the scenery is activated or told to move on. The last test measures what each grass piece draws
 * once ponds cut the row.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "actors/Ambiente.h"
#include "actors/ShadersMaterials.h"
#include "content/ResetGameStatics.h"
#include "level/FondosSpritesSO.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "menus/MenuUIMapasSO.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/SplineShape.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// One frame of the looping clock: the time before it, the frame's seconds, the speed, the loop
// length and the time expected after it.
struct CasoTiempo {
    float t, dt, velocidad, periodo, esperado;
};

// The new time is the old one plus seconds times speed, with whole loops taken off: 1.9 + 0.2 x 1
// = 2.1, which leaves 0.1 in a loop of 2, and 9.95 + 1 x 0.1 = 10.05 leaves 0.05 in a loop of 10.
TEST(AmbienteTiempo, RunsAtItsSpeedAndWrapsAtItsLength) {
    const CasoTiempo casos[] = {
        {0.0f, 1.0f, 1.0f, 2.0f, 1.0f},                                     // one second at speed 1
        {1.0f, 0.5f, 1.0f, 2.0f, 1.5f},    {1.5f, 0.5f, 1.0f, 2.0f, 0.0f},  // reaches the length: back to 0
        {1.9f, 0.2f, 1.0f, 2.0f, 0.1f},                                     // passes it: the rest carries over
        {0.0f, 1.0f, 0.1f, 10.0f, 0.1f},                                    // the scenery's slow clock
        {9.95f, 1.0f, 0.1f, 10.0f, 0.05f}, {0.5f, 0.0f, 1.0f, 2.0f, 0.5f},  // a frame of no time
        {0.5f, 1.0f, 1.0f, 0.0f, 0.0f},  // no loop length: stays at 0 instead of dividing by it
    };
    for (const CasoTiempo& c : casos) {
        SCOPED_TRACE(testing::Message() << c.t << " + " << c.dt << " x " << c.velocidad << " mod " << c.periodo);
        EXPECT_NEAR(Ambiente::TiempoEnBucle(c.t, c.dt, c.velocidad, c.periodo), c.esperado, 1e-5f);
    }
}

TEST(AmbienteTiempo, TwoSecondsAtSpeedOneRunOnceRoundALoopOfTwo) {
    float t = 0.0f;
    float mayor = 0.0f;
    for (int frame = 0; frame < 123; ++frame) {  // 2.05 s
        t = Ambiente::TiempoEnBucle(t, 1.0f / 60.0f, 1.0f, 2.0f);
        mayor = std::max(mayor, t);
    }
    // The largest time seen shows that the clock ran nearly the full length before it wrapped. The
    // final value alone would also fit a clock that wraps too early.
    EXPECT_GT(mayor, 1.95f);
    EXPECT_NEAR(t, 0.05f, 1e-3f);  // wrapped once
}

// A tile sits at (index - (count - 1) / 2) x width: the first of five, 4 wide, is at -2 x 4 = -8,
// and the second of two, 3 wide, at 0.5 x 3 = 1.5.
TEST(AmbienteGrass, ARowIsCentredOnItsParent) {
    const float esperado[] = {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Ambiente::PosicionTile(i, 5, 4.0f), esperado[i]);
    EXPECT_FLOAT_EQ(Ambiente::PosicionTile(0, 1, 4.0f), 0.0f);
    EXPECT_FLOAT_EQ(Ambiente::PosicionTile(1, 2, 3.0f), 1.5f);
}

// Two maps: a sunny one with leaves and a rainy one; five grass tiles 4 wide; three effects.
class Escenario : public ::testing::Test {
protected:
    // The error count and the game's statics outlive a single test, so they are reset before and
    // after each one. Otherwise a level left by one test would choose the map in the next.
    void SetUp() override {
        engine::ResetReportedErrors();
        content::ResetGameStatics();
        Mapa(sol, &fondoSol, &grassSol, TipoDeParticulas::ParticulaHoja, 0.1f, 0.3f, 3.0f);
        sol._spriteParticula = &hoja;
        sol.minMaxCurve = {0.2f, 0.4f};
        Mapa(lluvia, &fondoLluvia, &grassLluvia, TipoDeParticulas::ParticulaLluvia, 0.5f, 0.1f, 1.0f);
        // The rainy map also carries the leaf picture, with a size of its own, so a test can
        // notice if either reaches the rain effect.
        lluvia._spriteParticula = &hoja;
        lluvia.minMaxCurve = {0.9f, 0.9f};
        // The position in this list is the map's index: the first serves levels up to 41, the
        // second starts at level 42. The terrain profiles below follow the same order.
        catalogo.fondosSpritesSO = {&sol, &lluvia};
        catalogo.splineShapes = {&perfilPradera, &perfilBarro};

        // Three entries write to the grass material and one to the backdrop's, each under its own
        // variable name, so a value sent to the wrong entry can be told from the right one.
        ShadersMaterials::Shaders tiempo, alturaFondo, alturaGrass, velocidadGrass;
        tiempo._material = velocidadGrass._material = alturaGrass._material = &pasto;
        alturaFondo._material = &fondo;
        tiempo._nombreVariable = "Time";
        alturaFondo._nombreVariable = "HeightOffset";
        alturaGrass._nombreVariable = "SwayAmount";
        velocidadGrass._nombreVariable = "SwaySpeed";
        shaders._shaders = {tiempo, alturaFondo, alturaGrass, velocidadGrass};
    }
    void TearDown() override {
        content::ResetGameStatics();
        engine::ResetReportedErrors();
    }
    // Both maps share the ground height of -3.5; only the values passed in differ.
    static void Mapa(FondosSpritesSO& f, const engine::Sprite* fondoSprite, const engine::Sprite* grass,
                     TipoDeParticulas tipo, float alturaOffset, float alturaGrass, float velocidadGrass) {
        f.fondos = fondoSprite;
        f.grass = grass;
        f.posicionY = -3.5f;
        f.tipoDeParticulas = tipo;
        f.alturaOffset = alturaOffset;
        f.alturaGrass = alturaGrass;
        f.velocidadGrass = velocidadGrass;
    }

    // The scenery for level `nivel`, wired as the scene builder does: before it is created.
    Ambiente* Crear(int nivel, bool conTerreno = true) {
        // Must come before the activation below, which lays out the scenery: tests look at the
        // result straight after this call, without running a frame.
        LevelManagerSO::nivel = nivel;
        engine::GameObject* o = engine.CreateObject("Ambiente");
        o->SetActive(false);
        auto* a = o->AddComponent<Ambiente>();
        a->_fondo = engine.CreateObject("Fondo", &o->transform())->AddComponent<engine::SpriteRenderer>();
        for (int i = 0; i < 5; ++i)
            a->_grassSprite.push_back(
                engine.CreateObject("Grass", &o->transform())->AddComponent<engine::SpriteRenderer>());
        for (size_t i = 0; i < a->_particleSystems.size(); ++i)
            a->_particleSystems[i] =
                engine.CreateObject("Efecto", &o->transform())->AddComponent<engine::ParticleSystem>();
        a->_levelManagerSO = &catalogo;
        a->_shadersSo = &shaders;
        // Without a terrain the pointer stays unset, which the scenery has to accept.
        if (conTerreno) a->_splineShapeController = engine.CreateObject("Terreno")->AddComponent<engine::SplineShape>();
        o->SetActive(true);
        return a;
    }
    // Reads each effect's own switch, not its parent's, in the order leaves, rain, third effect.
    static std::array<bool, 3> Visibles(const Ambiente& a) {
        std::array<bool, 3> v{};
        for (size_t i = 0; i < v.size(); ++i) v[i] = a._particleSystems[i]->gameObject().ActiveSelf();
        return v;
    }

    engine::Engine engine;
    // 400 px at 100 px per unit: a tile is 4 wide.
    engine::Sprite grassSol{"grass_sol", nullptr, 0, 0, 400, 80, {0.5f, 0.0f}, 100.0f};
    engine::Sprite grassLluvia{"grass_lluvia", nullptr, 0, 0, 400, 80, {0.5f, 0.0f}, 100.0f};
    engine::Sprite fondoSol{"fondo_sol", nullptr, 0, 0, 16, 9, {0.5f, 0.5f}, 1.0f};
    engine::Sprite fondoLluvia{"fondo_lluvia", nullptr, 0, 0, 16, 9, {0.5f, 0.5f}, 1.0f};
    engine::Sprite hoja{"hoja", nullptr, 0, 0, 8, 8, {0.5f, 0.5f}, 100.0f};
    // Left at their defaults, since the tests compare profiles by address only.
    engine::SplineProfile perfilPradera, perfilBarro;
    FondosSpritesSO sol, lluvia;
    LevelManagerSO catalogo;
    engine::Material pasto{"Pasto"};
    engine::Material fondo{"Fondo"};
    ShadersMaterials shaders;
};

// Levels 41 and 42 are the two sides of the border between the maps, where an index that is off by
// one would show. The second scenery is built beside the first.
TEST_F(Escenario, TheFirstMapsLastLevelShowsItsSceneryAndTheSecondMapsFirstShowsTheOther) {
    Ambiente* a = Crear(41);
    EXPECT_EQ(a->_fondo->GetSprite(), &fondoSol);
    EXPECT_EQ(a->_splineShapeController->Profile(), &perfilPradera);
    EXPECT_EQ(Visibles(*a), (std::array<bool, 3>{true, false, false}));

    Ambiente* b = Crear(42);
    EXPECT_EQ(b->_fondo->GetSprite(), &fondoLluvia);
    EXPECT_EQ(b->_splineShapeController->Profile(), &perfilBarro);
    EXPECT_EQ(Visibles(*b), (std::array<bool, 3>{false, true, false}));
}

// The x values come from the tile width of 400 / 100 = 4 and the y from the map. The z of -1 lies
// on the camera's side of the level, which is at z 0.
TEST_F(Escenario, TheGrassRowIsLaidCentredAtTheMapsHeightInFrontOfTheLevel) {
    Ambiente* a = Crear(0);
    const float esperado[] = {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(a->_grassSprite[i]->GetSprite(), &grassSol);
        const engine::Vector3 p = a->_grassSprite[i]->transform().LocalPosition();
        EXPECT_FLOAT_EQ(p.x, esperado[i]);
        EXPECT_FLOAT_EQ(p.y, -3.5f);
        EXPECT_FLOAT_EQ(p.z, -1.0f);
    }
}

TEST_F(Escenario, TheMapsShaderValuesGoToTheirEntries) {
    Crear(0);
    EXPECT_FLOAT_EQ(fondo.GetFloat("HeightOffset"), 0.1f);
    EXPECT_FLOAT_EQ(pasto.GetFloat("SwayAmount"), 0.3f);
    EXPECT_FLOAT_EQ(pasto.GetFloat("SwaySpeed"), 3.0f);
}

// Next takes the map from the static level, so the level has to change first. Back is then called
// with the level still at 42 and must show the first map again.
TEST_F(Escenario, GoingOnToTheNextMapChangesTheSceneryButNotTheTerrainStyle) {
    Ambiente* a = Crear(41);
    LevelManagerSO::nivel = 42;
    a->Next();
    EXPECT_EQ(a->_fondo->GetSprite(), &fondoLluvia);
    EXPECT_EQ(a->_grassSprite[4]->GetSprite(), &grassLluvia);
    EXPECT_EQ(Visibles(*a), (std::array<bool, 3>{false, true, false}));
    EXPECT_FLOAT_EQ(fondo.GetFloat("HeightOffset"), 0.5f);
    EXPECT_EQ(a->_splineShapeController->Profile(), &perfilPradera);

    a->Back();
    EXPECT_EQ(a->_fondo->GetSprite(), &fondoSol);
    EXPECT_EQ(a->_splineShapeController->Profile(), &perfilPradera);
    EXPECT_EQ(Visibles(*a), (std::array<bool, 3>{true, false, false}));
}

// A map chosen on the map screen: its backdrop and its terrain style, through the screen's
// event; without a map screen the event changes nothing.
TEST_F(Escenario, AMapChosenOnTheMapScreenShowsItsSceneryAndTerrainStyle) {
    Ambiente* a = Crear(0);
    MenuUIMapasSO mapas;
    // No map screen is wired yet, so this call must leave the first map in place.
    a->Execute();
    EXPECT_EQ(a->_fondo->GetSprite(), &fondoSol);
    a->_menuUIMapasSO = &mapas;
    // The index counts from 0, so this picks the second map while the level stays at 0. Unlike
    // Next, this route also changes the terrain profile, so Back has to restore that too.
    mapas._indexMapaBoton = 1;
    a->Execute();
    EXPECT_EQ(a->_fondo->GetSprite(), &fondoLluvia);
    EXPECT_EQ(a->_splineShapeController->Profile(), &perfilBarro);
    EXPECT_EQ(Visibles(*a), (std::array<bool, 3>{false, true, false}));
    a->Back();
    EXPECT_EQ(a->_fondo->GetSprite(), &fondoSol);
    EXPECT_EQ(a->_splineShapeController->Profile(), &perfilPradera);
}

// Starting on the rainy map shows that neither effect is given the leaf picture there. Moving to
// level 0 must then set it on the leaves alone, with the sunny map's sizes of 0.2 to 0.4 and not
// the rainy map's 0.9.
TEST_F(Escenario, TheLeafPictureAndSizeGoOnlyToTheLeaves) {
    Ambiente* a = Crear(42);
    EXPECT_EQ(a->_particleSystems[1]->FirstSpriteFrame(), nullptr);  // the rain keeps its own
    EXPECT_EQ(a->_particleSystems[0]->FirstSpriteFrame(), nullptr);

    LevelManagerSO::nivel = 0;
    // Next follows the level even when it goes down, here from the second map to the first.
    a->Next();
    EXPECT_EQ(a->_particleSystems[0]->FirstSpriteFrame(), &hoja);
    EXPECT_FLOAT_EQ(a->_particleSystems[0]->StartSize().min, 0.2f);
    EXPECT_FLOAT_EQ(a->_particleSystems[0]->StartSize().max, 0.4f);
    EXPECT_EQ(a->_particleSystems[1]->FirstSpriteFrame(), nullptr);
}

TEST_F(Escenario, TheTimeRunsOnRealTimeAndReachesTheMaterial) {
    Ambiente* a = Crear(0);
    // Speed 1 and a loop of 2 seconds, so the half second run below (30 frames of 1/60) stays
    // clear of the wrap.
    a->tiempo = 1.0f;
    a->longitud = 2.0f;
    engine.GetTime().SetTimeScale(0.0f);  // paused: the scenery still moves
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);
    // The tolerance is a little over one frame, 1/60 = 0.017 s.
    EXPECT_NEAR(a->_time, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(pasto.GetFloat("Time"), a->_time);
}

TEST_F(Escenario, WithoutATerrainShapeOnlyTheSceneryFollowsTheMap) {
    Ambiente* a = Crear(42, false);
    EXPECT_EQ(a->_fondo->GetSprite(), &fondoLluvia);
    a->Back();
    EXPECT_EQ(a->_fondo->GetSprite(), &fondoSol);
    // A missing terrain shape is a normal setup, so it must not be reported as an error.
    EXPECT_EQ(engine::ReportedErrorCount(), 0);
}

TEST_F(Escenario, ALevelPastTheCatalogueIsReportedAndKeepsTheSceneryItHas) {
    Ambiente* a = Crear(0);
    // Dividing by the levels per map gives index 2, one past the end of a catalogue that holds 0
    // and 1.
    LevelManagerSO::nivel = 2 * LevelManagerSO::kNivelesPorMapa;  // no third map
    a->Next();
    EXPECT_EQ(engine::ReportedErrorCount(), 1);
    EXPECT_EQ(a->_fondo->GetSprite(), &fondoSol);
    EXPECT_EQ(Visibles(*a), (std::array<bool, 3>{true, false, false}));
}

}  // namespace

namespace {

// A stretch of the x axis in world units, left end first.
struct Tramo {
    float desde, hasta;
};

// The x span a piece of the row draws now; nothing when it is off.
std::optional<Tramo> Dibuja(const engine::SpriteRenderer& pieza) {
    // A piece without grass to draw has its renderer switched off while its object stays, so the
    // renderer is what gets asked.
    if (!pieza.Enabled()) return std::nullopt;
    const engine::Bounds b = pieza.GetBounds();
    return Tramo{b.min.x, b.max.x};
}

// The offset from the camera shrinks by the ratio of the two depths. With the camera at z -10 the
// row's plane is 9 away and the level 10, hence 0.9: a pond at 5 seen from x 15 lands at 15 + (5 -
// 15) x 0.9 = 6. A camera at z 0 would make the divisor zero, so x is returned unchanged.
TEST(AmbienteGrass, APondIsSeenOnTheRowsPlaneAsTheCameraSeesIt) {
    const float casos[][5] = {
        // x, plane z, camera x, camera z, seen at
        {5, -1, 0, -10, 4.5f},                        // nearer the camera: 0.9 as far from its line of sight
        {-5, -1, 0, -10, -4.5f}, {5, -1, 5, -10, 5},  // straight ahead: where it is
        {5, -1, 15, -10, 6},                          // the camera has followed the shot to the right
        {5, 0, 0, -10, 5},                            // on the level's plane itself
        {5, -1, 0, 0, 5},                             // no camera in front of the level: where it is
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c[0] << " from " << c[2] << ", " << c[3]);
        EXPECT_NEAR(Ambiente::XVistaEn(c[0], c[1], c[2], c[3]), c[4], 1e-4f);
    }
}

// The row of five tiles spans x -10..10 (no camera here: the gaps stand over the ponds). A pond
// from -1 to 1 splits the middle tile, whose far piece takes a spare; a pond from 5 to 9 crops the
// fourth tile's right and the fifth's left.
TEST_F(Escenario, TheGrassRowLeavesAGapWhereTheCameraSeesEachPond) {
    NivelesSo conEstanques, seco;
    // Each rectangle is left, bottom, right, top. The right-hand pond is listed first, so the row
    // must not rely on the ponds being in order.
    conEstanques.posicionesAgua = {PosicionesAgua{{5, -7, 9, -3.6f}}, PosicionesAgua{{-1, -7, 1, -3.6f}}};
    catalogo.nivelesSo = {&conEstanques, &seco};
    LevelManagerSO::nivel = 0;
    // Built by hand because Crear adds no spare pieces, and they have to be in place before the
    // activation. The backdrop, effects, shaders and terrain are left unset here.
    engine::GameObject* o = engine.CreateObject("Ambiente");
    o->SetActive(false);
    auto* a = o->AddComponent<Ambiente>();
    for (int i = 0; i < 5; ++i)
        a->_grassSprite.push_back(
            engine.CreateObject("Grass", &o->transform())->AddComponent<engine::SpriteRenderer>());
    // Only a pond inside a tile needs a spare, so one of these two is used and the other must stay
    // off.
    for (int i = 0; i < 2; ++i)
        a->_grassPiezas.push_back(
            engine.CreateObject("Pieza", &o->transform())->AddComponent<engine::SpriteRenderer>());
    a->_levelManagerSO = &catalogo;
    o->SetActive(true);
    // The gaps depend on where the camera is, so they are checked after a frame has run.
    engine.Frame(1.0f / 60.0f);

    struct Caso {
        const engine::SpriteRenderer* pieza;
        std::optional<Tramo> esperado;
    };
    // Listed as drawn from left to right. The middle tile covers -2 to 2 and keeps -2 to -1, the
    // spare taking 1 to 2; the fourth, 2 to 6, ends at 5, and the fifth, 6 to 10, starts at 9.
    const Caso conAgua[] = {
        {a->_grassSprite[0], Tramo{-10, -6}}, {a->_grassSprite[1], Tramo{-6, -2}}, {a->_grassSprite[2], Tramo{-2, -1}},
        {a->_grassPiezas[0], Tramo{1, 2}},    {a->_grassSprite[3], Tramo{2, 5}},   {a->_grassSprite[4], Tramo{9, 10}},
        {a->_grassPiezas[1], std::nullopt},
    };
    // A failed ASSERT leaves only this lambda, so the remaining pieces of that call are skipped
    // but the test goes on.
    auto comprobar = [](const auto& casos) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.pieza->gameObject().Name());
            const std::optional<Tramo> t = Dibuja(*c.pieza);
            ASSERT_EQ(t.has_value(), c.esperado.has_value());
            // Both are empty here, so there are no ends to compare, and reading them would be
            // undefined.
            if (!t) continue;
            EXPECT_NEAR(t->desde, c.esperado->desde, 1e-4f);
            EXPECT_NEAR(t->hasta, c.esperado->hasta, 1e-4f);
        }
    };
    comprobar(conAgua);

    // The next level has no pond: the row is whole again and the spares are off.
    LevelManagerSO::nivel = 1;
    // Level 1 is on the same map, so only the ponds change. Tiles cropped before must get their
    // full width back: the fourth again reaches 6, not 5.
    a->Next();
    engine.Frame(1.0f / 60.0f);
    const Caso seca[] = {
        {a->_grassSprite[2], Tramo{-2, 2}}, {a->_grassSprite[3], Tramo{2, 6}},  {a->_grassSprite[4], Tramo{6, 10}},
        {a->_grassPiezas[0], std::nullopt}, {a->_grassPiezas[1], std::nullopt},
    };
    comprobar(seca);
}

}  // namespace
