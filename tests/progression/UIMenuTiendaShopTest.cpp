/*
 * Drives the shop menu inside a running engine, through its buttons and its public calls, and
 * checks balances, open panels, button states and the event log. SetUp loads the saved record,
 * builds the scene in code and runs two frames, so a test body starts with the buttons already
 * wired. Balances are written straight into the record reached through the static DatosSO, which
 * is why the game statics are reset on both sides of a test. Saves are observed as logged events,
 * not by reading files.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ads/AdsSo.h"
#include "content/ResetGameStatics.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "play/HudCoins.h"
#include "progression/UIMenuTiendaShop.h"
#include "support/Scenario.h"

namespace {

// The shop with every reference it has, bare objects standing for the panels.
class UIMenuTiendaShopTest : public ::testing::Test {
protected:
    // The order matters: statics left by an earlier test go first, then the record is loaded so
    // the shop finds a balance when it starts. The listener comes after that load, so the log
    // begins with the scene.
    void SetUp() override {
        content::ResetGameStatics();
        engine.GetAssets().Create<DatosSO>("DatosSO").CargarDatos();
        engine.GetEvents().AddListener([this](std::string_view, const nlohmann::json& e) { events.push_back(e); });
        engine.GetScenes().Register(0, "Menu", [this](engine::Scene& s) { Construir(s); });
        ASSERT_TRUE(engine.GetScenes().LoadAsync(0));
        engine.Frame(1.0f / 60);  // loads the scene
        engine.Frame(1.0f / 60);  // its first frame: the shop wires its buttons
    }
    void TearDown() override { content::ResetGameStatics(); }

    void Construir(engine::Scene& s) {
        auto boton = [&s](const char* n) {
            engine::GameObject* o = s.CreateObject(n);
            o->AddComponent<engine::Image>();
            return o->AddComponent<engine::Button>();
        };
        auto imagen = [&s](const char* n) { return s.CreateObject(n)->AddComponent<engine::Image>(); };
        engine::GameObject* o = s.CreateObject("UIMenuTiendaShop");
        // Kept inactive while its references are filled in, so the component does not start with
        // null pointers; it is switched on once everything is assigned.
        o->SetActive(false);
        ui = o->AddComponent<UIMenuTiendaShop>();
        ui->_menuPrincipal = s.CreateObject("MenuPrincipal");
        ui->_tiendaMonedas = s.CreateObject("TiendaMonedas");
        ui->_tiendaMonedas->SetActive(false);
        ui->_menuOpciones = s.CreateObject("MenuOpciones");
        ui->_misiones = s.CreateObject("Misiones");
        ui->_botonComprarDiamantes = boton("BotonComprarDiamantes");
        ui->_botonComprarCoins = boton("BotonComprarCoins");
        ui->_botonAtras = boton("BotonAtras");
        ui->_botonRecompensa = boton("BotonRecompensa");
        ui->_botonDiamantes = boton("BotonDiamantes");
        ui->_botonMonedas = boton("BotonMonedas");
        ui->_imageDiamantes = imagen("ImageDiamantes");
        ui->_imageMoneda = imagen("ImageMoneda");
        ui->_tiendaDinero = s.CreateObject("TiendaDinero");
        ui->_tiendaCambioCoins = s.CreateObject("TiendaCambioCoins");
        // Slot and name share the index, so _botonesPacks[2] is the object Pack2.
        for (int i = 0; i < UIMenuTiendaShop::kPacks; ++i)
            ui->_botonesPacks[static_cast<std::size_t>(i)] = boton(("Pack" + std::to_string(i)).c_str());
        o->SetActive(true);
    }
    // A reference into the live record: assigning through it changes the balance the shop will
    // read next.
    Data1& Saldo() { return DatosSO::Datos1Juegos().Data1(); }
    // Adds one for each matching event. The test on "event" comes first because a const json
    // lookup needs the key to exist, and "record" is looked up only on saves.
    int Guardados() const {
        int n = 0;
        for (const auto& e : events) n += e["event"] == "save" && e["record"] == "Data1";
        return n;
    }

    // Must stay declared before the engine: members are built in order, so the folder exists when
    // the lambda asks for its path, and it is removed only after the engine is gone.
    TempFolder data;
    engine::Engine engine{[this] {
        engine::EngineDef def;
        def.dataDir = data.Path();
        return def;
    }()};
    // Not owned: the scene's object holds the component, and this stays null until Construir runs.
    UIMenuTiendaShop* ui = nullptr;
    std::vector<nlohmann::json> events;
};

TEST_F(UIMenuTiendaShopTest, AnExchangeHappensOnlyWhenPaidForAndIsSavedAtOnce) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Balance before, pack asked for, and balance expected afterwards.
    struct Caso {
        std::int32_t coins, diamantes;
        int pack;
        std::int32_t coinsDespues, diamantesDespues;
    };
    // Pack 5 takes 1200 diamonds and adds 4200 coins, so 10 becomes 4210. In the capped case the
    // full 100 diamonds are still charged although only 5 coins fit.
    const std::vector<Caso> casos = {
        {0, 50, 0, 100, 0},           // exactly the price
        {0, 49, 0, 0, 49},            // one short: nothing
        {10, 1200, 5, 4210, 0},       // the biggest pack
        {0, 1000, 4, 1700, 500},
        {0, 1000, 6, 0, 1000},        // no such pack
        {0, 1000, -1, 0, 1000},
        {kMax - 5, 100, 1, kMax, 0},  // the coins stop at the largest saved value
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "pack " << c.pack << " with " << c.diamantes);
        Saldo().Coins() = c.coins;
        Saldo().Diamantes() = c.diamantes;
        // The log keeps growing through the loop, so each case compares against the count just
        // before its call.
        const int guardados = Guardados();
        // Judged by the diamonds, not the coins: a capped purchase may add few coins or none, but
        // it still costs its price.
        const bool cambio = c.diamantesDespues != c.diamantes;
        EXPECT_EQ(ui->ComprarCoins(c.pack), cambio);
        EXPECT_EQ(Saldo().Coins(), c.coinsDespues);
        EXPECT_EQ(Saldo().Diamantes(), c.diamantesDespues);
        EXPECT_EQ(Guardados(), guardados + (cambio ? 1 : 0));
    }
}

TEST_F(UIMenuTiendaShopTest, PacksTheBalanceCannotPayForAreDimmed) {
    Saldo().Diamantes() = 150;
    // The balance was changed behind the shop's back, so the buttons have to be recomputed by
    // hand.
    ui->BotonesTienda(false);
    std::vector<bool> pulsables;
    for (engine::Button* b : ui->_botonesPacks) pulsables.push_back(b->Interactable());
    // The first three packs cost 50, 100 and 150, so 150 reaches the third exactly and no further.
    EXPECT_EQ(pulsables, (std::vector<bool>{true, true, true, false, false, false}));
    // Goes through the wired listener, so it also shows that a purchase dims the buttons again:
    // with 0 left even the cheapest pack is out of reach.
    ui->_botonesPacks[2]->Click();
    EXPECT_EQ(Saldo().Diamantes(), 0);
    EXPECT_FALSE(ui->_botonesPacks[0]->Interactable());
}

// From the coins control while the missions are open: the missions go, the coins tab shows with
// its own button not pressable; back shows the main menu.
TEST_F(UIMenuTiendaShopTest, TheCoinsControlClosesTheOtherScreensAndOpensTheCoinsTab) {
    // Closed beforehand, so the last check on it passes only if the back button opens it.
    ui->_menuPrincipal->SetActive(false);
    EXPECT_TRUE(ui->_tiendaDinero->ActiveSelf()) << "the diamonds tab is the one shown first";
    ui->_botonComprarCoins->Click();
    EXPECT_TRUE(ui->_tiendaMonedas->ActiveSelf());
    // Missions and options started active, so the shop closed them; the main menu only has to stay
    // closed.
    for (engine::GameObject* o : {ui->_misiones, ui->_menuOpciones, ui->_menuPrincipal, ui->_tiendaDinero})
        EXPECT_FALSE(o->ActiveSelf()) << o->Name();
    EXPECT_TRUE(ui->_tiendaCambioCoins->ActiveSelf());
    EXPECT_FALSE(ui->_botonMonedas->Interactable());
    EXPECT_TRUE(ui->_botonDiamantes->Interactable());
    EXPECT_EQ(ui->_imageMoneda->GetColor(), UIMenuTiendaShop::_colorGris);
    EXPECT_EQ(ui->_imageDiamantes->GetColor(), UIMenuTiendaShop::_colorNormal);

    ui->_botonDiamantes->Click();
    EXPECT_TRUE(ui->_tiendaDinero->ActiveSelf());
    EXPECT_FALSE(ui->_botonDiamantes->Interactable());
    // No advertising object and no currency display: the reward button does nothing, quietly.
    ui->_botonRecompensa->Click();
    ui->_botonAtras->Click();
    EXPECT_FALSE(ui->_tiendaMonedas->ActiveSelf());
    EXPECT_TRUE(ui->_menuPrincipal->ActiveSelf());
    // The log reaches back to the scene load, so an error at any point of the test fails here.
    for (const auto& e : events) EXPECT_NE(e["event"], "error") << e;
}

}  // namespace
