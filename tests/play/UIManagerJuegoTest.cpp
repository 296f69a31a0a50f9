/*
 * Drives the level's interface through winning, saving, moving on, pausing and restarting, and
 * checks panels, stored records and logged events. Empezar() sizes the level lists and sets the
 * static level number before the base fixture starts the scene, then takes the interface from
 * Flujo() and runs a step. Tests then call the button handlers directly, so no pointer input is
 * involved.
 */
#include "play/UIManagerJuego.h"

#include "actors/ActorFixture.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

class UIManagerJuegoTest : public ActorFixture {
protected:
    void Empezar(int nivel, int enemigos) {
        // Every level gets the same enemy count, so a test that moves on must give the next level
        // a different one to tell the two apart.
        for (int i = 0; i < kNiveles; ++i) Nivel(i).posicionesEnemigos.resize(static_cast<size_t>(enemigos));
        Nivel(nivel).posicionesObjectosExtras.resize(2);
        LevelManagerSO::nivel = nivel;
        ActorFixture::Empezar();
        ui = Flujo();
        Step();
    }
    Data3& D3() { return DatosSO::Datos3Juegos().Data3(); }

    UIManagerJuego* ui = nullptr;
};

TEST_F(UIManagerJuegoTest, ContinueFreezesPlaySavesTheBestAndUnlocksTheNextLevelOnce) {
    Empezar(0, 2);
    (*D3().Score())[0] = 45000;
    ScoreSO::Score(41000);  // lower than the stored best
    ui->hudColeccionables->Coleccionables(1);
    ui->BotonSiguiente();
    EXPECT_TRUE(EstadoJuegos::ModoEnPausa());
    EXPECT_EQ(world.Mode(), engine::SimulationMode2D::Script);
    EXPECT_TRUE(ui->_menuGanaste->ActiveSelf());
    EXPECT_EQ((*D3().Score())[0], 45000);
    EXPECT_TRUE((*D3().NivelesDesbloqueados())[1]);
    // Only collectible 1 was picked up, so of the level's two flags just the second turns true.
    EXPECT_EQ(*(*D3().ListaColeccionables())[0]->coleccionables, (std::vector<bool>{false, true}));
    ui->BotonSiguiente();  // a second press does nothing
    auto results = Events("result");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["best"], 45000);
    EXPECT_EQ(results[0]["stars"], 2);
    ScoreSO::Score(52000);
    // The win left the game paused, so play is restored before saving again; 52000 now beats 45000
    // and replaces it.
    EstadoJuegos::EstadoJuego(Estado::EnJuego);
    ui->GuardadoDatos();
    EXPECT_EQ((*D3().Score())[0], 52000);
}

TEST_F(UIManagerJuegoTest, TheLastLevelOfTheVariantHasNoNextLevelButton) {
    // Level 40 still has a successor and 41 is the last, so the button shows for the first and not
    // for the second.
    for (int nivel : {40, 41}) {
        SCOPED_TRACE(nivel);
        Empezar(nivel, 1);
        ui->BotonSiguiente();
        EXPECT_EQ(ui->_botonSiguienteNivel->gameObject().ActiveSelf(), nivel == 40);
    }
}

TEST_F(UIManagerJuegoTest, NextLevelResetsTheCountersBeforeTheHudSlidesBackIn) {
    Empezar(0, 2);
    Nivel(1).posicionesEnemigos.resize(5);
    // Leaves 1 of 2 enemies, so the 5 expected later can only come from level 1's list.
    ui->hudEnemigos->RestarEnemigos();
    ui->BotonSiguiente();
    Step(30);
    ui->SiguienteNivel();
    EXPECT_EQ(LevelManagerSO::nivel, 1);
    EXPECT_EQ(ui->hudEnemigos->Restantes(), 5);
    EXPECT_TRUE(EstadoJuegos::ModoEnJuego());
    EXPECT_FALSE(ui->_menuGanaste->ActiveSelf());
    EXPECT_EQ(Count("next_level"), 1);
}

TEST_F(UIManagerJuegoTest, RestartFromThePausePanelRestoresTimeAndTheHud) {
    Empezar(0, 2);
    ui->PauseEntrar();
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
    ui->hudEnemigos->RestarEnemigos();
    ui->Reiniciar();
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(ui->_menuPause->ActiveSelf());
    EXPECT_TRUE(ui->_hudBotones->ActiveSelf());
    EXPECT_EQ(ui->hudEnemigos->Restantes(), 2);
    EXPECT_TRUE(EstadoJuegos::ModoEnJuego());
    EXPECT_EQ(Count("restart"), 1);
}

}  // namespace
