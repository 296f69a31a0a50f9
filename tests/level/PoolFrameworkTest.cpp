/*
 * Covers the pool assets that hand out scene objects: rotating pools step through their slots with
 * _index, list pools grow on request, and a single-object pool holds one instance. Each test
 * creates its pool in the engine's asset database, sets the template and options, and only then
 * calls Init or IStart, which build the instances from those fields. The instances live in the
 * fixture's scene while the pool merely refers to them, which is why clearing a pool and
 * destroying its objects are separate matters.
 */
#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "level/PoolGameObjectsGenericSO.h"
#include "level/PoolListGenericSO.h"
#include "level/PoolObjectGenericSO.h"
#include "level/PoolParticulasSo.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/ErrorReport.h"
#include "platform/render/Sprite.h"

namespace {

// Create needs a concrete type, so these two classes only fix the pooled component of the
// templates to Marca.
class PoolMarcas : public PoolListGenericSO<Marca> {};
class PoolUnico : public PoolObjectGenericSO<Marca> {};

using PoolFrameworkTest = PoolFixture;

// A burst template: ten particles at the start of each cycle, living long enough to count.
void RegistrarRafaga(engine::Engine& engine) {
    engine.GetTemplates().Register("burst", [](engine::Scene& s, engine::Transform* parent) {
        engine::GameObject* o = s.CreateObject("burst", parent);
        engine::ParticleSystemDef def;
        def.bursts = {{0.0f, 10}};
        // Five seconds outlast the 1.1 seconds simulated below, so the particles are still alive
        // after the emitting cycle has ended.
        def.startLifetime = 5.0f;
        o->AddComponent<engine::ParticleSystem>(def);
        return o;
    });
}

TEST_F(PoolFrameworkTest, TheNinthBurstReusesInstanceZeroEvenWhilePlaying) {
    RegistrarRafaga(engine);
    auto& pool = engine.GetAssets().Create<PoolParticulasSo>("pool");
    pool._prefap = engine.GetTemplates().Find("burst");
    pool.IStart();
    // Nothing set _cantidadInstancias, so eight is the pool's default.
    ASSERT_EQ(pool._objectos.size(), 8u);
    for (engine::ParticleSystem* b : pool._objectos) EXPECT_FALSE(b->gameObject().ActiveSelf());

    // Eight calls use slots 0 to 7 and bring the index back to 0, so the ninth call meets the
    // oldest burst again.
    for (int i = 0; i < 8; ++i) pool.Particula({static_cast<float>(i), 0});
    engine::ParticleSystem* first = pool._objectos[0];
    // The burst is emitted by simulating time, so a step is needed before the particles can be
    // counted.
    first->Simulate(0.1f, 0.1f);
    ASSERT_EQ(first->ParticleCount(), 10);
    first->Simulate(1.0f, 1.0f);  // its one-second cycle is over; its particles still fly
    ASSERT_FALSE(first->IsPlaying());
    EXPECT_EQ(pool._index, 0);

    pool.Particula({5, 6});
    EXPECT_EQ(pool._index, 1);
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    EXPECT_EQ(first->transform().LocalPosition(), (engine::Vector3{5, 6, 0}));
    EXPECT_TRUE(first->IsPlaying());  // its burst starts over
    first->Simulate(0.1f, 0.1f);
    // Ten and not twenty: the restart dropped the particles that were still flying from the first
    // burst.
    EXPECT_EQ(first->ParticleCount(), 10);
}

TEST_F(PoolFrameworkTest, ABurstWithASpriteIndexShowsThatSprite) {
    RegistrarRafaga(engine);
    engine::Sprite hoja("hoja", nullptr, 0, 0, 8, 8, {0.5f, 0.5f}, 100);
    auto& pool = engine.GetAssets().Create<PoolParticulasSo>("pool");
    pool._prefap = engine.GetTemplates().Find("burst");
    pool._cantidadInstancias = 2;
    // The second argument of Particula indexes this list, so 1 selects hoja.
    pool._spriteParticula = {nullptr, &hoja};
    pool.IStart();
    pool.Particula({1, 2}, 1);
    EXPECT_EQ(pool._objectos[0]->FirstSpriteFrame(), &hoja);
    EXPECT_EQ(pool._index, 1);

    // The error count is global. It is cleared before the call so that only this error is counted,
    // and again afterwards so that the expected error does not reach later tests.
    engine::ResetReportedErrors();
    pool.Particula({1, 2}, 7);  // outside the list: reported, the burst still plays
    EXPECT_EQ(engine::ReportedErrorCount(), 1);
    EXPECT_TRUE(pool._objectos[1]->IsPlaying());
    engine::ResetReportedErrors();

    pool.DisableObjects();
    for (engine::ParticleSystem* b : pool._objectos) EXPECT_FALSE(b->gameObject().ActiveSelf());
}

TEST_F(PoolFrameworkTest, GetGameObjectDoesNotAdvanceUntilEnqueueIndex) {
    auto& pool = engine.GetAssets().Create<PoolGameObjectsGenericSO>("pool");
    pool._prefap = plantilla;
    pool._cantidadInstancias = 3;
    pool.IStart();
    // Asking only looks at the current slot, so repeated calls return the same object until
    // EnqueueIndex moves on.
    engine::GameObject* a = pool.GetGameObject();
    EXPECT_EQ(pool.GetGameObject(), a);
    EXPECT_NE(pool.GetGameObjectComponent<Marca>(), nullptr);
    // With three instances the index goes 0, 1, 2 and then wraps to 0, where the first object
    // comes up again.
    pool.EnqueueIndex();
    pool.EnqueueIndex();
    EXPECT_EQ(pool._index, 2);
    pool.EnqueueIndex();
    EXPECT_EQ(pool._index, 0);
    EXPECT_EQ(pool.GetGameObject(), a);
}

// With no slots there is nothing to wrap around: asking gives null, advancing leaves the index at
// 0, and a burst request is ignored.
TEST_F(PoolFrameworkTest, ARotatingPoolWithoutInstancesHandsOutNothing) {
    auto& objetos = engine.GetAssets().Create<PoolGameObjectsGenericSO>("objetos");
    objetos._prefap = plantilla;
    objetos._cantidadInstancias = 0;
    objetos.IStart();
    EXPECT_EQ(objetos.GetGameObject(), nullptr);
    objetos.EnqueueIndex();
    EXPECT_EQ(objetos._index, 0);

    auto& bursts = engine.GetAssets().Create<PoolParticulasSo>("bursts");
    bursts._cantidadInstancias = 0;
    bursts.IStart();
    bursts.Particula({1, 1});
    EXPECT_EQ(bursts._index, 0);
}

TEST_F(PoolFrameworkTest, InitZeroMakesTheParentOnlyAndAddObjectosAppendsInactiveAtTheOrigin) {
    auto& pool = engine.GetAssets().Create<PoolMarcas>("pool");
    pool._prefap = plantilla;
    pool._nombreParent = "Bloques";
    pool._positionRespawn = {3, 4, 0};
    pool.Init(0);
    ASSERT_NE(pool._respawn, nullptr);
    EXPECT_EQ(pool._respawn->gameObject().Name(), "Bloques");
    EXPECT_EQ(pool._respawn->Position(), (engine::Vector3{3, 4, 0}));  // list pools place their parent
    EXPECT_EQ(pool.Count(), 0);

    // The argument is the number to add, unlike Crecer, which takes the total wanted.
    pool.AddObjectos(3);
    ASSERT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool._respawn->ChildCount(), 3);
    for (Marca* m : pool._objectos) {
        EXPECT_FALSE(m->gameObject().ActiveSelf());
        // The position is local, so under this parent the instances stand at (3, 4, 0) in the
        // world.
        EXPECT_EQ(m->transform().LocalPosition(), (engine::Vector3{0, 0, 0}));
    }
    // Zero and negative amounts change nothing.
    pool.AddObjectos(0);
    pool.AddObjectos(-2);
    EXPECT_EQ(pool.Count(), 3);
}

TEST_F(PoolFrameworkTest, GrowingFollowsTheLargestLevelAndNeverShrinks) {
    auto& pool = engine.GetAssets().Create<PoolMarcas>("pool");
    pool._prefap = plantilla;
    pool.Init(12);
    // From 12 to a total of 20 adds eight; a smaller total later leaves the 20 in place.
    pool.Crecer(20);
    EXPECT_EQ(pool.Count(), 20);
    pool.Crecer(5);
    EXPECT_EQ(pool.Count(), 20);
}

TEST_F(PoolFrameworkTest, WithoutAParentInstancesLiveAtTheSceneRoot) {
    // Counted beforehand so that the check measures only what Init adds, whatever the scene
    // already holds.
    const size_t roots = Escena().Roots().size();
    auto& lista = engine.GetAssets().Create<PoolMarcas>("lista");
    lista._prefap = plantilla;
    lista._activarParent = false;
    lista.Init(2);
    EXPECT_EQ(lista._respawn, nullptr);
    EXPECT_EQ(Escena().Roots().size(), roots + 2);
    EXPECT_EQ(lista._objectos[0]->transform().Parent(), nullptr);
}

TEST_F(PoolFrameworkTest, OnlyListPoolsMoveTheirParentToPositionRespawn) {
    auto& rotatorio = engine.GetAssets().Create<PoolGameObjectsGenericSO>("rotatorio");
    rotatorio._prefap = plantilla;
    rotatorio._positionRespawn = {5, 5, 0};
    rotatorio.Init();
    // The same setting has no effect on a rotating pool, whose parent stays at the origin.
    EXPECT_EQ(rotatorio._respawn->Position(), (engine::Vector3{0, 0, 0}));

    auto& unico = engine.GetAssets().Create<PoolUnico>("unico");
    unico._prefap = plantilla;
    unico._positionRespawn = {5, 5, 0};
    unico.Init();
    EXPECT_EQ(unico._respawn->Position(), (engine::Vector3{0, 0, 0}));
    ASSERT_NE(unico.GetComponent(), nullptr);
    EXPECT_EQ(unico.GetGameObject(), &unico.GetComponent()->gameObject());
    EXPECT_FALSE(unico.GetGameObject()->ActiveSelf());
}

TEST_F(PoolFrameworkTest, ClearingDropsEveryReferenceAndDestroysNothing) {
    auto& objetos = engine.GetAssets().Create<PoolGameObjectsGenericSO>("objetos");
    objetos._prefap = plantilla;
    objetos.IStart();
    // Moves the index off 0, otherwise the check that Clear resets it would prove nothing.
    objetos.EnqueueIndex();
    auto& lista = engine.GetAssets().Create<PoolMarcas>("lista");
    lista._prefap = plantilla;
    lista.Init(2);
    auto& unico = engine.GetAssets().Create<PoolUnico>("unico");
    unico._prefap = plantilla;
    unico.Init();
    // Taken after all three pools are built and before they are cleared.
    const size_t roots = Escena().Roots().size();

    objetos.Clear();
    lista.OlvidarInstancias();
    unico.ClearObjecto();
    EXPECT_EQ(objetos._index, 0);
    EXPECT_TRUE(objetos._objectos.empty());
    EXPECT_EQ(objetos._respawn, nullptr);
    EXPECT_TRUE(lista._objectos.empty());
    EXPECT_EQ(lista._respawn, nullptr);
    EXPECT_EQ(unico._objecto, nullptr);
    EXPECT_EQ(unico._respawn, nullptr);
    // A frame passes first, so that a destruction put off until then would show in the root count.
    engine.Frame(0.016f);
    EXPECT_EQ(Escena().Roots().size(), roots);
}

TEST_F(PoolFrameworkTest, ATemplateWithoutThePooledComponentIsReportedAndKeepsTheSlot) {
    engine.GetTemplates().Register("vacio", [](engine::Scene& s, engine::Transform* parent) {
        return s.CreateObject("vacio", parent);
    });
    engine::ResetReportedErrors();
    auto& pool = engine.GetAssets().Create<PoolMarcas>("pool");
    pool._prefap = engine.GetTemplates().Find("vacio");
    pool.Init(2);
    EXPECT_EQ(pool.Count(), 2);
    // The slot is kept but holds null, so Count can exceed the number of usable components and a
    // caller of At must allow for null. Each of the two instances is reported separately.
    EXPECT_EQ(pool.At(0), nullptr);
    EXPECT_EQ(engine::ReportedErrorCount(), 2);
    engine::ResetReportedErrors();
}

}  // namespace
