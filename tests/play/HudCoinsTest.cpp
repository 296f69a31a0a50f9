/*
 * Drives the end-of-level rewards, where a button press sends coin or diamond icons flying to
 * their counters, by advancing a set number of steps and checking at chosen moments. The fixture
 * fills a HudCoinsSO with icon templates and positions and hands it to the HudCoins under test;
 * some tests share it with a HudColeccionables. The score goes in through ScoreSO, and the results
 * are read from the stored totals in DatosSO, the counter labels and the logged save events. Those
 * totals are reached through static calls, so the tests set their starting amounts themselves.
 */
#include "play/HudCoins.h"

#include "actors/ActorFixture.h"
#include "core/TweenIds.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "play/HudCoinsSO.h"
#include "play/HudColeccionables.h"

namespace {

class HudCoinsTest : public ActorFixture {
protected:
    // The order matters: the three positions are set before Empezar runs, and the hud's references
    // are all wired before the closing Step gives it its first run.
    void SetUp() override {
        ActorFixture::SetUp();
        Nivel(0).posicionesObjectosExtras.resize(3);
        ActorFixture::Empezar();
        // A bare rectangle is enough for an icon, as the tests follow its flight and not its
        // looks. Coins and diamonds share this one template.
        const engine::Template& icono =
            engine.GetTemplates().Register("coin", [](engine::Scene& s, engine::Transform* parent) {
                engine::GameObject* o = s.CreateObject("coin", parent);
                o->AddComponent<engine::RectTransform>();
                return o;
            });
        so = &engine.GetAssets().Create<HudCoinsSO>("HudCoinsSoJuego");
        so->_prefapCoin = &icono;
        so->_prefapDiamante = &icono;
        so->_posicionesDiamantes.push_back({0, 0});
        // Six coin positions, as many as the largest reward tested here, and a single one for the
        // diamond.
        for (int i = 0; i < 6; ++i) so->_posicionesCoins.push_back({10.0f * static_cast<float>(i), 0});
        engine::GameObject* o = engine.CreateObject("HudCoins");
        hud = o->AddComponent<HudCoins>();
        hud->_coinsText = Texto("Coins");
        hud->_diamanteText = Texto("Diamantes");
        hud->_imagenCoin = Rect("IconoCoin")->gameObject().AddComponent<engine::Image>();
        hud->_imagenDiamantes = Rect("IconoDiamante")->gameObject().AddComponent<engine::Image>();
        hud->_hudCoinsPadre = Rect("PadreCoins");
        hud->_hudCoins = Rect("BarraCoins");
        hud->_hudCoinsSo = so;
        Step();
    }
    void TearDown() override { ActorFixture::TearDown(); }
    // Counts the saves of Datos1.json logged since the test began. The log keeps growing, so a
    // test with several rewards compares against a count taken earlier.
    int Saves() const {
        int n = 0;
        for (const auto& e : events) n += e["event"] == "save" && e["file"] == "Datos1.json";
        return n;
    }

    // Neither pointer owns anything: the engine's assets hold the first and its object the second.
    HudCoinsSO* so = nullptr;
    HudCoins* hud = nullptr;
};

TEST_F(HudCoinsTest, TheRewardFliesOneTwoOrSixCoinsEachAddingOneAndSavesAfterTheLast) {
    // The score decides the number of coins: 0 still earns 1, 45000 earns 3 and 50000 earns 6.
    for (auto [score, coins] : {std::pair{0, 1}, std::pair{45000, 3}, std::pair{50000, 6}}) {
        SCOPED_TRACE(score);
        // Put back to 100 on each pass, since the previous reward has already been added to the
        // stored total.
        DatosSO::Datos1Juegos().Data1().Coins() = 100;
        ScoreSO::Score(score);
        const int antes = Saves();
        hud->ButtonNext();
        Step(15 + 5 + 25 + 2);  // the bar, the first departure, the first flight
        EXPECT_GT(DatosSO::Datos1Juegos().Data1().Coins(), 100);
        // Time enough for the remaining coins to leave and land, up to all six.
        Step(60);
        EXPECT_EQ(DatosSO::Datos1Juegos().Data1().Coins(), 100 + coins);
        EXPECT_EQ(hud->_coinsText->GetText(), std::to_string(100 + coins));
        // One save for the whole reward, whether it was one coin or six.
        EXPECT_EQ(Saves(), antes + 1);
        // Puts the coins' parent away again, so the next pass starts from a hidden bar.
        hud->IReset();
        EXPECT_FALSE(hud->_hudCoinsPadre->gameObject().ActiveSelf());
    }
}

TEST_F(HudCoinsTest, TheThirdOfThreeCollectiblesFliesADiamondToTheCounter) {
    (*(*DatosSO::Datos3Juegos().Data3().ListaColeccionables())[0]->coleccionables) = {true, true, false};
    DatosSO::Datos1Juegos().Data1().Diamantes() = 4;
    auto* col = engine.CreateObject("HudColeccionables")->AddComponent<HudColeccionables>();
    col->_hudColeccionables = Rect("Panel");
    col->_textoCantidadColeccionables = Texto("Cuenta");
    // The collectibles panel uses the coin hud's own diamond icon and the same icon store, so the
    // diamond ends its flight at the counter the hud keeps.
    col->_imagenDiamantes = hud->_imagenDiamantes;
    col->_hudCoinsSo = so;
    Step();
    // The index counts from zero: the first two were marked as collected above, so 2 is the one
    // that completes the set.
    col->Coleccionables(2);
    col->ButtonNext();
    EXPECT_TRUE(so->GetDiamanteRect(0)->gameObject().ActiveSelf());
    Step(15 + 25 + 2);  // the panel slides out, the diamond flies
    EXPECT_FALSE(so->GetDiamanteRect(0)->gameObject().ActiveSelf());
    // The button belonged to the collectibles panel, yet the label is the coin hud's: 4 diamonds
    // and the new one.
    EXPECT_EQ(hud->_diamanteText->GetText(), "5");
    EXPECT_EQ(col->_textoCantidadColeccionables->GetText(), "3/3");
}

// A layout may hold no icons at all (icons switched off, or no template): the reward and the
// diamond are still granted whole and drawn, without anything flying.
TEST_F(HudCoinsTest, WithoutIconsTheCoinsAndTheDiamondLandAtOnce) {
    // Clearing after SetUp takes away the icons made there, leaving nothing that could fly.
    so->Clear();
    DatosSO::Datos1Juegos().Data1().Coins() = 10;
    DatosSO::Datos1Juegos().Data1().Diamantes() = 4;
    ScoreSO::Score(50000);
    hud->ButtonNext();
    Step(15 + 2);  // the bar slides in; the six coins land with it
    EXPECT_EQ(DatosSO::Datos1Juegos().Data1().Coins(), 16);
    EXPECT_EQ(hud->_coinsText->GetText(), "16");
    // No earlier count is needed, because this is the first reward of the test.
    EXPECT_EQ(Saves(), 1);

    (*(*DatosSO::Datos3Juegos().Data3().ListaColeccionables())[0]->coleccionables) = {true, true, false};
    auto* col = engine.CreateObject("HudColeccionables")->AddComponent<HudColeccionables>();
    col->_hudColeccionables = Rect("Panel");
    col->_textoCantidadColeccionables = Texto("Cuenta");
    col->_imagenDiamantes = hud->_imagenDiamantes;
    col->_hudCoinsSo = so;
    col->_activarHudCoinsSO = false;
    Step();
    col->Coleccionables(2);
    col->ButtonNext();
    EXPECT_EQ(col->_textoCantidadColeccionables->GetText(), "3/3");
    // The stored total already has the diamond before any step has run; just the label waits for
    // the panel.
    EXPECT_EQ(DatosSO::Datos1Juegos().Data1().Diamantes(), 5);
    Step(15 + 2);  // the panel slides out and the counter takes the diamond
    EXPECT_EQ(col->_hudColeccionables->AnchoredPosition().x, HudColeccionables::kPanelVisible);
    EXPECT_EQ(hud->_diamanteText->GetText(), "5");
}

// A restart or leaving kills every tween without an id, the flying coins too: what they carry
// is granted at once, so a quick tap never loses a won reward, and nothing is granted twice.
TEST_F(HudCoinsTest, ARewardCutShortByARestartOrLeavingIsGrantedWhole) {
    auto& tweens = *engine.GetService<engine::TweenService>();
    // The restart goes first because leaving clears the icons, which another pass would need for
    // its flight.
    for (bool salir : {false, true}) {
        SCOPED_TRACE(salir ? "leaving" : "restart");
        DatosSO::Datos1Juegos().Data1().Coins() = 100;
        ScoreSO::Score(50000);
        const int antes = Saves();
        hud->ButtonNext();
        Step(15 + 5 + 25 + 2);  // the first coin has landed
        const int aterrizadas = DatosSO::Datos1Juegos().Data1().Coins() - 100;
        // At least one coin must have landed and at least one must be outstanding, or the cut
        // would not fall in the middle of the reward.
        ASSERT_GT(aterrizadas, 0);
        ASSERT_LT(aterrizadas, 6);
        if (salir) {
            so->Clear();  // leaving: the fan-out's Clear comes before the kill-all
            tweens.KillAll(false, {TweenIds::kPopCoins, TweenIds::kPopDiamantes});
        } else {
            // Here the tweens die first and the reset follows, the reverse of leaving, where the
            // icons are cleared first. Both orders must end at 106.
            tweens.KillAll(false, {TweenIds::kPopCoins, TweenIds::kPopDiamantes});
            hud->IReset();
        }
        EXPECT_EQ(DatosSO::Datos1Juegos().Data1().Coins(), 106);
        // The landed coins and those granted by the cut share a single save.
        EXPECT_EQ(Saves(), antes + 1);
        // A coin still in flight would land within these steps and push the total past 106.
        Step(60);
        EXPECT_EQ(DatosSO::Datos1Juegos().Data1().Coins(), 106);
        if (salir) so->InitCoins(*hud->_hudCoinsPadre);  // the next scene makes its icons again
    }
}

TEST_F(HudCoinsTest, NoCoinsWhenTheRewardIsSwitchedOff) {
    so->_activateCoins = false;
    DatosSO::Datos1Juegos().Data1().Coins() = 7;
    // Higher than the 50000 that earns six coins elsewhere, so it is the switch that keeps the
    // total at 7.
    ScoreSO::Score(52000);
    hud->ButtonNext();
    // Well past the 47 steps within which a first coin lands when rewards are on.
    Step(100);
    EXPECT_EQ(DatosSO::Datos1Juegos().Data1().Coins(), 7);
}

TEST_F(HudCoinsTest, TheCoinPopRunsWhileTimeIsStopped) {
    // With the scale at zero, scaled time stands still, so the icon can grow past 1 just if its
    // pop runs on unscaled time.
    engine.GetTime().SetTimeScale(0.0f);
    hud->AnimacionCoins();
    Step(3);
    EXPECT_GT(hud->_imagenCoin->transform().LocalScale().x, 1.0f);
}

}  // namespace
