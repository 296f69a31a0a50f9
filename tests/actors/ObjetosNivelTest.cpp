// Balloons, explosive tanks, grass and collectibles: what touches them and what they do once.
#include <cmath>

#include "actors/ActorFixture.h"
#include "actors/Globos.h"
#include "actors/GrassInteractive.h"
#include "actors/ObjectosExtras.h"
#include "actors/TanqueExplosivo.h"
#include "core/TagManager.h"
#include "level/GlobosSo.h"
#include "level/ObjectosExtrasSo.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/FrictionJoint2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Builds balloons and tanks by hand, with every reference set in code. Balloons report to mission
// slot 1 and tanks to slot 2, so a test can read either count from misiones->Datos() without the
// other disturbing it.
class ObjetosNivelTest : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        // Three places, set before Empezar, cover the indices 0 to 2 that the collectible tests
        // use.
        Nivel(0).posicionesObjectosExtras.resize(3);
        Empezar();
        misiones->IStart();
    }
    // Places a ready balloon at the given point. Entrada comes last because it has to find the
    // references and the GlobosSo already set.
    Globos* Globo(engine::Vector2 at) {
        engine::GameObject* o = engine.CreateObject("globo");
        o->transform().SetPosition({at.x, at.y, 0});
        auto* g = o->AddComponent<Globos>();
        g->_transform = &o->transform();
        g->_spriteRenderer = o->AddComponent<engine::SpriteRenderer>();
        g->_rigidbody2D =
            o->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType2D::Kinematic});
        g->_capsuleCollider2D = o->AddComponent<engine::CapsuleCollider2D>();
        // One capsule is solid and this one is a trigger, so the balloon can take both a physical
        // knock and an overlap with a zone.
        g->_capsuleCollider2DTrigger =
            o->AddComponent<engine::CapsuleCollider2D>(engine::CapsuleCollider2DDef{{.isTrigger = true}});
        g->_frictionJoint2D = o->AddComponent<engine::FrictionJoint2D>();
        g->_particulaGlobo = engine.CreateObject("burst", &o->transform())->AddComponent<engine::ParticleSystem>();
        // The counter gives each balloon an asset with its own name, Globo1 and then Globo2, when
        // a test makes two. The globos pointer follows the latest one.
        globos = &engine.GetAssets().Create<GlobosSo>("Globo" + std::to_string(++creados));
        globos->misionesSo = misiones;
        globos->_index = 1;
        globos->_id = 20;
        g->globosSo = globos;
        g->Entrada();
        return g;
    }
    // Places a ready tank. The object is inactive while its parts are added and its fields filled,
    // then it is activated, and only then does Entrada run. Keep that order, or the tank becomes
    // active while its pointers are still unset.
    TanqueExplosivo* Tanque(engine::Vector2 at) {
        engine::GameObject* o = engine.CreateObject("tanque");
        o->transform().SetPosition({at.x, at.y, 0});
        engine::GameObject* particulas = engine.CreateObject("particulas", &o->transform());
        o->SetActive(false);
        auto* t = o->AddComponent<TanqueExplosivo>();
        t->_transform = &o->transform();
        t->_spriteRenderer = o->AddComponent<engine::SpriteRenderer>();
        t->_rb = o->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType2D::Kinematic});
        t->_boxCollider2D = o->AddComponent<engine::BoxCollider2D>();
        // The circle is the blast area, a trigger that the point effector uses for its push. The
        // solid contact comes from the box instead.
        t->_collider2d = o->AddComponent<engine::CircleCollider2D>(
            engine::CircleCollider2DDef{{.isTrigger = true, .usedByEffector = true}});
        t->_pointEffector2D = o->AddComponent<engine::PointEffector2D>();
        t->_particulaExplosion = particulas;
        t->misionesSo = misiones;
        t->_index = 2;
        t->_id = 30;
        o->SetActive(true);
        t->Entrada();
        return t;
    }

    GlobosSo* globos = nullptr;
    int creados = 0;
};

// The two balls bracket the limit with squared speeds of 0.28 and 0.32. A step lasts 0.02 s, so
// 150 steps are 3 s, in which even the slower ball, at about 0.53 a second, could cover 1.59 units
// and so reach a balloon 1 unit away. The second pair plays at height 5, clear of the first.
TEST_F(ObjetosNivelTest, ABalloonBurstsAtASquaredSpeedOf03AndNotJustUnder) {
    Globos* suave = Globo({0, 0});
    Bola({-1.0f, 0}, {std::sqrt(0.28f), 0});
    Step(150);
    EXPECT_FALSE(suave->_explosion);
    Globos* golpeado = Globo({0, 5});
    Bola({-1.0f, 5}, {std::sqrt(0.32f), 0});
    Step(150);
    EXPECT_TRUE(golpeado->_explosion);
    // Both balloons share slot 1, so a count of exactly 1 also shows that the soft touch added
    // nothing.
    EXPECT_EQ(misiones->Datos()[1], 1);
    EXPECT_EQ(Count("balloon_burst"), 1);
    Step(75);  // 1.5 s later it is gone
    EXPECT_FALSE(golpeado->gameObject().ActiveSelf());
}

// Two zones overlap the balloon at the same time and neither is given a speed. The count must
// still be 1, so a balloon that has burst ignores further touches.
TEST_F(ObjetosNivelTest, ALaunchedCharacterBurstsABalloonOnceWhateverItsSpeed) {
    Globos* g = Globo({0, 0});
    Zona(TagManager::TAG_PERSONAJE, {0, 0});
    Zona(TagManager::TAG_EXPLOSIONES, {0, 0});
    Step(2);
    EXPECT_TRUE(g->_explosion);
    EXPECT_EQ(misiones->Datos()[1], 1);
}

TEST_F(ObjetosNivelTest, ATankDetonatesOnlyAbove25AndPushesAndCounts) {
    CamaraNivel();
    TanqueExplosivo* quieto = Tanque({0, 0});
    Bola({-1.0f, 0}, {std::sqrt(2.4f), 0});
    Step(60);
    EXPECT_FALSE(quieto->_explosion);
    TanqueExplosivo* t = Tanque({0, 10});
    Bola({-1.0f, 10}, {std::sqrt(2.6f), 0});
    // Thirty steps are 0.6 s, about 0.97 units at a speed of 1.61. That brings the ball against
    // the tank's side while leaving the blast still running for the checks below.
    Step(30);
    // An assertion that ends the test here, since the checks on the blast mean nothing if the tank
    // never went off.
    ASSERT_TRUE(t->_explosion);
    EXPECT_FALSE(t->_boxCollider2D->Enabled());
    EXPECT_TRUE(t->_pointEffector2D->Enabled());
    EXPECT_EQ(misiones->Datos()[2], 1);
    EXPECT_EQ(Count("tank_exploded"), 1);
    Step(15);  // the blast has grown to 1.5 and switched off
    EXPECT_FLOAT_EQ(t->_collider2d->Radius(), TanqueExplosivo::kRadioExplosion);
    EXPECT_FALSE(t->_collider2d->Enabled());
    Step(80);  // the swell ends and the tank goes, whole again for its next placement
    EXPECT_FALSE(t->gameObject().ActiveSelf());
    EXPECT_EQ(t->_transform->LocalScale().x, 1.0f);
}

// At the edge itself the physics cannot be aimed, so the contact is handed over directly: the
// squares of these speeds are exact in single precision.
TEST_F(ObjetosNivelTest, ATankKnockedAtExactly25DoesNotDetonateAndJustOverDoes) {
    CamaraNivel();
    struct Caso {
        engine::Vector2 velocidad;  // squared: 2.5 exactly, then 2.5 + 0.0625
        bool detona;
    };
    // The first speed squares to 2.25 + 0.25 = 2.5 and must leave the tank whole, so the
    // comparison with the limit is strict.
    for (Caso c : {Caso{{1.5f, 0.5f}, false}, Caso{{1.5f, 0.75f}, true}}) {
        SCOPED_TRACE(c.velocidad.SqrMagnitude());
        TanqueExplosivo* t = Tanque({0, 0});
        engine::Collision2D golpe;
        golpe.relativeVelocity = c.velocidad;
        // No Step runs in this test, so the two tanks placed on the same spot are never simulated
        // against each other and this call is the only contact.
        t->OnCollisionEnter2D(golpe);
        EXPECT_EQ(t->_explosion, c.detona);
        EXPECT_EQ(t->_boxCollider2D->Enabled(), !c.detona);
    }
    EXPECT_EQ(misiones->Datos()[2], 1);
    EXPECT_EQ(Count("tank_exploded"), 1);
}

// Touching the bounds removes the tank by a path of its own: it is deactivated, yet the explosion
// flag stays false and mission slot 2 stays at 0.
TEST_F(ObjetosNivelTest, ATankOutOfTheBoundsGoesWithoutDetonatingOrCounting) {
    CamaraNivel();
    TanqueExplosivo* t = Tanque({0, 0});
    Zona(TagManager::TAG_LIMITES, {0, 0});
    Step(2);
    EXPECT_FALSE(t->_explosion);
    EXPECT_FALSE(t->gameObject().ActiveSelf());
    EXPECT_EQ(misiones->Datos()[2], 0);
}

TEST_F(ObjetosNivelTest, GrassBurstsInItsOwnColourForCharactersOnly) {
    engine::GameObject* o = engine.CreateObject("grass");
    auto* g = o->AddComponent<GrassInteractive>();
    g->_transform = &o->transform();
    g->_spriteRenderer = o->AddComponent<engine::SpriteRenderer>();
    g->_spriteRenderer->SetColor({0, 1, 0, 1});
    g->_boxCollider2D = o->AddComponent<engine::BoxCollider2D>(engine::BoxCollider2DDef{{.isTrigger = true}});
    g->particula = engine.CreateObject("burst", &o->transform())->AddComponent<engine::ParticleSystem>();
    Bola({0, 0}, {0, 0});  // a block or an enemy passing does nothing
    Step(2);
    EXPECT_TRUE(o->ActiveSelf());
    // The tag is set before the next Step, so the contact is already seen as coming from a
    // character.
    Bola({0, 0}, {0, 0})->gameObject().SetTag(TagManager::TAG_PERSONAJE);
    Step(2);
    EXPECT_FALSE(o->ActiveSelf());
    // The burst began as a child of the grass, which is now inactive. It can only be active in the
    // hierarchy if it no longer hangs from that object.
    EXPECT_TRUE(g->particula->gameObject().ActiveInHierarchy());
    EXPECT_EQ(g->particula->GetColor(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(Count("grass_broken"), 1);
}

// Adds collectibles to the fixture. Their flags pass through the HUD, which keeps what was taken
// in this run and settles it against the saved flags in ButtonNext.
class ColeccionableTest : public ObjetosNivelTest {
protected:
    // Places a collectible whose index is also the HUD slot it marks. It carries both a circle and
    // a box, and its kind asks for the circle with size 0.5.
    ObjectosExtras* Caramelo(int indice) {
        engine::GameObject* o = engine.CreateObject("caramelo");
        auto* c = o->AddComponent<ObjectosExtras>();
        c->_transform = &o->transform();
        c->_spriteRenderer = o->AddComponent<engine::SpriteRenderer>();
        c->_spriteRendererEfecto = engine.CreateObject("glow", &o->transform())->AddComponent<engine::SpriteRenderer>();
        c->_circleCollider =
            o->AddComponent<engine::CircleCollider2D>(engine::CircleCollider2DDef{{.isTrigger = true}});
        c->_boxCollider = o->AddComponent<engine::BoxCollider2D>(engine::BoxCollider2DDef{{.isTrigger = true}});
        c->_particula = engine.CreateObject("particulas", &o->transform());
        kind = &engine.GetAssets().Create<ObjectosExtrasSo>("Caramelo" + std::to_string(indice));
        kind->circleColider = true;
        kind->circleColiderSize = 0.5f;
        c->objectosExtrasSo = kind;
        c->carameloColeccion = indice;
        c->Entrada();
        return c;
    }
    engine::TweenService& tweens() { return *engine.GetService<engine::TweenService>(); }
    ObjectosExtrasSo* kind = nullptr;
};

TEST_F(ColeccionableTest, TouchedWhilePausedItStaysAndInPlayItIsRecorded) {
    UIManagerJuego* ui = Flujo();
    Step();
    ObjectosExtras* c = Caramelo(2);
    EstadoJuegos::EstadoJuego(Estado::EnPausa);
    // Called directly, so the pause is the only thing that can refuse it. The collider must stay
    // enabled, or the collectible could not be taken once play resumes.
    c->Explosion();
    EXPECT_FALSE(c->_colisionado);
    EXPECT_TRUE(c->_circleCollider->Enabled());
    EstadoJuegos::EstadoJuego(Estado::EnJuego);
    Bola({0, 0}, {0, 0}, 0.1f);
    Step(2);
    EXPECT_TRUE(c->_colisionado);
    EXPECT_TRUE(ui->hudColeccionables->_coleccionables[2]);
    EXPECT_FALSE(ui->hudColeccionables->_coleccionables[0]);
    Step(55);  // the glow has faded
    EXPECT_FALSE(c->gameObject().ActiveSelf());
    EXPECT_EQ(Count("collectible"), 1);
}

TEST_F(ColeccionableTest, PlacedAgainItPulsesBetween09And11Only) {
    Flujo();
    ObjectosExtras* c = Caramelo(0);
    Step(10);
    // The count is taken with the first pulse running. A second Entrada must replace that pulse,
    // because one added on top would raise the count.
    const int antes = tweens().ActiveCount();
    c->Entrada();
    EXPECT_EQ(tweens().ActiveCount(), antes);
    float mayor = 0;
    // Eighty steps are 1.6 s of pulsing, and the largest scale seen in them must not pass 1.1.
    for (int i = 0; i < 80; ++i) {
        Step();
        mayor = std::max(mayor, c->_transform->LocalScale().x);
    }
    EXPECT_LE(mayor, 1.1f + 1e-4f);
}

// Each case gives the saved flags, the indices taken in this run, whether flags should be saved
// and the diamonds expected. With 0 and 1 saved, taking 2 makes 3/3 and pays one diamond. Taking
// all three again when they were already saved pays nothing and saves nothing. A first one of
// three is saved but pays nothing.
TEST_F(ColeccionableTest, TheSetAndItsDiamondAtTheResult) {
    struct Caso {
        const char* nombre;
        std::vector<bool> guardados;
        std::vector<int> recogidos;
        bool guardar;
        int diamantes;
    };
    for (const Caso& c : {Caso{"third of three completes the set", {true, true, false}, {2}, true, 1},
                          Caso{"the set was complete already", {true, true, true}, {0, 1, 2}, false, 0},
                          Caso{"one of three, none before", {false, false, false}, {1}, true, 0}}) {
        SCOPED_TRACE(c.nombre);
        UIManagerJuego* ui = Flujo();
        // A reference into the saved data itself, so the assignment below changes what the HUD
        // will compare with. It is filled, and the diamonds are zeroed, before this case's first
        // Step, because the data carries over from one case to the next.
        auto& guardados = *(*DatosSO::Datos3Juegos().Data3().ListaColeccionables())[0]->coleccionables;
        guardados = c.guardados;
        DatosSO::Datos1Juegos().Data1().Diamantes() = 0;
        Step();
        HudColeccionables& hud = *ui->hudColeccionables;
        for (int k : c.recogidos) hud.Coleccionables(k);
        // The diamond is added inside this call, before the panel moves. The second check after
        // the slide shows that it is not paid twice.
        hud.ButtonNext();
        EXPECT_EQ(hud._guardarColeccionables, c.guardar);
        EXPECT_EQ(DatosSO::Datos1Juegos().Data1().Diamantes(), c.diamantes);
        if (c.diamantes) {
            EXPECT_EQ(hud._textoCantidadColeccionables->GetText(), "3/3");
        }
        Step(20);  // the panel slides out; without a currency display in the scene nothing is redrawn
        EXPECT_EQ(DatosSO::Datos1Juegos().Data1().Diamantes(), c.diamantes);
    }
}

TEST_F(ColeccionableTest, ALevelWithoutCollectiblesSavesNoFlags) {
    // SetUp gives places for collectibles to level 0 only. The level is chosen before Flujo so
    // that the interface is built for level 1.
    LevelManagerSO::nivel = 1;
    UIManagerJuego* ui = Flujo();
    Step();
    ui->hudColeccionables->ButtonNext();
    EXPECT_FALSE(ui->hudColeccionables->_guardarColeccionables);
}

}  // namespace
