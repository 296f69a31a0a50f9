/*
 * Exercises a breakable block both by calling Golpe directly and by letting balls and trigger
 * zones reach it through the physics. The fixture prepares one block kind, and each block built
 * from it reads that shared kind, so a test that changes the kind does so before building its
 * block. The outcomes are read from the block's sprite, joint and active flag, and from the score,
 * mission and event counts.
 */
#include "actors/Bloques.h"

#include <cmath>

#include "actors/ActorFixture.h"
#include "core/TagManager.h"
#include "level/BloquesSo.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/FrictionJoint2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/MisionesSo.h"

namespace {

class BloquesTest : public ActorFixture {
protected:
    void SetUp() override {
        // The base set-up runs first because the lines below use the engine, the sprites and the
        // missions it provides.
        ActorFixture::SetUp();
        Empezar();
        kind = &engine.GetAssets().Create<BloquesSo>("Vidrio");
        kind->spriteBase = &spriteA;
        kind->spriteDamage = &spriteB;
        kind->boxColider = true;
        kind->boxColiderSize = {1, 1};
        kind->damageBloques = DamageBloques::damageCeleste;  // 150
        misiones->IStart();
        kind->misionesSo = misiones;
        kind->_id = 10;  // kind 0 of the fixture's missions
    }

    // A block of `kind` at the origin, placed the way the block pool places it.
    Bloques* Bloque() {
        engine::GameObject* o = engine.CreateObject("bloque");
        auto* b = o->AddComponent<Bloques>();
        b->_transform = &o->transform();
        b->_spriteRenderer = o->AddComponent<engine::SpriteRenderer>();
        b->rb = o->AddComponent<engine::Rigidbody2D>();
        b->_polygonCollider = o->AddComponent<engine::PolygonCollider2D>();
        b->_circleCollider = o->AddComponent<engine::CircleCollider2D>();
        b->_boxCollider = o->AddComponent<engine::BoxCollider2D>();
        b->frictionJoint2D = o->AddComponent<engine::FrictionJoint2D>();
        // The debris starts as a child of the block, so it would vanish with a deactivated block
        // unless the break detaches it.
        engine::GameObject* debris = engine.CreateObject("debris", &o->transform());
        b->_particula = debris->AddComponent<engine::ParticleSystem>();
        b->scoreSO = score;
        b->bloquesSo = kind;
        b->indice = 3;
        // Entrada comes last, once the components, the score and the kind are all assigned.
        b->Entrada();
        return b;
    }
    // A ball that meets the block's left face at exactly `speed` m/s.
    void Golpear(float speed) {
        // The block is one unit wide, so its left face is at x -0.5 and the ball's centre starts
        // one unit before it.
        Bola({-1.5f, 0}, {speed, 0});
        Step(40);
    }

    BloquesSo* kind = nullptr;
};

TEST_F(BloquesTest, TheDamageTableAtItsEdges) {
    struct Caso {
        float s;
        bool roto, agrietado, suelto;
    };
    // 149.9 cracks (over 9), 150 is the threshold and does not break, 150.5 breaks.
    for (Caso c : {Caso{0.4f, false, false, false}, Caso{0.6f, false, false, true}, Caso{9.0f, false, false, true},
                   Caso{9.2f, false, true, true}, Caso{149.0f, false, true, true},
                   Caso{150.0f, false, true, true}, Caso{151.0f, true, true, true}}) {
        SCOPED_TRACE(c.s);
        // Blocks from earlier cases stay at the origin, but no physics step runs here, so they
        // cannot touch the new one.
        Bloques* b = Bloque();
        b->Golpe(c.s);
        EXPECT_EQ(b->_explosion, c.roto);
        EXPECT_EQ(b->gameObject().ActiveSelf(), !c.roto);
        // A block broken by a single blow never shows the damaged sprite, hence the extra
        // condition for the 151 row. At exactly 9 the block is loose but not cracked.
        EXPECT_EQ(b->_spriteRenderer->GetSprite() == &spriteB, c.agrietado && !c.roto);
        EXPECT_EQ(!b->frictionJoint2D->Enabled(), c.suelto);
    }
}

TEST_F(BloquesTest, AHitJustOverTheThresholdBreaksThroughThePhysicsAndOneJustUnderCracks) {
    Bloques* b = Bloque();
    // Hits are judged by squared speed, so the root of 149 (about 12.2 m/s) lands just under the
    // 150 threshold.
    Golpear(std::sqrt(149.0f));
    EXPECT_FALSE(b->_explosion);
    EXPECT_EQ(b->_spriteRenderer->GetSprite(), &spriteB);
    EXPECT_EQ(Count("block_cracked"), 1);
    EXPECT_EQ(ScoreSO::Score(), 0);

    Bloques* otro = Bloque();
    // Moved before any step runs, so it meets neither the cracked block at the origin nor the
    // first ball.
    otro->transform().SetPosition({0, 5, 0});
    Bola({-1.5f, 5}, {std::sqrt(152.0f), 0});
    Step(40);
    EXPECT_TRUE(otro->_explosion);
    EXPECT_FALSE(otro->gameObject().ActiveSelf());
    EXPECT_EQ(ScoreSO::Score(), ScoreSO::kPuntosBloque);
    EXPECT_EQ(misiones->Datos()[0], 1);
}

TEST_F(BloquesTest, TwoContactsInOneStepBreakOnce) {
    Bloques* b = Bloque();
    // The balls start at mirrored distances with equal speeds, so they reach opposite faces
    // together. Each hit is worth 400, enough to break the block alone, yet points, event and
    // mission may count once.
    Bola({-1.5f, 0}, {20, 0});
    Bola({1.5f, 0}, {-20, 0});
    Step(40);
    EXPECT_TRUE(b->_explosion);
    EXPECT_EQ(ScoreSO::Score(), ScoreSO::kPuntosBloque);
    EXPECT_EQ(Count("block_broken"), 1);
    EXPECT_EQ(misiones->Datos()[0], 1);
}

TEST_F(BloquesTest, ACrackedBlockThrowsCrackedDebrisThatOutlivesIt) {
    Bloques* b = Bloque();
    // 20 lies between 9 and 150, so it only cracks the block; the 200 that follows breaks it while
    // the damaged sprite is showing, and the debris takes that sprite.
    b->Golpe(20);
    b->Golpe(200);
    engine::ParticleSystem* debris = b->_particula;
    EXPECT_EQ(debris->FirstSpriteFrame(), &spriteB);
    EXPECT_EQ(debris->transform().Parent(), nullptr);
    EXPECT_TRUE(debris->gameObject().ActiveInHierarchy());
    b->Salida();  // the next rebuild takes the debris back
    EXPECT_EQ(debris->transform().Parent(), b->_transform);
}

TEST_F(BloquesTest, AStaticBlockNeverReacts) {
    kind->estadoBloque = EstadoBloque::BloqueEstatico;
    Bloques* b = Bloque();
    // Speed 30 squares to 900, six times the breaking threshold, so only the static state can
    // explain the block surviving.
    Golpear(30);
    Zona(TagManager::TAG_HABILIDAD5, {0, 0});
    Step(2);
    EXPECT_FALSE(b->_explosion);
    EXPECT_EQ(b->_spriteRenderer->GetSprite(), &spriteA);
    EXPECT_TRUE(b->frictionJoint2D->Enabled());
    EXPECT_EQ(ScoreSO::Score(), 0);
}

TEST_F(BloquesTest, LeavingTheBoundsLeavesAnInertInvisibleBlockWithoutScore) {
    Bloques* b = Bloque();
    Zona(TagManager::TAG_LIMITES, {0, 0});
    Step(2);
    EXPECT_FALSE(b->_spriteRenderer->Enabled());
    EXPECT_FALSE(b->_boxCollider->Enabled());
    // Still being active tells this exit apart from a break, which deactivates the object.
    EXPECT_TRUE(b->gameObject().ActiveSelf());
    EXPECT_EQ(ScoreSO::Score(), 0);
    EXPECT_EQ(misiones->Datos()[0], 0);
}

TEST_F(BloquesTest, ABreakWhilePausedScoresNothing) {
    Bloques* b = Bloque();
    // The pause withholds the points, not the damage: 200 is over 150 and still breaks the block.
    EstadoJuegos::EstadoJuego(Estado::EnPausa);
    b->Golpe(200);
    EXPECT_TRUE(b->_explosion);
    EXPECT_EQ(ScoreSO::Score(), 0);
}

}  // namespace
