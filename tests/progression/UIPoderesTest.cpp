/*
 * Checks buying powers with coins: what a pack costs and adds, which buttons remain pressable,
 * what the labels show and what is saved. A test usually sets the balance, calls Panel() to build
 * the panel and run its first frame, then either clicks a button or calls BotonComprarProducto
 * directly. Results are read from the fixture's Coins() and Cantidades(), from the widgets and
 * from the logged events.
 */
#include "progression/UIPoderes.h"

#include "persistence/Datos2Juegos.h"
#include "persistence/RecordBinary.h"
#include "platform/core/Transform.h"
#include "play/HudCoins.h"
#include "progression/TiendaPoderesFixture.h"

namespace {

// Set Coins() before calling Panel() when the test looks at the buttons' first state, since that
// is worked out from the balance while the panel starts.
class UIPoderesTest : public TiendaPoderesFixture {
protected:
    // The level's way of making the panel, then its first frame.
    UIPoderes& Panel() {
        tienda->Init(nullptr);
        engine.Frame(kFrame);
        return *tienda->uIPoderes;
    }
};

TEST_F(UIPoderesTest, ExactlyTheFirstPriceBuysOnlyTheFirstPackAndThenNothing) {
    Coins() = 100;
    UIPoderes& panel = Panel();
    // 100 meets the first price exactly, while the next pack costs 250.
    EXPECT_EQ(Comprables(panel), (std::vector<bool>{true, false, false, false}));
    panel._botonesCompra[0]->Click();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Cantidades()[0], 5);
    EXPECT_EQ(Comprables(panel), (std::vector<bool>{false, false, false, false}));
    // The direct call does not pass through the dimmed button, so the panel's own check of the
    // balance has to refuse it.
    panel.BotonComprarProducto(0);  // a press that still arrives
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Cantidades()[0], 5);
    EXPECT_EQ(Count("purchase"), 1);
}

// Coins before, index of the pack, coins left and units added to the first power.
struct Pack {
    int coins, pack, left, added;
};

// Takes Panel() and the records from the fixture and its numbers from GetParam(), so one test body
// serves all the packs.
class UIPoderesPacksTest : public UIPoderesTest, public ::testing::WithParamInterface<Pack> {};

TEST_P(UIPoderesPacksTest, EachPackCostsItsPriceAndAddsItsQuantity) {
    const Pack p = GetParam();
    Coins() = p.coins;
    UIPoderes& panel = Panel();
    panel.BotonComprarProducto(p.pack);
    EXPECT_EQ(Coins(), p.left);
    EXPECT_EQ(Cantidades()[0], p.added);
}

// The prices are 100, 250, 500 and 1000. With 999 or 249 the pack is one coin short and nothing
// changes; 1200 - 500 = 700 shows that only the price is taken.
INSTANTIATE_TEST_SUITE_P(Packs, UIPoderesPacksTest,
                         ::testing::Values(Pack{100, 0, 0, 5}, Pack{250, 1, 0, 25}, Pack{500, 2, 0, 40},
                                           Pack{1000, 3, 0, 100}, Pack{999, 3, 999, 0}, Pack{249, 1, 249, 0},
                                           Pack{1200, 2, 700, 40}));

TEST_F(UIPoderesTest, BuyingWithTheThirdCardSelectedAddsToThatPowerOnly) {
    Coins() = 1000;
    UIPoderes& panel = Panel();
    // The selected card decides which power receives the pack: index 2 here, so pack 1 puts its 25
    // units in the third place.
    panel._botonesCarta[2]->Click();
    panel._botonesCompra[1]->Click();
    EXPECT_EQ(Cantidades(), (std::vector<std::int32_t>{0, 0, 25, 0, 0}));
    EXPECT_EQ(panel._cantidadPoderesTexto[2]->GetText(), "25");
    EXPECT_EQ(panel._cantidadPoderesTexto[0]->GetText(), "0");
    ASSERT_EQ(Count("purchase"), 1);
    // Taken from the end of the log, so the purchase must be reported after the saves it causes;
    // its "coins" is the balance left, 1000 - 250 = 750.
    const auto& compra = events[static_cast<std::size_t>(events.size() - 1)];
    EXPECT_EQ(compra["power"], 2);
    EXPECT_EQ(compra["pack"], 1);
    EXPECT_EQ(compra["coins"], 750);
}

TEST_F(UIPoderesTest, SelectingACardGreysItAndShowsItsPowerOnEveryBuyButton) {
    UIPoderes& panel = Panel();
    panel._botonesCarta[1]->Click();
    EXPECT_EQ(panel.IndexPagina(), 1);
    for (int i = 0; i < kPoderes; ++i) {
        EXPECT_EQ(panel._botonesCarta[static_cast<std::size_t>(i)]->Interactable(), i != 1) << i;
        EXPECT_EQ(panel._imageIcono[static_cast<std::size_t>(i)]->GetColor(),
                  i == 1 ? panel._colorGris : panel._colorNormal);
    }
    for (int i = 0; i < UIPoderes::kPacks; ++i) {
        // Compared by address: the button has to show the fixture's own sprite for power 1.
        EXPECT_EQ(panel._spriteTipoDePoder[static_cast<std::size_t>(i)]->GetSprite(), &iconos[1]);
        EXPECT_EQ(panel._spritesFondosPoderes[static_cast<std::size_t>(i)]->GetSprite(), &fondos[1]);
        EXPECT_EQ(panel._precioTexto[static_cast<std::size_t>(i)]->GetText(),
                  UIPoderes::_preciosTextos[static_cast<std::size_t>(i)]);
    }
}

TEST_F(UIPoderesTest, ThePanelReopensOnTheFirstPowerWhateverWasSelected) {
    UIPoderes& panel = Panel();
    panel._botonesCarta[2]->Click();
    // Written straight into the record, so the label is out of date until the panel is refreshed.
    Cantidades()[1] = 7;  // a reward pack granted meanwhile
    panel.ActualizarTiendaBoton();
    EXPECT_EQ(panel.IndexPagina(), 0);
    EXPECT_FALSE(panel._botonesCarta[0]->Interactable());
    EXPECT_TRUE(panel._botonesCarta[2]->Interactable());
    EXPECT_EQ(panel._spriteTipoDePoder[0]->GetSprite(), &iconos[0]);
    EXPECT_EQ(panel._cantidadPoderesTexto[1]->GetText(), "7");
}

TEST_F(UIPoderesTest, APurchaseRedrawsTheCoinsOnScreen) {
    engine::GameObject* barra = engine.CreateObject("HudCoins");
    auto* hud = barra->AddComponent<HudCoins>();
    hud->_activarHudCoinsSO = false;  // the menu's bar: no reward coins to fly
    hud->_coinsText = engine.CreateObject("Coins", &barra->transform())->AddComponent<engine::Text>();
    hud->_diamanteText = engine.CreateObject("Diamantes", &barra->transform())->AddComponent<engine::Text>();
    hud->_imagenCoin = engine.CreateObject("IconoCoin", &barra->transform())->AddComponent<engine::Image>();
    hud->_imagenDiamantes = engine.CreateObject("IconoDiamante", &barra->transform())->AddComponent<engine::Image>();
    Coins() = 350;
    UIPoderes& panel = Panel();
    // The panel has no reference to this bar; the static must point to it, or the label check
    // below would prove nothing. The purchase then leaves 350 - 250 = 100.
    ASSERT_EQ(HudCoins::hudCoins, hud);
    panel._botonesCompra[1]->Click();
    EXPECT_EQ(hud->_coinsText->GetText(), "100");
}

TEST_F(UIPoderesTest, APurchaseSavesBothRecordsAtOnce) {
    Coins() = 600;
    UIPoderes& panel = Panel();
    // Drops whatever was logged during setup, so the two saves counted below belong to the
    // purchase.
    events.clear();
    panel.BotonComprarProducto(2);
    ASSERT_EQ(Count("save"), 2);
    // Written back from the files, the purchase is there: paid and delivered.
    DatosSO::Datos1Juegos().CargarArchivo();
    // Loading replaces the values in memory, so the checks see what reached the files: 600 - 500 =
    // 100 coins and 40 units.
    DatosSO::Datos2Juegos().CargarArchivo();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Cantidades()[0], 40);
}

TEST_F(UIPoderesTest, TheCountPulsesOnUnscaledTimeWhileTheGameIsPaused) {
    Coins() = 100;
    UIPoderes& panel = Panel();
    // At scale zero scaled time stands still, so only an animation on unscaled time can move.
    engine.GetTime().SetTimeScale(0.0f);
    panel.BotonComprarProducto(0);
    engine::Transform& etiqueta = panel._cantidadPoderesTexto[0]->transform();
    // One frame as long as the pulse takes the label to its largest scale, a second brings it
    // back, and a short one lets it settle.
    engine.Frame(UIPoderes::kDuracionPulso);
    EXPECT_NEAR(etiqueta.LocalScale().x, UIPoderes::kEscalaPulso, 1e-3f);
    engine.Frame(UIPoderes::kDuracionPulso);
    engine.Frame(kFrame);
    EXPECT_NEAR(etiqueta.LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(UIPoderesTest, ARewardPackRefreshesOnlyItsPowersLabel) {
    UIPoderes& panel = Panel();
    Cantidades()[1] = 3;
    Cantidades()[2] = 9;
    // Power 2 has changed in the record too, but its label must keep the old "0".
    panel.ActualizarTextos(1);
    panel.ActualizarTextos(7);  // no such label: nothing
    EXPECT_EQ(panel._cantidadPoderesTexto[1]->GetText(), "3");
    EXPECT_EQ(panel._cantidadPoderesTexto[2]->GetText(), "0");
}

}  // namespace
