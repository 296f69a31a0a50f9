/*
 * Checks a level's powers panel and the shop opened from it, against the save held by the
 * inherited fixture. The constructor wires the panel by hand. Each test then calls IStart and runs
 * a frame before pressing anything, since the shop panel is reached through tienda->uIPoderes
 * after that start. A purchase goes from the shop's buttons into the save, and the panel's count
 * texts pick it up when the shop closes.
 */
#include "play/HudPoderes.h"

#include "core/EstadoJuegos.h"
#include "platform/ui/RectTransform.h"
#include "progression/TiendaPoderesFixture.h"

namespace {

// The level's powers panel with its in-level shop, over the shop fixture's save and panel.
class HudPoderesTest : public TiendaPoderesFixture {
protected:
    // Index i ties the three lists together: button, icon and count text i belong to the same
    // power, so they must be filled in the same order.
    HudPoderesTest() {
        engine::GameObject* raiz = engine.CreateObject("HudPoderes");
        hud = raiz->AddComponent<HudPoderes>();
        hud->_tienda = engine.CreateObject("Tienda");
        hud->_tienda->SetActive(false);
        hud->_hud = engine.CreateObject("Hud");
        hud->_hudBotones = engine.CreateObject("HudBotones");
        hud->_hudPoderes = engine.CreateObject("Panel", &raiz->transform())->AddComponent<engine::RectTransform>();
        for (int i = 0; i < HudPoderes::kPoderes; ++i) {
            engine::GameObject* boton = engine.CreateObject("Poder" + std::to_string(i), &raiz->transform());
            hud->_botonesPoder.push_back(boton->AddComponent<engine::Button>());
            hud->_iconosPoderes.push_back(boton->AddComponent<engine::Image>());
            hud->_textoCantidadPoderes.push_back(
                engine.CreateObject("Cantidad", &boton->transform())->AddComponent<engine::Text>());
        }
        hud->_botonTiendaPoderes = engine.CreateObject("Tienda", &raiz->transform())->AddComponent<engine::Button>();
        // Sharing the fixture's tienda with the HUD is what lets the tests reach the panel the HUD
        // makes.
        hud->_menuUIPoderesJuegosSO = tienda;
    }

    HudPoderes* hud = nullptr;
};

TEST_F(HudPoderesTest, TheSceneStartMakesTheShopAndShowsTheSavedCounts) {
    Cantidades() = {2, 0, 7, 0, 0};
    hud->IStart();
    engine.Frame(kFrame);
    EXPECT_EQ(HudPoderes::hudPoderes, hud);
    ASSERT_NE(tienda->uIPoderes, nullptr);
    EXPECT_EQ(hud->_textoCantidadPoderes[0]->GetText(), "2");
    EXPECT_EQ(hud->_textoCantidadPoderes[2]->GetText(), "7");
    for (const engine::Button* b : hud->_botonesPoder) EXPECT_FALSE(b->Interactable());  // until a character arrives
}

TEST_F(HudPoderesTest, OpeningTheShopPausesAndClosingRestoresTimeWithTheNewCounts) {
    Coins() = 250;
    hud->IStart();
    engine.Frame(kFrame);
    UIPoderes& panel = *tienda->uIPoderes;
    hud->_botonTiendaPoderes->Click();
    engine.Frame(kFrame);  // the shop's first frame wires its buttons; time stands still
    panel._botonesCarta[2]->Click();
    // Leaving on page 2 gives the later check for page 0 its meaning: a shop that kept its last
    // page would reopen on 2.
    ASSERT_EQ(panel.IndexPagina(), 2);
    panel.botonSalir->Click();

    hud->_botonTiendaPoderes->Click();
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
    EXPECT_TRUE(EstadoJuegos::ModoEnPausa());
    EXPECT_EQ(panel.IndexPagina(), 0);  // always opens on the first power
    EXPECT_TRUE(hud->_tienda->ActiveSelf());
    EXPECT_FALSE(hud->_hud->ActiveSelf());

    panel._botonesCompra[1]->Click();
    EXPECT_EQ(hud->_textoCantidadPoderes[0]->GetText(), "0");  // not yet: the panel is behind the shop
    panel.botonSalir->Click();
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
    EXPECT_TRUE(EstadoJuegos::ModoEnJuego());
    // No frame runs between the closing press and this check, so the press itself must refresh the
    // text.
    EXPECT_EQ(hud->_textoCantidadPoderes[0]->GetText(), "25");
    EXPECT_FALSE(hud->_tienda->ActiveSelf());
    EXPECT_TRUE(hud->_hudBotones->ActiveSelf());
    EXPECT_EQ(Count("shop"), 4);
}

TEST_F(HudPoderesTest, APowerWithoutUnitsStaysPressableAndDoesNothing) {
    hud->IStart();
    engine.Frame(kFrame);
    // The first test finds the power buttons disabled after the start alone, so the panel is
    // raised before one is pressed.
    hud->HudPoderesAnimacionArriba();
    hud->_botonesPoder[0]->Click();
    EXPECT_FALSE(hud->poderesActivados[HudPoderes::kPoderLaser]);
    EXPECT_TRUE(hud->_botonesPoder[0]->Interactable());
    EXPECT_EQ(Count("power"), 0);
}

}  // namespace
