#include "progression/PaseDeBatalla.h"

#include <limits>

#include "PaseFixture.h"
#include "content/MenuPiezas.h"
#include "content/PaseDeBatallaPanel.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/ScoreSO.h"
#include "progression/HudPaseDeBatalla.h"
#include "progression/MisionesJuegosSO.h"
#include "progression/PaseDeBatallaCasilla.h"

namespace {

class HudPaseDeBatallaTest : public PaseFixture {
protected:
    void SetUp() override {
        PaseFixture::SetUp();
        engine::GameObject* o = engine.CreateObject("Hud");
        hud = o->AddComponent<HudPaseDeBatalla>();
        hud->_paseDeBatallaSo = pases[0];
        nivel = o->AddComponent<engine::Text>();
        exp = engine.CreateObject("Exp")->AddComponent<engine::Text>();
        barra = engine.CreateObject("Barra")->AddComponent<engine::Slider>();
        hud->_textoNivelPaseDeBatalla = nivel;
        hud->_textoExperiencia = exp;
        hud->_fillNivelPaseDeBatalla = barra;
    }
    void Guardado(int n, int e) {
        D2().Nivel() = n;
        D2().ExpActual() = e;
    }
    HudPaseDeBatalla* hud = nullptr;
    engine::Text* nivel = nullptr;
    engine::Text* exp = nullptr;
    engine::Slider* barra = nullptr;
};

// The experience of a won level by its score, the level-ups, the last level and saved values
// outside the pass; what changes is saved before the meter has moved a frame.
TEST_F(HudPaseDeBatallaTest, AWonLevelAddsItsPointsAndSavesAtOnce) {
    struct Caso {
        int nivel, exp, score;
        int nivelDespues, expDespues;
        bool suma;
    };
    const Caso casos[] = {
        {1, 0, 39999, 1, 7, true},      {1, 0, 40000, 1, 15, true},   {1, 0, 49999, 1, 15, true},
        {1, 0, 50000, 1, 25, true},     {3, 190, 50000, 4, 15, true},  // one level up, 15 over
        {24, 190, 50000, 25, 15, true},                                // the last level keeps what is over
        {25, 15, 50000, 25, 15, false},                                // nothing more at the last level
        {30, 0, 50000, 30, 0, false},  // a level past the pass (content shrank) reads as the last
        {2, 500, 0, 3, 7, true},       // an edited experience counts as 200
    };
    Step();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.nivel) + " " + std::to_string(c.exp) + " " + std::to_string(c.score));
        Guardado(c.nivel, c.exp);
        ScoreSO::Score(c.score);
        Saves();
        hud->ButtonNext();
        EXPECT_EQ(D2().Nivel(), c.nivelDespues);
        EXPECT_EQ(D2().ExpActual(), c.expDespues);
        EXPECT_EQ(Saves(), c.suma ? std::vector<std::string>{"Data2"} : std::vector<std::string>{});
    }
}

TEST_F(HudPaseDeBatallaTest, TheMeterFillsPopsTheLevelAndFillsAgainToTheRest) {
    Guardado(3, 190);
    Step();
    EXPECT_EQ(nivel->GetText(), "3");
    EXPECT_EQ(exp->GetText(), "190/200");
    ScoreSO::Score(50000);
    hud->ButtonNext();
    const auto pase = Events("battle_pass");
    ASSERT_EQ(pase.size(), 1u);
    EXPECT_EQ(pase[0]["points"], 25);
    EXPECT_EQ(pase[0]["nivel"], 4);
    EXPECT_EQ(pase[0]["exp"], 15);
    Step(30);
    EXPECT_EQ(nivel->GetText(), "3");
    EXPECT_GT(barra->Value(), 190.0f);
    Step(32);  // one second: full, the level pops
    EXPECT_EQ(nivel->GetText(), "4");
    EXPECT_GT(nivel->transform().LocalScale().x, 1.0f);
    Step(62);
    EXPECT_FLOAT_EQ(barra->Value(), 15.0f);
    EXPECT_EQ(exp->GetText(), "15/200");
    EXPECT_FLOAT_EQ(nivel->transform().LocalScale().x, 1.0f);
}

TEST_F(HudPaseDeBatallaTest, AtTheLastLevelTheMeterIsFull) {
    Guardado(25, 15);
    Step();
    EXPECT_EQ(exp->GetText(), "200/200");
    EXPECT_FLOAT_EQ(barra->Value(), 200.0f);
    // Reaching it: the meter stays full after the pop.
    Guardado(24, 190);
    hud->ActualizarDatosExp();
    ScoreSO::Score(50000);
    hud->ButtonNext();
    Step(130);
    EXPECT_EQ(nivel->GetText(), "25");
    EXPECT_EQ(exp->GetText(), "200/200");
    EXPECT_EQ(HudPaseDeBatalla::DuracionSegmento(1), 1.0f);
    EXPECT_FLOAT_EQ(HudPaseDeBatalla::DuracionSegmento(3), 2.0f / 6.0f);
}

class PaseDeBatallaTest : public PaseFixture {
protected:
    void SetUp() override {
        PaseFixture::SetUp();
        content::RegisterPaseDeBatallaTemplates(engine);
        canvas = engine.CreateObject("CanvasMenu");
        canvas->AddComponent<engine::RectTransform>();
        menuPrincipal = engine.CreateObject("MenuPrincipal", &canvas->transform());
        dueno = engine.CreateObject("UIMenu");
        content::MenuPiezas p(canvas->GetScene());
        ui = content::BuildPaseDeBatallaPanel(p, *canvas, *dueno, menuPrincipal, pases[0], numeros);
        ui->_imageMensajeReclamar = engine.CreateObject("Insignia")->AddComponent<engine::Image>();
        ui->_textoCantidadReclamar = engine.CreateObject("Numero")->AddComponent<engine::Text>();
        Step();
    }
    PaseDeBatallaCasilla& Gratis(int s) {
        return *ui->_paseDeBatallaCasillasInstancias._paseDeBatallaCasillasGratis[static_cast<std::size_t>(s)];
    }
    PaseDeBatallaCasilla& Pago(int s) {
        return *ui->_paseDeBatallaCasillasInstancias._paseDeBatallaCasillasPago[static_cast<std::size_t>(s)];
    }
    bool Insignia() const { return ui->_imageMensajeReclamar->gameObject().ActiveSelf(); }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* menuPrincipal = nullptr;
    engine::GameObject* dueno = nullptr;
    PaseDeBatalla* ui = nullptr;
};

TEST_F(PaseDeBatallaTest, ANewSaveHasBothFirstRewardsToClaimAndTheRestLocked) {
    EXPECT_TRUE(Insignia());
    EXPECT_EQ(ui->_textoCantidadReclamar->GetText(), "2");
    EXPECT_TRUE(Gratis(0).botonesReclamar->Interactable());
    EXPECT_TRUE(Pago(0).botonesReclamar->Interactable());
    EXPECT_FALSE(Gratis(0).block->ActiveSelf());
    for (int s = 1; s < 5; ++s) {
        EXPECT_FALSE(Gratis(s).botonesReclamar->Interactable());
        EXPECT_TRUE(Gratis(s).block->ActiveSelf());
        EXPECT_EQ(Gratis(s).casillasImage->GetColor(), ui->_paseDeBatallaCasillasInstancias._colorGris);
    }
    EXPECT_EQ(ui->_textoNivelesPaseBatalla[0]->GetText(), "1");
    EXPECT_EQ(ui->_textoNivelesPaseBatalla[4]->GetText(), "5");
    EXPECT_EQ(ui->_escudosNiveles[0]->GetSprite(), &escudos[0]);
    EXPECT_EQ(ui->_escudosNiveles[1]->GetSprite(), &escudos[1]);
    // Amounts are looked up by position: x25 is the 8th value, x2 the 2nd.
    EXPECT_EQ(Gratis(0).textosCantidad->GetText(), "t7");
    EXPECT_EQ(Pago(0).textosCantidad->GetText(), "t1");
}

TEST_F(PaseDeBatallaTest, PagesTurnByFiveWithinThePass) {
    EXPECT_FALSE(ui->_botonAtras->Interactable());
    for (int pagina : {5, 10, 15, 20}) {
        EXPECT_TRUE(ui->_botonAdelante->Interactable()) << pagina;
        ui->BotonAtrasYAdelante(5);
        EXPECT_EQ(ui->IndexPagina(), pagina);
        EXPECT_TRUE(ui->_botonAtras->Interactable());
    }
    EXPECT_FALSE(ui->_botonAdelante->Interactable());
    ui->BotonAtrasYAdelante(5);  // past the end: nothing
    EXPECT_EQ(ui->IndexPagina(), 20);
    EXPECT_EQ(ui->_textoNivelesPaseBatalla[4]->GetText(), "25");
    for (int i = 0; i < 5; ++i) ui->BotonAtrasYAdelante(-5);
    EXPECT_EQ(ui->IndexPagina(), 0);
    EXPECT_FALSE(ui->_botonAtras->Interactable());
}

// A claim grants once, saves both records, and is refused for a box not reached or already
// claimed whatever its button shows.
TEST_F(PaseDeBatallaTest, AClaimGrantsOnceAndOnlyForAReachedBox) {
    auto& grid = ui->_paseDeBatallaCasillasInstancias;
    Saves();
    EXPECT_TRUE(grid.ActivarRecompensaGratis(0));
    EXPECT_EQ(D1().Coins(), 25);
    EXPECT_TRUE(ReclamadosGratis()[0]);
    const auto claims = Events("claim");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["what"], "gratis");
    EXPECT_EQ(claims[0]["index"], 0);
    EXPECT_EQ(claims[0]["reward"], "Monedas");
    EXPECT_EQ(claims[0]["amount"], 25);
    EXPECT_EQ(Saves(), (std::vector<std::string>{"Data1", "Data2"}));
    EXPECT_TRUE(Gratis(0).imageCheck->gameObject().ActiveSelf());
    EXPECT_FALSE(Gratis(0).botonesReclamar->Interactable());

    Gratis(0).botonesReclamar->SetInteractable(true);
    Gratis(1).botonesReclamar->SetInteractable(true);
    EXPECT_FALSE(grid.ActivarRecompensaGratis(0));  // claimed
    EXPECT_FALSE(grid.ActivarRecompensaGratis(1));  // level 2 not reached
    EXPECT_FALSE(grid.ActivarRecompensaGratis(7));  // no such box
    EXPECT_EQ(D1().Coins(), 25);
    EXPECT_TRUE(Saves().empty());

    // The badge is counted when the player leaves the screen.
    ui->Botonsalir();
    EXPECT_EQ(ui->_textoCantidadReclamar->GetText(), "1");
    EXPECT_TRUE(grid.ActivarRecompensaPago(0));  // a pack of power 0
    EXPECT_EQ((*D2().CantidadPoderes())[0], 2);
    ui->MensajeReclamar();
    EXPECT_FALSE(Insignia());
}

// Past the first page: a level of 7 opens rewards 5 and 6 of the second page; the page slider
// shows how far into the page the pass has come.
TEST_F(PaseDeBatallaTest, TheSecondPageFollowsTheLevel) {
    D2().Nivel() = 7;
    ui->BotonAtrasYAdelante(5);
    EXPECT_TRUE(Gratis(1).botonesReclamar->Interactable());
    EXPECT_FALSE(Gratis(2).botonesReclamar->Interactable());
    EXPECT_FLOAT_EQ(ui->_sliderNivelPaseDeBatalla->Value(), 1.0f);
    EXPECT_TRUE(ui->_paseDeBatallaCasillasInstancias.ActivarRecompensaGratis(1));
    EXPECT_TRUE(ReclamadosGratis()[6]);
    EXPECT_EQ(ui->PorReclamar(), 13);
}

// Saved values an edited save or a shorter pass leaves: a level past the pass reads as the last
// (every reward open, the bar full), an experience outside 0..200 shows clamped.
TEST_F(PaseDeBatallaTest, SavedValuesOutsideThePassAreReadWithinIt) {
    ui->_sliderNivelFill = engine.CreateObject("Fill")->AddComponent<engine::Slider>();
    ui->_textoNivel = engine.CreateObject("Nivel")->AddComponent<engine::Text>();
    ui->_textoExperiencia = engine.CreateObject("Exp")->AddComponent<engine::Text>();
    struct Caso {
        int nivel, exp;
        const char *textoNivel, *textoExp;
        int porReclamar;
    };
    for (const Caso& c : {Caso{40, 60, "25", "200/200", 50}, Caso{3, -5, "3", "0/200", 6},
                          Caso{3, 900, "3", "200/200", 6}, Caso{0, 10, "1", "10/200", 2}}) {
        SCOPED_TRACE(c.nivel);
        D2().Nivel() = c.nivel;
        D2().ExpActual() = c.exp;
        ui->ActualizarNivelFill();
        EXPECT_EQ(ui->_textoNivel->GetText(), c.textoNivel);
        EXPECT_EQ(ui->_textoExperiencia->GetText(), c.textoExp);
        EXPECT_EQ(ui->PorReclamar(), c.porReclamar);
    }
    D2().Nivel() = 40;
    ui->BotonAtrasYAdelante(5);
    ui->BotonAtrasYAdelante(5);
    ui->BotonAtrasYAdelante(5);
    ui->BotonAtrasYAdelante(5);
    EXPECT_TRUE(ui->_paseDeBatallaCasillasInstancias.ActivarRecompensaGratis(4));  // reward 24, the last
}

class RecompensasTest : public PaseFixture {};

// Every grant holds at the largest value a saved int keeps; with no currency display and no
// powers shop in the scene nothing is drawn and nothing breaks.
TEST_F(RecompensasTest, GrantsSaturateAndNeedNoScreens) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    D1().Coins() = kMax - 10;
    D1().Diamantes() = kMax;
    (*D2().CantidadPoderes())[1] = kMax - 1;
    PaseDeBatallaSo& pase = *pases[0];
    pase.listaPaseDeBatallaGratis[1] = {1, Cantidades::x500};
    pase.listaPaseDeBatallaComprada[1] = {3, Cantidades::x500};
    pase.ObtenerRecompensaPaseGratis(0);
    pase.ObtenerRecompensaPaseGratis(1);
    pase.ObtenerRecompensaPasePago(1);
    EXPECT_EQ(D1().Coins(), kMax);
    EXPECT_EQ(D1().Diamantes(), kMax);
    EXPECT_EQ((*D2().CantidadPoderes())[1], kMax);
    // Outside the lists, or a kind without calls: nothing.
    pase.eventosRecompensas[0].eventosRecompensas.clear();
    D1().Coins() = 0;
    pase.ObtenerRecompensaPaseGratis(0);
    pase.ObtenerRecompensaPaseGratis(25);
    pase.ObtenerRecompensaPaseGratis(-1);
    EXPECT_EQ(D1().Coins(), 0);
    EXPECT_TRUE(Saves().empty()) << "granting leaves the saves to the claim";
}

// Each game has its own pass and missions: a pack claimed in Juego2 adds to Juego2's count,
// and a block broken in a Juego2 level counts for Juego2's missions.
TEST_F(RecompensasTest, EachGameGrantsAndCountsForItself) {
    TipoDeJuego::TipoDeJuegoSet(TipoDeJuegoEnum::Juego2);
    DatosSO::CargarDatos2Datos3();
    pases[1]->ObtenerRecompensaPasePago(0);  // a pack of power 0, x2
    EXPECT_EQ((*datos->_datos2Juegos[1]->Data2().CantidadPoderes())[0], 2);
    EXPECT_EQ((*datos->_datos2Juegos[0]->Data2().CantidadPoderes())[0], 0);

    auto& juegos = engine.GetAssets().Create<MisionesJuegosSO>("MisionesJuegos");
    juegos._misionesJuegosSo = {misiones[0], misiones[1]};
    misiones[0]->IStart();
    misiones[1]->IStart();
    MisionesSo::Contar(&juegos, 1, 20);
    EXPECT_EQ(misiones[1]->Datos(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(misiones[0]->Datos(), (std::vector<int>{0, 0, 0}));
    std::vector<std::string> problems;
    juegos.Validate(problems);
    EXPECT_TRUE(problems.empty());
    misiones[1]->misionesRequisitos[2].id = 31;
    juegos.Validate(problems);
    EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
