#include "progression/Misiones.h"

#include "PaseFixture.h"
#include "content/MenuPiezas.h"
#include "content/MisionesPanel.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/MisionesCasilla.h"

namespace {

// The missions screen over the fixture's eight missions: mission i counts kind i % 3 up to 10,
// and gives 50 coins.
class MisionesTest : public PaseFixture {
protected:
    void SetUp() override {
        PaseFixture::SetUp();
        content::RegisterMisionesTemplates(engine);
    }
    void Construir() {
        engine::GameObject* canvas = engine.CreateObject("CanvasMenu");
        canvas->AddComponent<engine::RectTransform>();
        engine::GameObject* menuPrincipal = engine.CreateObject("MenuPrincipal", &canvas->transform());
        content::MenuPiezas p(canvas->GetScene());
        ui = content::BuildMisionesPanel(p, *canvas, *engine.CreateObject("UIMenu"), menuPrincipal, misiones[0]);
        ui->_imageMensajeReclamar = engine.CreateObject("Insignia")->AddComponent<engine::Image>();
        ui->_textoCantidadReclamar = engine.CreateObject("Numero")->AddComponent<engine::Text>();
        Step();
    }
    MisionesCasilla& Caja(int s) {
        return *ui->_misionesCasillasInstancias._misionesCasillas[static_cast<std::size_t>(s)];
    }
    std::vector<int> Orden() const {
        std::vector<int> out;
        for (const auto& m : misiones[0]->listaMisionesSo) out.push_back(m.indexOrder);
        return out;
    }
    Misiones* ui = nullptr;
};

// Finished and claimed missions come first, the others by progress; equal keys by descending
// list position.
TEST_F(MisionesTest, FinishedAndClaimedMissionsSortFirst) {
    Progreso() = {10, 4, 9};  // kind 0 finished: missions 0, 3, 6
    Reclamadas()[3] = true;
    Construir();
    EXPECT_EQ(Orden(), (std::vector<int>{6, 3, 0, 5, 2, 7, 4, 1}));
    // The first page: the two finished to claim, the claimed one, then the best in progress.
    EXPECT_TRUE(Caja(0).misionAReclamar->ActiveSelf());
    EXPECT_FALSE(Caja(0).fondoMisiones->ActiveSelf());
    EXPECT_TRUE(Caja(1).reclamado->ActiveSelf());
    EXPECT_FALSE(Caja(1).misionEnProgreso->ActiveSelf());
    EXPECT_TRUE(Caja(3).misionEnProgreso->ActiveSelf());
    EXPECT_EQ(Caja(3).textoCantidadMision->GetText(), "9/10");  // one short: the bar not full
    EXPECT_FLOAT_EQ(Caja(3).sliderEnProgreso->Value(), 9.0f);
    EXPECT_FLOAT_EQ(Caja(3).sliderEnProgreso->MaxValue(), 10.0f);
    EXPECT_EQ(Caja(3).textoTituloRequisito->GetText(), "mision 5");
    EXPECT_EQ(Caja(0).textoCantidadAReclamar->GetText(), "x50");
    EXPECT_EQ(ui->_textoCantidadReclamar->GetText(), "2");
}

// A claim grants the reward once, saves both records and sorts again; a mission not finished
// or already claimed grants nothing whatever its button shows.
TEST_F(MisionesTest, AClaimGrantsOnceAndOnlyForAFinishedMission) {
    Progreso() = {10, 0, 0};
    Construir();
    Saves();
    auto& grid = ui->_misionesCasillasInstancias;
    EXPECT_TRUE(grid.BotonReclamar(0));  // mission 6
    EXPECT_TRUE(Reclamadas()[6]);
    EXPECT_EQ(D1().Coins(), 50);
    const auto claims = Events("claim");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["what"], "mision");
    EXPECT_EQ(claims[0]["index"], 6);
    EXPECT_EQ(Saves(), (std::vector<std::string>{"Data1", "Data2"}));
    EXPECT_EQ(Orden()[0], 6) << "a claimed mission stays among the first";
    EXPECT_TRUE(Caja(0).reclamado->ActiveSelf());
    EXPECT_TRUE(Caja(1).misionAReclamar->ActiveSelf());  // mission 3, still to claim

    const int reclamada = 2;  // mission 0 sits third: 6 (claimed), 3, 0 (finished)
    EXPECT_EQ(Orden()[reclamada], 0);
    for (int s = 0; s < 4; ++s) Caja(s).boton->SetInteractable(true);
    EXPECT_TRUE(grid.BotonReclamar(1));
    EXPECT_TRUE(grid.BotonReclamar(2));
    EXPECT_EQ(D1().Coins(), 150);
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(grid.BotonReclamar(s)) << s;  // claimed, or in progress
    EXPECT_FALSE(grid.BotonReclamar(9));
    EXPECT_EQ(D1().Coins(), 150);
    ui->BotonSalir();
    EXPECT_FALSE(ui->_imageMensajeReclamar->gameObject().ActiveSelf());
}

TEST_F(MisionesTest, PagesOfFourAndAShortLastPage) {
    Construir();
    EXPECT_FALSE(ui->_botonAtras->Interactable());
    EXPECT_TRUE(ui->_botonAdelante->Interactable());
    ui->BotonAtrasYAdelante(4);
    EXPECT_EQ(ui->IndexPagina(), 4);
    EXPECT_FALSE(ui->_botonAdelante->Interactable());
    EXPECT_TRUE(ui->_botonAtras->Interactable());
    ui->BotonAtrasYAdelante(4);  // no page after the last
    EXPECT_EQ(ui->IndexPagina(), 4);

    // Six missions: the second page shows two, hides the rest, and takes no claim past the end.
    misiones[0]->listaMisionesSo.resize(6);
    ui->ActualizarMisionesCasillas();
    EXPECT_TRUE(Caja(1).gameObject().ActiveSelf());
    EXPECT_FALSE(Caja(2).gameObject().ActiveSelf());
    EXPECT_FALSE(Caja(3).gameObject().ActiveSelf());
    EXPECT_FALSE(ui->_misionesCasillasInstancias.BotonReclamar(3));
}

TEST_F(MisionesTest, AnEmptyListShowsNoMission) {
    misiones[0]->listaMisionesSo.clear();
    Construir();
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(Caja(s).gameObject().ActiveSelf());
    EXPECT_FALSE(ui->_botonAdelante->Interactable());
    EXPECT_FALSE(ui->_misionesCasillasInstancias.BotonReclamar(0));
    EXPECT_FALSE(ui->_imageMensajeReclamar->gameObject().ActiveSelf());
}

}  // namespace
