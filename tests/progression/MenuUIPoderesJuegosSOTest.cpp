/*
 * Tests the power shop as opened from the main menu: it takes the menu's place on screen and gives
 * it back on exit. The constructor links the menu asset, the main menu object and the
 * UIMenuPoderes component, then runs one frame, after which the tests expect a hidden shop
 * container. Opening goes through BotonComprarPoderes() and closing through the panel's own exit
 * button.
 */
#include "progression/MenuUIPoderesJuegosSO.h"

#include "progression/MenuUIPoderesSO.h"
#include "progression/TiendaPoderesFixture.h"
#include "progression/UIMenuPoderes.h"

namespace {

class MenuUIPoderesTest : public TiendaPoderesFixture {
protected:
    MenuUIPoderesTest() {
        menu = &engine.GetAssets().Create<MenuUIPoderesSO>("MenuUIPoderesSo");
        menu->_menuUIPoderesJuegosSo = {tienda, tienda};
        principal = engine.CreateObject("MenuPrincipal");
        auto* ui = engine.CreateObject("UIMenuPoderes")->AddComponent<UIMenuPoderes>();
        ui->_menuPrincipal = principal;
        ui->_tiendaJuegos = &engine.CreateObject("TiendaJuegos")->transform();
        ui->menuUIPoderesSO = menu;
        uiMenu = ui;
        engine.Frame(kFrame);
    }

    MenuUIPoderesSO* menu = nullptr;
    engine::GameObject* principal = nullptr;
    UIMenuPoderes* uiMenu = nullptr;
};

TEST_F(MenuUIPoderesTest, TheMenuShopWaitsHiddenAndSwapsPlacesWithTheMainMenu) {
    engine::GameObject* contenedor = menu->GetParentTiendaPoderes();
    ASSERT_NE(contenedor, nullptr);
    EXPECT_EQ(contenedor->Name(), "TiendaPoderesJuego");
    EXPECT_FALSE(contenedor->ActiveSelf());
    ASSERT_NE(tienda->uIPoderes, nullptr);

    uiMenu->BotonComprarPoderes();
    EXPECT_TRUE(contenedor->ActiveSelf());
    EXPECT_FALSE(principal->ActiveSelf());

    engine.Frame(kFrame);
    tienda->uIPoderes->botonSalir->Click();
    EXPECT_FALSE(contenedor->ActiveSelf());
    EXPECT_TRUE(principal->ActiveSelf());
    // One opening and one closing make the two events.
    EXPECT_EQ(Count("shop"), 2);
}

TEST_F(MenuUIPoderesTest, TheMenuKeepsTheLastSelectedCardWhileThePanelLives) {
    uiMenu->BotonComprarPoderes();
    engine.Frame(kFrame);
    // This reference is used again after closing and reopening, so the panel must be hidden and
    // shown, not rebuilt.
    UIPoderes& panel = *tienda->uIPoderes;
    panel._botonesCarta[2]->Click();
    panel.botonSalir->Click();
    uiMenu->BotonComprarPoderes();
    engine.Frame(kFrame);
    EXPECT_EQ(panel.IndexPagina(), 2);
}

}  // namespace
