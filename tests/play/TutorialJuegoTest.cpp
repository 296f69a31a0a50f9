/*
 * Tests the tutorial picture and its pointing hand against level data, fades and level changes.
 * Tutorial() builds the component and fills its fields by hand, so a Step() must follow before
 * anything is checked. The level data has to be in place by then too, because the picture and hand
 * take their positions from it.
 */
#include "play/TutorialJuego.h"

#include "actors/ActorFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class TutorialJuegoTest : public ActorFixture {
protected:
    TutorialJuego* Tutorial() {
        auto* t = engine.CreateObject("Tutorial")->AddComponent<TutorialJuego>();
        t->_fondoTutorial = engine.CreateObject("Fondo")->AddComponent<engine::SpriteRenderer>();
        // The hand is a child of the picture, so its local position differs from the level's: with
        // the picture at (2, 3), a hand at (-5, 1) sits 7 units to its left.
        t->_manoTutorial = engine.CreateObject("Mano", &t->_fondoTutorial->transform());
        t->_manoTutorial->AddComponent<engine::SpriteRenderer>();
        t->_levelManagerSo = catalogo;
        return t;
    }
};

TEST_F(TutorialJuegoTest, ShownWhereTheLevelSaysAndFadedByTheFirstLaunchOnly) {
    Nivel(0).spriteTutorial = &spriteA;
    Nivel(0).posicionTutorial = {2, 3};
    Nivel(0).posicionTutorialMano = {-5, 1};
    TutorialJuego* t = Tutorial();
    Step();
    engine::GameObject& fondo = t->_fondoTutorial->gameObject();
    ASSERT_TRUE(fondo.ActiveSelf());
    EXPECT_EQ(fondo.transform().LocalPosition().x, 2.0f);
    // The hand points where the level says, in the level's coordinates, though it hangs from the picture.
    EXPECT_EQ(t->_manoTutorial->transform().Position().x, -5.0f);
    EXPECT_EQ(t->_manoTutorial->transform().Position().y, 1.0f);
    t->SacarTutorial();
    Step(52);
    EXPECT_FALSE(fondo.ActiveSelf());
    t->SacarTutorial();         // later launches find it gone
    LevelManagerSO::nivel = 1;  // no tutorial on the next level
    t->Next();
    // As long a wait as the 30 + 10 steps below, so the picture stays hidden because of the level
    // and not the delay.
    Step(40);
    EXPECT_FALSE(fondo.ActiveSelf());
    LevelManagerSO::nivel = 0;
    t->Next();
    Step(30);
    EXPECT_FALSE(fondo.ActiveSelf());  // 0.7 s have not passed
    Step(10);
    EXPECT_TRUE(fondo.ActiveSelf());
    EXPECT_EQ(t->_fondoTutorial->GetColor().a, 1.0f);
}

TEST_F(TutorialJuegoTest, ALevelWithoutATutorialHidesThePicture) {
    TutorialJuego* t = Tutorial();
    Step();
    EXPECT_FALSE(t->_fondoTutorial->gameObject().ActiveSelf());
}

}  // namespace
