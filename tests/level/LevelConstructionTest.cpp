/*
 * Builds small levels through the object pools and checks what is placed, reused, hidden or moved
 * when the level starts, restarts or changes. A test fills the shared catalogue with levels,
 * points a pool at it and calls IStart; for another level it sets the static LevelManagerSO::nivel
 * and then usually calls DisableObjects and IReset. Larger tests let an orchestrating asset drive
 * several pools and follow the physics mode over time. Time advances only through Avanzar, in
 * frames of 0.05 s, so the waits in the tests bracket the moments at which things switch.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "actors/Bloques.h"
#include "actors/Enemy.h"
#include "content/LevelTemplates.h"
#include "content/ResetGameStatics.h"
#include "level/BloquesSo.h"
#include "level/JuntaBloque.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "level/ObjectPoolingSo.h"
#include "level/ObjectosExtrasSo.h"
#include "level/PoolAguaSO.h"
#include "level/PoolBloquesSO.h"
#include "level/PoolEdgeColliders2DSO.h"
#include "level/PoolEnemigosSO.h"
#include "level/PoolGrassInteractiveSO.h"
#include "level/PoolLimitesSO.h"
#include "level/PoolObjectosExtrasSO.h"
#include "level/PoolSplineShapesSO.h"
#include "level/RutinasNivel.h"
#include "level/TiposDeEnemigosSo.h"
#include "level/TiposDeGrassInteractive.h"
#include "persistence/Data3.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/FrictionJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/SplineShape.h"
#include "platform/tween/TweenService.h"

namespace {

// Adds nothing to Behaviour; it exists because the level routines need some live behaviour to run
// on.
class Anfitrion : public engine::Behaviour {};

// Counts the triggers tagged "Limites" that its body enters.
class Sonda : public engine::Behaviour {
public:
    int limites = 0;
    // Counts entries, not contact time, so a body that falls into a bound and stays there counts
    // once.
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        if (other.gameObject().CompareTag("Limites")) ++limites;
    }
};

// A gameplay scene in miniature: physics, tweens, the level templates, a routine host, a
// catalogue whose layouts each test fills, and the kinds the pools choose from.
class Construccion : public ::testing::Test {
protected:
    void SetUp() override {
        world = &engine.AddService<engine::PhysicsWorld>(engine);
        tweens = &engine.AddService<engine::TweenService>(engine.GetTime());
        content::RegisterLevelTemplates(engine);
        engine.GetScenes().Register(0, "juego", [](engine::Scene&) {});
        ASSERT_TRUE(engine.GetScenes().LoadAsync(0));
        engine.Frame(kFrame);
        // The host is moved out of the loaded scene so that routines started on it do not depend
        // on that scene. The pointer to it is static while the host belongs to this test's engine,
        // so it must not be used once the test is over.
        engine::GameObject* host = engine.CreateObject("Transicion");
        engine.GetScenes().DontDestroyOnLoad(*host);
        RutinasNivel::anfitrion = host->AddComponent<Anfitrion>();

        // One dynamic and one static block kind, told apart by estadoBloque. The pools are given
        // pointers to these members, so a change to a size here affects each test that places that
        // kind.
        madera.estadoBloque = EstadoBloque::BloqueDinamico;
        madera.boxColider = true;
        madera.boxColiderSize = {1, 0.5f};
        piedra.estadoBloque = EstadoBloque::BloqueEstatico;
        piedra.boxColider = true;
        piedra.boxColiderSize = {1, 1};
        verde.spriteEnemigos = {nullptr, nullptr};
        verde.circleCollider2D = true;
        verde.sizeCircleCollider = 0.4f;
        hierba.sizeBoxCollider = {0.5f, 0.3f};
    }
    void TearDown() override { content::ResetGameStatics(); }

    // Appends an empty level, so the order of the calls gives the level numbers: the first call
    // makes level 0, the second level 1. The catalogue stores pointers, so a returned reference
    // stays usable while further levels are added.
    NivelesSo& Nivel() {
        NivelesSo& n = assets.Create<NivelesSo>("nivel" + std::to_string(catalogo.nivelesSo.size()));
        catalogo.nivelesSo.push_back(&n);
        return n;
    }
    // Lays blocks in a row 1.5 apart; the dynamic kind is 1 wide, which leaves a gap of 0.5 so
    // neighbours do not touch. The closing -1 ties a block to no other, since 0 would already name
    // the first record.
    static void Bloques(NivelesSo& n, int cuantos) {
        for (int i = 0; i < cuantos; ++i) n.posicionesBloques.push_back({{i * 1.5f, 0, 0}, 0, false, 0, false, -1});
    }
    // The one name serves as asset name and as template name, so it must be one that
    // RegisterLevelTemplates registered. The caller still has to fill _contenedorSO before IStart.
    template <class P>
    P& Pool(const char* plantilla) {
        P& p = assets.Create<P>(plantilla);
        p._prefap = engine.GetTemplates().Find(plantilla);
        p._levelManagerSO = &catalogo;
        return p;
    }
    void Avanzar(float segundos) {
        // The small tolerance absorbs rounding in the running sum. For 0.3 s, six additions of
        // 0.05 may end just below 0.3, and without it a seventh frame would run and shift the
        // timings the tests check.
        for (float t = 0; t < segundos - 1e-4f; t += kFrame) engine.Frame(kFrame);
    }
    // The leading :: is needed because the fixture's own function Bloques hides the type of the
    // same name.
    static int Activos(const std::vector<::Bloques*>& v) {
        int n = 0;
        for (auto* b : v) n += b->gameObject().ActiveSelf();
        return n;
    }

    static constexpr float kFrame = 0.05f;
    engine::Engine engine;
    engine::AssetDatabase& assets = engine.GetAssets();
    engine::PhysicsWorld* world = nullptr;
    engine::TweenService* tweens = nullptr;
    LevelManagerSO catalogo;
    BloquesSo madera, piedra;
    TiposDeEnemigosSo verde;
    TiposDeGrassInteractive hierba;
};

TEST_F(Construccion, BlocksGrowToTheLargestLevelAndSurplusStaysInactive) {
    Bloques(Nivel(), 12);
    Bloques(Nivel(), 20);
    Bloques(Nivel(), 5);
    auto& pool = Pool<PoolBloquesSO>("Bloque");
    pool._contenedorSO = {&madera};
    pool.IStart();
    EXPECT_EQ(pool.Count(), 12);
    EXPECT_EQ(Activos(pool._objectos), 12);
    // An instance carries the index of the record it was placed from, which is what lets another
    // record refer to it by number.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(pool._objectos[static_cast<size_t>(i)]->indice, i);

    // The level number has to change before the reset, since IReset reads the current level to
    // decide what to place. DisableObjects comes first and clears the old layout.
    LevelManagerSO::nivel = 1;
    pool.DisableObjects();
    pool.IReset();
    EXPECT_EQ(pool.Count(), 20);  // 8 more
    LevelManagerSO::nivel = 2;
    pool.DisableObjects();
    pool.IReset();
    EXPECT_EQ(pool.Count(), 20);
    // Level 2 uses 5 of the 20 instances; the other 15 stay in the pool, switched off, ready for a
    // larger level.
    EXPECT_EQ(Activos(pool._objectos), 5);
    EXPECT_EQ(pool.Colocados(), 5);
}

TEST_F(Construccion, AJointTiesToTheBlockInstanceItNamesAndStaticKindsAreNeverJointed) {
    NivelesSo& n = Nivel();
    Bloques(n, 4);
    // Block 3 is placed after block 0, so the link can only be made if its instance is available
    // by the time joints are connected, not just the earlier ones.
    n.posicionesBloques[0].hingeFrictionRigibodyBloque = 3;  // ties forward, to a later record
    n.posicionesBloques[1].tipoDeBloque = 1;                 // static kind with every flag set
    n.posicionesBloques[1].isKinematic = true;
    n.posicionesBloques[1].congelarRotacionZ = true;
    n.posicionesBloques[1].hingeFrictionRigibodyBloque = 0;
    n.posicionesBloques[2].congelarRotacionZ = true;
    auto& pool = Pool<PoolBloquesSO>("Bloque");
    pool._contenedorSO = {&madera, &piedra};
    pool.IStart();

    engine::FrictionJoint2D& atado = *pool.At(0)->frictionJoint2D;
    EXPECT_TRUE(atado.Enabled());
    // The joint must hold the body of the very instance at index 3, not merely some block of the
    // same kind.
    EXPECT_EQ(atado.ConnectedBody(), pool.At(3)->rb);
    EXPECT_EQ(atado.MaxForce(), JuntaBloque::kFuerzaMaxima);
    engine::FrictionJoint2D& fijo = *pool.At(1)->frictionJoint2D;
    EXPECT_FALSE(fijo.Enabled());
    EXPECT_EQ(fijo.ConnectedBody(), nullptr);
    // The static kind ends up kinematic and without a joint, even though its record asks for a
    // link to block 0 and for a frozen rotation.
    EXPECT_TRUE(pool.At(1)->rb->IsKinematic());
    engine::FrictionJoint2D& giro = *pool.At(2)->frictionJoint2D;
    EXPECT_TRUE(giro.Enabled());
    // Freezing the rotation is done with a joint that has no force but full torque: the block
    // resists turning and can still be pushed along.
    EXPECT_EQ(giro.MaxForce(), 0.0f);
    EXPECT_EQ(giro.MaxTorque(), JuntaBloque::kFuerzaMaxima);
    EXPECT_FALSE(pool.At(3)->frictionJoint2D->Enabled());  // completely free
}

TEST_F(Construccion, ARestartReattachesEveryEnemyUnderThePoolsParent) {
    NivelesSo& n = Nivel();
    // The enemies stand at x = 0, 2 and 4, so the one at index 2 must be back at x = 4 after the
    // restart.
    for (int i = 0; i < 3; ++i) n.posicionesEnemigos.push_back({{i * 2.0f, 1, 0}, {1, 1, 1}, 0});
    auto& pool = Pool<PoolEnemigosSO>("Enemigo");
    pool._contenedorSO = {&verde};
    pool.IStart();
    ASSERT_EQ(pool._respawn->ChildCount(), 3);
    // Two defeats: each defeated enemy leaves the parent for the scene root.
    pool.At(0)->_transform->SetParent(nullptr, true);
    pool.At(2)->_transform->SetParent(nullptr, true);
    EXPECT_EQ(pool._respawn->ChildCount(), 1);

    pool.DisableObjects();
    pool.IReset();
    // Both detached enemies are children again, and the third has not been added twice.
    EXPECT_EQ(pool._respawn->ChildCount(), 3);
    EXPECT_EQ(pool.At(2)->_transform->LocalPosition(), (engine::Vector3{4, 1, 0}));
}

TEST(Coleccionables, OnlyTheFlagsSavedByAWinCount) {
    Data3 datos;
    EXPECT_FALSE(PoolObjectosExtrasSO::Coleccionado(datos, 0, 0));  // nothing saved yet
    Coleccionables nivel0;
    nivel0.coleccionables = std::vector<bool>{false, true};
    // Level 0 has two saved flags, while level 1 has a place in the list but no value. The lookup
    // has to tell apart a missing list, a missing level, an empty entry and an index past the
    // flags, and it answers false for each, so the collectible counts as not yet taken.
    datos.listaColeccionables = std::vector<std::optional<Coleccionables>>{nivel0, std::nullopt};
    EXPECT_FALSE(PoolObjectosExtrasSO::Coleccionado(datos, 0, 0));
    EXPECT_TRUE(PoolObjectosExtrasSO::Coleccionado(datos, 0, 1));
    EXPECT_FALSE(PoolObjectosExtrasSO::Coleccionado(datos, 0, 4));  // beyond the saved flags
    EXPECT_FALSE(PoolObjectosExtrasSO::Coleccionado(datos, 1, 0));  // an absent entry
    EXPECT_FALSE(PoolObjectosExtrasSO::Coleccionado(datos, 7, 0));  // beyond the saved levels
}

TEST_F(Construccion, FiveOutlinesThenThreeLeaveTheLastTwoDisabled) {
    NivelesSo& cinco = Nivel();
    // Outline i runs from (i, 0) to (i + 1, 0), so the points read back later tell which record
    // they came from.
    for (int i = 0; i < 5; ++i) cinco.edgeCollider2DPoints.push_back({{{i * 1.0f, 0}, {i + 1.0f, 0}}});
    NivelesSo& tres = Nivel();
    for (int i = 0; i < 3; ++i) tres.edgeCollider2DPoints.push_back({{{0, i * 1.0f}, {5, i * 1.0f}}});
    Nivel();  // no outline at all
    // Created directly and not through Pool because it needs no template: it works with colliders
    // on a parent it makes itself.
    auto& pool = assets.Create<PoolEdgeColliders2DSO>("Bordes");
    pool._levelManagerSO = &catalogo;
    pool.IStart();
    ASSERT_EQ(pool._respawn->gameObject().Name(), "EdgeColliders2D");
    EXPECT_EQ(pool._respawn->gameObject().Layer(), 18);
    ASSERT_EQ(pool._listaEdgesColliders.size(), 5u);
    EXPECT_EQ(pool._listaEdgesColliders[0]->EdgeRadius(), 0.1f);

    LevelManagerSO::nivel = 1;
    pool.DisableObjects();
    pool.IReset();
    ASSERT_EQ(pool._listaEdgesColliders.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pool._listaEdgesColliders[static_cast<size_t>(i)]->Enabled(), i < 3) << i;
    // (0, 2) is the first point of the third outline of the new level, so an enabled collider has
    // taken over the new points. The unused fifth one is only disabled.
    EXPECT_EQ(pool._listaEdgesColliders[2]->Points()[0], (engine::Vector2{0, 2}));
    EXPECT_EQ(pool._listaEdgesColliders[4]->Points()[0], (engine::Vector2{4, 0}));  // old points kept

    LevelManagerSO::nivel = 2;
    pool.DisableObjects();
    pool.IReset();
    // A level without outlines must switch off all five colliders, including the three that the
    // previous level had in use.
    for (auto* c : pool._listaEdgesColliders) EXPECT_FALSE(c->Enabled());
}

TEST_F(Construccion, ShapesStillBelowGroundAreNotSunkFurtherAtALevelChange) {
    PosicionesSplineShapes colina;
    colina.posiciones = {{0, 0, 0}, {4, 0, 0}, {4, -3, 0}};
    // The tangent, mode and sprite lists run parallel to the points, so each has three entries for
    // the three points.
    colina.shapeTangentMode.assign(3, engine::ShapeTangentMode::Linear);
    colina.leftTangent = colina.rightTangent = {{}, {}, {}};
    colina.indexSprite = {0, 0, 0};
    Nivel().posicionesSplineShapes.push_back(colina);
    Nivel().posicionesSplineShapes.push_back({});  // a shape with no point
    auto& pool = Pool<PoolSplineShapesSO>("FormaTerreno");
    // The parent of the shapes starts 10 below ground, and a level change at this moment finds it
    // still there.
    pool._positionRespawn = {0, -10, 0};
    pool.IStart();
    ASSERT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.At(0)->GetSpline().GetPointCount(), 3);
    EXPECT_TRUE(pool.At(0)->gameObject().ActiveSelf());

    LevelManagerSO::nivel = 1;
    pool.Animate();  // the start routine has not lifted the shapes yet
    Avanzar(0.3f);
    // Exactly -10 in the middle of the change: the parent was neither pushed deeper nor lifted
    // early.
    EXPECT_FLOAT_EQ(pool._respawn->Position().y, -10.0f);
    Avanzar(0.3f);  // rebuilt for the empty shape at 0.5 s
    // The instance is reused with all its points removed and stays active, so a shape without
    // points is still a placed shape.
    EXPECT_EQ(pool.At(0)->GetSpline().GetPointCount(), 0);
    EXPECT_TRUE(pool.At(0)->gameObject().ActiveSelf());
    Avanzar(1.0f);
    // 1.6 s after the change the parent has come up to ground height with the new shapes.
    EXPECT_NEAR(pool._respawn->Position().y, 0.0f, 1e-4f);
}

TEST_F(Construccion, TheGrassParentSnapsBackAtTheRebuildEvenWhileSinking) {
    NivelesSo& n = Nivel();
    n.posicionesGrassInteractives.push_back({{1, 0, 0}, 0, 0, engine::Color::White()});
    auto& pool = Pool<PoolGrassInteractiveSO>("Hierba");
    pool._contenedorSO = {&hierba};
    pool.IStart();
    // Starts the sinking that belongs to a level change. The rebuild is then called by hand after
    // 0.2 s, while the parent is still on its way down.
    pool.Animate();
    Avanzar(0.2f);
    EXPECT_LT(pool._respawn->Position().y, 0.0f);
    pool.DisableObjects();
    pool.IReset();
    EXPECT_EQ(pool._respawn->Position().y, 0.0f);
    // Waiting on shows that the interrupted sinking no longer acts: a tween left running would
    // drag the parent below 0 again.
    Avanzar(0.5f);
    EXPECT_EQ(pool._respawn->Position().y, 0.0f);
}

TEST_F(Construccion, NothingMovesDuringTheFirstSecondsOfALevelNorDuringARebuild) {
    NivelesSo& n = Nivel();
    // Nothing lies beneath this block, so it drops as soon as physics steps. Its height therefore
    // reveals even a single unwanted step.
    n.posicionesBloques.push_back({{0, 5, 0}, 0, false, 0, false, -1});  // a free block in the air
    auto& bloques = Pool<PoolBloquesSO>("Bloque");
    bloques._contenedorSO = {&madera};
    auto& orquesta = assets.Create<ObjectPoolingSo>("Orquesta");
    // The orchestrating asset drives whatever is in this list, so a pool that is not added here
    // would not be built.
    orquesta._eventos.Add(&bloques);
    std::vector<nlohmann::json> construidos;
    engine.GetEvents().AddListener([&](std::string_view e, const nlohmann::json& line) {
        if (e == "level_built") construidos.push_back(line);
    });

    world->SetMode(engine::SimulationMode2D::Script);  // as the level menu leaves it
    orquesta.IStart();
    // The event is already there without a frame having run, so the first build happens inside
    // IStart itself.
    ASSERT_EQ(construidos.size(), 1u);
    EXPECT_EQ(construidos[0]["nivel"], 0);
    EXPECT_EQ(construidos[0]["bloques"], 1);
    engine::Transform& bloque = bloques.At(0)->transform();
    // 1.55 s and the further 0.1 s bracket the switch: physics is still stopped at 1.55 s and
    // running at 1.65 s. A changed start delay shows up as a failure on one side or the other.
    Avanzar(1.55f);
    EXPECT_EQ(world->Mode(), engine::SimulationMode2D::Script);
    EXPECT_FLOAT_EQ(bloque.Position().y, 5.0f);
    Avanzar(0.1f);
    EXPECT_EQ(world->Mode(), engine::SimulationMode2D::EveryFixedStep);
    Avanzar(0.3f);
    EXPECT_LT(bloque.Position().y, 5.0f);  // falling now

    orquesta.IReset();
    // The restart stops the world at once, without waiting for a frame, so blocks cannot move
    // while they are being replaced.
    EXPECT_EQ(world->Mode(), engine::SimulationMode2D::Script);
    // A restart takes longer than the first start: the world is still stopped after 1.85 s and
    // runs again by 1.95 s.
    Avanzar(1.85f);
    EXPECT_EQ(world->Mode(), engine::SimulationMode2D::Script);
    EXPECT_EQ(construidos.size(), 2u);
    EXPECT_FLOAT_EQ(bloque.Position().y, 5.0f);  // placed again, and still
    Avanzar(0.1f);
    EXPECT_EQ(world->Mode(), engine::SimulationMode2D::EveryFixedStep);
}

}  // namespace

namespace {

TEST_F(Construccion, ACollectiblePickedUpInAnAttemptThatWasNotWonIsPlacedAgain) {
    NivelesSo& n = Nivel();
    n.posicionesObjectosExtras = {{{1, 2, 0}, 0}, {{3, 2, 0}, 0}};
    ObjectosExtrasSo caramelo;
    caramelo.circleColider = true;
    caramelo.circleColiderSize = 0.3f;
    auto& pool = Pool<PoolObjectosExtrasSO>("Coleccionable");
    pool._contenedorSO = {&caramelo};
    pool.IStart();
    ASSERT_EQ(pool.Colocados(), 2);
    // The second collectible carries index 1, the number under which its saved flag is looked up.
    EXPECT_EQ(pool.At(1)->carameloColeccion, 1);
    pool.At(1)->gameObject().SetActive(false);  // picked up; the attempt is not won, nothing saved

    pool.DisableObjects();
    pool.IReset();
    // Only saved flags keep a collectible away. An object that was merely switched off during the
    // attempt comes back, and the placed count is 2 again.
    EXPECT_TRUE(pool.At(1)->gameObject().ActiveSelf());
    EXPECT_EQ(pool.Colocados(), 2);
}

TEST_F(Construccion, TheNextLevelIsPlacedOutOfSightWhileTheWorldStaysStopped) {
    Bloques(Nivel(), 3);
    Bloques(Nivel(), 6);
    auto& bloques = Pool<PoolBloquesSO>("Bloque");
    bloques._contenedorSO = {&madera};
    auto& grass = Pool<PoolGrassInteractiveSO>("Hierba");
    grass._contenedorSO = {&hierba};
    auto& orquesta = assets.Create<ObjectPoolingSo>("Orquesta");
    orquesta._eventos.Add(&bloques);
    orquesta._eventos.Add(&grass);
    std::vector<nlohmann::json> construidos;
    engine.GetEvents().AddListener([&](std::string_view e, const nlohmann::json& line) {
        if (e == "level_built") construidos.push_back(line);
    });
    orquesta.IStart();
    // Lets the start delay of about 1.6 s run out, so that stopping the world on the next step is
    // not undone by the first level's own routine.
    Avanzar(2.0f);
    world->SetMode(engine::SimulationMode2D::Script);  // the win stopped the world

    LevelManagerSO::nivel = 1;
    orquesta.Next();
    Avanzar(0.5f);
    // By 0.5 s the grass parent has reached its sunken height while the old level is still in
    // place, so the exchange happens after the sinking.
    EXPECT_NEAR(grass._respawn->Position().y, PoolGrassInteractiveSO::kAlturaHundida, 1e-3f);
    EXPECT_EQ(construidos.size(), 1u);  // not yet
    Avanzar(0.25f);
    // The rebuild falls between 0.5 s and 0.75 s after Next, and its event reports the six blocks
    // of the new level.
    ASSERT_EQ(construidos.size(), 2u);
    EXPECT_EQ(construidos[1]["nivel"], 1);
    EXPECT_EQ(construidos[1]["bloques"], 6);
    EXPECT_EQ(grass._respawn->Position().y, 0.0f);  // back at the rebuild
    EXPECT_EQ(world->Mode(), engine::SimulationMode2D::Script);
    // Brings the total to 1.95 s after Next, by which time the world steps again without the test
    // having switched it back.
    Avanzar(1.2f);
    EXPECT_EQ(world->Mode(), engine::SimulationMode2D::EveryFixedStep);
}

}  // namespace

namespace {

// A flat ground from x0 to x1 with its outline at -3.5, as the generated levels have it.
void Suelo(NivelesSo& n, float x0, float x1) { n.edgeCollider2DPoints.push_back({{{x0, -3.5f}, {x1, -3.5f}}}); }

}  // namespace

TEST_F(Construccion, WhatFallsPastTheEndOfTheGroundLeavesTheLevelAndWhatRestsOnItNever) {
    Suelo(Nivel(), -10, 10);
    auto& suelo = assets.Create<PoolEdgeColliders2DSO>("Suelo");
    suelo._levelManagerSO = &catalogo;
    auto& limites = assets.Create<PoolLimitesSO>("Limites");
    limites._levelManagerSO = &catalogo;
    suelo.IStart();
    limites.IStart();
    // Drops a ball of radius 0.4 at the given point and returns its counter. On the outline at
    // -3.5, with the collider's edge radius of 0.1, a ball at height -3 just touches the ground:
    // both meet at -3.4.
    auto sonda = [&](float x, float y) {
        engine::GameObject* o = engine.CreateObject("Sonda");
        o->transform().SetPosition({x, y, 0});
        o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::CircleCollider2D>(engine::CircleCollider2DDef{{}, 0.4f});
        return o->AddComponent<Sonda>();
    };
    // At x = 9.6 the ball's right side reaches exactly 10, the end of the ground, so its centre is
    // still supported. At 10.6 its left side is at 10.2, clear of the end, and it falls.
    Sonda* alBorde = sonda(9.6f, -3.0f);   // on the last half metre of the ground
    Sonda* fuera = sonda(10.6f, -3.0f);    // just past its end
    Avanzar(3.0f);
    EXPECT_EQ(alBorde->limites, 0);
    // Exactly one entry: the falling ball meets a single bound and is not counted again by a
    // neighbouring one.
    EXPECT_EQ(fuera->limites, 1);
}

TEST_F(Construccion, TheBoundsFollowEachLevelsGround) {
    Suelo(Nivel(), -10, 10);
    Suelo(Nivel(), -40, 60);
    Nivel().posicionCamara = {5, 0};  // no terrain: the usual ground around the camera's home
    auto& limites = assets.Create<PoolLimitesSO>("Limites");
    limites._levelManagerSO = &catalogo;
    limites.IStart();
    const struct {
        float izquierda, derecha;  // the inner faces of the side boxes
    } esperados[] = {{-12, 12}, {-42, 62}, {5 - 36, 5 + 36}};
    for (int nivel = 0; nivel < 3; ++nivel) {
        LevelManagerSO::nivel = nivel;
        limites.IReset();
        const auto& cajas = limites.Cajas();
        const engine::BoxCollider2D* izquierda = cajas[PoolLimitesSO::kIzquierda];
        const engine::BoxCollider2D* derecha = cajas[PoolLimitesSO::kDerecha];
        // The offset is the centre of the box, so half its width is added on the left and
        // subtracted on the right to get the face that looks into the level.
        EXPECT_FLOAT_EQ(izquierda->Offset().x + izquierda->Size().x / 2, esperados[nivel].izquierda) << nivel;
        EXPECT_FLOAT_EQ(derecha->Offset().x - derecha->Size().x / 2, esperados[nivel].derecha) << nivel;
        // The floor is well under the ground's bottom, the ceiling far above any shot.
        const engine::BoxCollider2D* suelo = cajas[PoolLimitesSO::kSuelo];
        const engine::BoxCollider2D* techo = cajas[PoolLimitesSO::kTecho];
        // -13.5 is 10 below the ground outline at -3.5, which a body has to fall past before it
        // reaches the floor.
        EXPECT_LE(suelo->Offset().y + suelo->Size().y / 2, -13.5f) << nivel;
        EXPECT_GE(techo->Offset().y - techo->Size().y / 2, 200.0f) << nivel;
        EXPECT_EQ(izquierda->gameObject().Tag(), "Limites");
        EXPECT_TRUE(izquierda->IsTrigger());
    }
}

TEST_F(Construccion, PondsAreReusedFromLevelToLevelAndALevelWithoutOneShowsNone) {
    NivelesSo& conEstanque = Nivel();
    Suelo(conEstanque, -10, 10);
    // The four numbers are left, bottom, right and top. The box is centred between left and right:
    // (1 + 5) / 2 = 3.
    conEstanque.posicionesAgua.push_back({{1, -7, 5, -3.6f}, 0});
    Suelo(Nivel(), -10, 10);  // no pond
    NivelesSo& otroEstanque = Nivel();
    otroEstanque.posicionesAgua.push_back({{-4, -8, 0, -3.6f}, 0});
    engine::SplineProfile perfil;
    auto& agua = Pool<PoolAguaSO>("Agua");
    agua._contenedorSO = {&perfil};

    agua.IStart();
    ASSERT_EQ(agua.Count(), 1);
    Agua* estanque = agua.At(0);
    EXPECT_TRUE(estanque->gameObject().ActiveSelf());
    EXPECT_EQ(estanque->gameObject().Tag(), "Water");
    EXPECT_TRUE(estanque->_caja->IsTrigger());
    EXPECT_FLOAT_EQ(estanque->_caja->Offset().x, 3.0f);
    EXPECT_EQ(estanque->_forma->Profile(), &perfil);

    LevelManagerSO::nivel = 1;
    agua.DisableObjects();
    agua.IReset();
    // The pond is only hidden, not destroyed, which is why the pointer taken at the first level
    // can still be used here and below.
    EXPECT_FALSE(estanque->gameObject().ActiveSelf());
    EXPECT_EQ(agua.Colocados(), 0);

    LevelManagerSO::nivel = 2;
    agua.DisableObjects();
    agua.IReset();
    EXPECT_EQ(agua.Count(), 1);  // the same instance, placed anew
    EXPECT_TRUE(estanque->gameObject().ActiveSelf());
    // The moved pond runs from -4 to 0, so its centre is at -2; its height is the top minus the
    // bottom, -3.6 + 8 = 4.4.
    EXPECT_FLOAT_EQ(estanque->_caja->Offset().x, -2.0f);
    EXPECT_FLOAT_EQ(estanque->_caja->Size().y, 8 - 3.6f);
}

TEST_F(Construccion, PondsRiseWithTheTerrainShapes) {
    NivelesSo& n = Nivel();
    Suelo(n, -10, 10);
    n.posicionesAgua.push_back({{1, -7, 5, -3.6f}, 0});
    auto& formas = Pool<PoolSplineShapesSO>("FormaTerreno");
    formas._positionRespawn = {0, PoolSplineShapesSO::kAlturaHundida, 0};
    engine::SplineProfile perfil;
    auto& agua = Pool<PoolAguaSO>("Agua");
    agua._contenedorSO = {&perfil};
    // Links the ponds to the terrain pool, whose height they follow. The level holds no shape
    // record, so it is the pool's parent that moves them and not a particular shape.
    agua._formasTerreno = &formas;
    formas.IStart();
    agua.IStart();
    const engine::Transform& estanque = agua.At(0)->transform();
    // Right after the start the pond sits at the sunken height together with the terrain, so it
    // cannot hang in the air while the ground is still below.
    EXPECT_FLOAT_EQ(estanque.Position().y, PoolSplineShapesSO::kAlturaHundida);
    Avanzar(1.5f);  // the shapes rise from 0.7 s for 0.5 s
    EXPECT_FLOAT_EQ(estanque.Position().y, 0.0f);
    // With the parent back at 0, the world position equals the one in the record: the middle
    // between -7 and -3.6 is -5.3.
    EXPECT_FLOAT_EQ(agua.At(0)->_caja->WorldCentre().y, (-7 - 3.6f) / 2);
}
