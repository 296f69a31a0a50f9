/*
 * Puts enemies into a started level and checks what defeats them and what a defeat sets off: the
 * score, the remaining counter, the burst, the rising points and the win routine. Nivel0 comes
 * first in each test because it builds the level flow; Enemigo then adds enemies by hand, and
 * balls, trigger zones or a direct call defeat them. The number given to Nivel0, not the number of
 * enemies placed, sets how many remain and what each is worth.
 */
#include "actors/Enemy.h"

#include "actors/ActorFixture.h"
#include "core/TagManager.h"
#include "level/TiposDeEnemigosSo.h"
#include "platform/physics/FrictionJoint2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace {

class EnemyTest : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        kind = &engine.GetAssets().Create<TiposDeEnemigosSo>("Cerdo");
        kind->spriteEnemigos = {&spriteA, &spriteB};
        kind->circleCollider2D = true;
        kind->sizeCircleCollider = 0.5f;
        kind->colorExplosion = engine::Color{1, 0, 0, 1};
    }
    // `n` enemies in level 0, the level flow built and started.
    void Nivel0(int n) {
        // The new entries keep their default values; these tests use the list for its length and
        // create their own enemies.
        Nivel(0).posicionesEnemigos.resize(static_cast<size_t>(n));
        Empezar();
        ui = Flujo();
        Step();
    }
    // An enemy at `at`, placed the way the enemy pool places it.
    Enemy* Enemigo(engine::Vector2 at) {
        engine::GameObject* o = engine.CreateObject("enemigo", padre);
        o->transform().SetPosition({at.x, at.y, 0});
        auto* e = o->AddComponent<Enemy>();
        e->_transform = &o->transform();
        e->_rb = o->AddComponent<engine::Rigidbody2D>();
        e->_spriteRenderer = o->AddComponent<engine::SpriteRenderer>();
        e->_spriteRendererOjos = engine.CreateObject("ojos", &o->transform())->AddComponent<engine::SpriteRenderer>();
        e->_spriteRenderRamo = engine.CreateObject("ramo", &o->transform())->AddComponent<engine::SpriteRenderer>();
        e->_circleCollider2D = o->AddComponent<engine::CircleCollider2D>();
        e->_polygonCollider2D = o->AddComponent<engine::PolygonCollider2D>();
        e->_frictionJoint2D = o->AddComponent<engine::FrictionJoint2D>();
        e->_particula = engine.CreateObject("burst", &o->transform())->AddComponent<engine::ParticleSystem>();
        e->_textoPopup = engine.CreateObject("popup", &o->transform())->AddComponent<engine::WorldText>();
        e->_scoreSO = score;
        e->tiposDeEnemigosSo = kind;
        // Both calls come after the last pointer and the kind are set, so they work on a fully
        // wired enemy.
        e->Entrada();
        e->ActivarAnimator();
        return e;
    }

    TiposDeEnemigosSo* kind = nullptr;
    UIManagerJuego* ui = nullptr;
};

TEST_F(EnemyTest, ASquaredRelativeSpeedOf7DoesNotDefeatAndJustOverDoes) {
    Nivel0(2);
    Enemy* quieto = Enemigo({0, 0});
    // The enemy is at rest, so the relative speed is the ball's own: squared it is 6.9 here, just
    // under 7, and 7.2 for the second ball.
    Bola({-1.0f, 0}, {std::sqrt(6.9f), 0});
    Step(40);
    EXPECT_FALSE(quieto->_colisionado);
    // Five units up, out of reach of the first ball.
    Enemy* golpeado = Enemigo({0, 5});
    Bola({-1.0f, 5}, {std::sqrt(7.2f), 0});
    Step(40);
    EXPECT_TRUE(golpeado->_colisionado);
    // Both expected scores in these tests fit 52000 shared among the level's enemies, fraction
    // dropped: 26000 for two, 17333 for three.
    EXPECT_EQ(ScoreSO::Score(), 26000);
    EXPECT_EQ(ui->hudEnemigos->Restantes(), 1);
}

TEST_F(EnemyTest, TwoContactsInOneStepDefeatOnce) {
    Nivel0(3);
    Enemy* e = Enemigo({0, 0});
    // Mirrored positions and speeds make both balls arrive in the same step. Counting both
    // contacts would give 34666 points and leave one enemy instead of two.
    Bola({-1.0f, 0}, {10, 0});
    Bola({1.0f, 0}, {-10, 0});
    Step(40);
    EXPECT_TRUE(e->_colisionado);
    EXPECT_EQ(ScoreSO::Score(), 17333);
    EXPECT_EQ(ui->hudEnemigos->Restantes(), 2);
    EXPECT_EQ(Count("enemy_defeated"), 1);
}

TEST_F(EnemyTest, TheDefeatLeavesAnInertEnemyWithItsBurstAndRisingPoints) {
    Nivel0(2);
    Enemy* e = Enemigo({0, 0});
    Step();  // its first frame has passed, as for every placed enemy
    Zona(TagManager::TAG_WATER, {0, 0});
    Step(2);
    ASSERT_TRUE(e->_colisionado);
    // Leaving the parent is what lets the parent's child count reach zero on the last defeat.
    EXPECT_EQ(e->_transform->Parent(), nullptr);
    // The object stays active because the burst and the points are its children and would vanish
    // with it.
    EXPECT_TRUE(e->gameObject().ActiveSelf());
    EXPECT_FALSE(e->_spriteRenderer->Enabled());
    EXPECT_FALSE(e->_circleCollider2D->Enabled());
    EXPECT_FALSE(e->_frictionJoint2D->Enabled());
    EXPECT_TRUE(e->_rb->IsKinematic());
    EXPECT_TRUE(e->_particula->gameObject().ActiveSelf());
    EXPECT_EQ(e->_particula->GetColor(), kind->colorExplosion);
    EXPECT_EQ(e->_textoPopup->GetText(), "26000");
    Step(35);  // 0.7 s
    EXPECT_NEAR(e->_textoPopup->transform().LocalPosition().y, 3.0f, 0.05f);
    EXPECT_NEAR(e->_textoPopup->transform().LocalScale().x, 1.5f, 0.02f);
    Step(30);  // the fade has ended
    EXPECT_FALSE(e->_textoPopup->gameObject().ActiveSelf());
}

TEST_F(EnemyTest, TheRisingPointsOfAToppledEnemyStayUprightAndRiseStraightUp) {
    Nivel0(2);
    Enemy* e = Enemigo({0, 0});
    Step();
    e->_transform->SetLocalEulerAngles({0, 0, 90});  // knocked onto its side
    Zona(TagManager::TAG_WATER, {0, 0});
    Step(2);
    ASSERT_TRUE(e->_colisionado);
    Step(35);
    const engine::Transform& popup = e->_textoPopup->transform();
    // Rising along the enemy's own axis would carry the points to x = -3, y = 0 after the quarter
    // turn.
    EXPECT_NEAR(popup.Position().x, 0.0f, 0.05f);
    EXPECT_NEAR(popup.Position().y, 3.0f, 0.05f);
    EXPECT_NEAR(popup.EulerAngles().z, 0.0f, 0.01f);
}

TEST_F(EnemyTest, EveryTriggerTagDefeatsAndOthersDoNot) {
    struct Caso {
        const char* tag;
        bool derrota;
    };
    // Four of the six cases defeat, so two enemies still count as remaining and the win routine
    // stays out of this test.
    Nivel0(6);
    float y = 0;
    for (Caso c : {Caso{TagManager::TAG_LIMITES, true}, Caso{TagManager::TAG_WATER, true},
                   Caso{TagManager::TAG_HABILIDAD5, true}, Caso{TagManager::TAG_EXPLOSIONES, true},
                   Caso{TagManager::TAG_PERSONAJE, false}, Caso{"Untagged", false}}) {
        SCOPED_TRACE(c.tag);
        Enemy* e = Enemigo({0, y});
        Zona(c.tag, {0, y}, 0.3f);
        Step(2);
        EXPECT_EQ(e->_colisionado, c.derrota);
        y += 10;
    }
}

TEST_F(EnemyTest, TheLastDefeatOffersTheWinAfterASecond) {
    Nivel0(2);
    Enemy* a = Enemigo({0, 0});
    Enemy* b = Enemigo({0, 5});
    // On an enemy, Enemigo() applies the defeat directly, with no contact; the fixture's helper of
    // the same name places one.
    a->Enemigo();
    Step(60);
    EXPECT_FALSE(ui->BotonVisible(ui->SlideSiguiente()));
    b->Enemigo();
    EXPECT_EQ(padre->ChildCount(), 0);
    // 49 steps are 0.98 s, just short of the second; the two after them reach 1.02 s.
    Step(49);
    EXPECT_FALSE(ui->BotonVisible(ui->SlideSiguiente()));
    Step(2);
    EXPECT_TRUE(ui->BotonVisible(ui->SlideSiguiente()));
    EXPECT_TRUE(ui->BotonVisible(ui->SlideReiniciarArriba()));
    EXPECT_EQ(Count("win_ready"), 1);
    EXPECT_TRUE(EstadoJuegos::ModoEnJuego());  // still playable until continue is pressed
}

TEST_F(EnemyTest, TheLastDefeatWhileTheLoseRoutineWaitsShowsTheTopRestartOnce) {
    Nivel0(1);
    Enemy* e = Enemigo({0, 0});
    ui->Perdiste();
    // Half a second into the lose routine, so both routines are pending and each could offer the
    // top restart.
    Step(25);
    e->Enemigo();
    Step(100);
    EXPECT_TRUE(ui->BotonVisible(ui->SlideReiniciarArriba()));
    EXPECT_EQ(Count("restart_offered"), 1);
    EXPECT_EQ(Count("win_ready"), 1);
}

TEST_F(EnemyTest, PausingFreezesTheWinRoutine) {
    Nivel0(1);
    Enemigo({0, 0})->Enemigo();
    ui->PauseEntrar();
    // Four seconds of steps, well past the one-second wait, which must not advance while paused.
    // After resuming, 52 steps (1.04 s) are enough.
    Step(200);
    EXPECT_FALSE(ui->BotonVisible(ui->SlideSiguiente()));
    EXPECT_FALSE(ui->_hudBotones->ActiveSelf());
    ui->PauseSalir();
    Step(52);
    EXPECT_TRUE(ui->BotonVisible(ui->SlideSiguiente()));
    EXPECT_EQ(Count("pause"), 1);
    EXPECT_EQ(Count("resume"), 1);
}

}  // namespace
