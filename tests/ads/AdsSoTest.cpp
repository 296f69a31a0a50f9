/*
 * Plays the advertising object against a scripted network, from consent through loading and
 * showing to the coins and the save. RedPrueba stores the callbacks it is handed, and a test calls
 * them when it wants the network to answer. AdsSo acts on those answers in the next engine frame,
 * so nearly every answer is followed by Frame() before the result is checked. What happened is
 * read from the network's records, the event log and the coin balance.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdsSo.h"
#include "content/ResetGameStatics.h"
#include "ads/AjustesAnuncios.h"
#include "menus/UIMenuPrivacidad.h"
#include "persistence/DatosSO.h"
#include "platform/ads/AdsService.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HudCoins.h"
#include "support/Scenario.h"

namespace {

// A network that does only what the test makes it do, and remembers what it was asked.
class RedPrueba : public engine::RewardedAds {
public:
    int iniciados = 0;
    std::vector<std::string> cargas;  // the ad-unit ids asked for
    std::vector<engine::AdHandle> destruidos;
    std::vector<engine::AdHandle> mostrados;
    bool puedeMostrar = true;
    // The latest callback of each kind. A new Load or Show overwrites the one before, so a test
    // that needs an older one must copy it first.
    Initialized alIniciar;
    Loaded alCargar;
    Rewarded alRecompensar;
    Closed alCerrar;

    void Initialize(Initialized done) override {
        ++iniciados;
        alIniciar = std::move(done);
    }
    void Load(const std::string& id, Loaded done) override {
        cargas.push_back(id);
        alCargar = std::move(done);
    }
    bool CanShow(engine::AdHandle) const override { return puedeMostrar; }
    void Show(engine::AdHandle ad, Rewarded rewarded, Closed closed) override {
        mostrados.push_back(ad);
        alRecompensar = std::move(rewarded);
        alCerrar = std::move(closed);
    }
    void Destroy(engine::AdHandle ad) override { destruidos.push_back(ad); }
};

class AdsSoTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::ResetGameStatics();
        auto owned = std::make_unique<RedPrueba>();
        // The service takes ownership in the next line; this plain pointer stays usable as long as
        // the engine keeps the provider.
        red = owned.get();
        engine.AddService<engine::AdsService>().SetProvider(std::move(owned));
        ajustes = &engine.GetAssets().Create<AjustesAnuncios>("AjustesAnuncios");
        ajustes->_idBloqueRecompensa = "bloque-prueba";
        engine.GetAssets().Create<DatosSO>("DatosSO").CargarDatos();
        engine.GetEvents().AddListener([this](std::string_view, const nlohmann::json& e) { events.push_back(e); });
    }
    void TearDown() override { content::ResetGameStatics(); }

    // The advertising object, as the start-up clones it, in a scene of its own.
    void Crear(bool consentimiento) {
        // Consent has to be stored before the scene loads, because AdsSo reads it when it is
        // created.
        if (consentimiento) engine.GetPrefs().SetInt(UIMenuPrivacidad::privacidad, 1);
        engine.GetScenes().Register(0, "S", [this](engine::Scene& s) {
            s.CreateObject("Ads")->AddComponent<AdsSo>()->_ajustes = ajustes;
        });
        ASSERT_TRUE(engine.GetScenes().LoadAsync(0));
        Frame();
    }
    void Frame() { engine.Frame(1.0f / 60); }
    // The network answers the start and one load.
    void IniciarYCargar(engine::AdHandle ad) {
        // Each answer needs its own frame: the load is requested only once the start has been
        // handled, and alCargar is empty until then.
        red->alIniciar();
        Frame();
        red->alCargar(ad, {});
        Frame();
    }
    std::vector<std::string> Estados() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e["event"] == "ad") out.push_back(e["state"]);
        return out;
    }
    int Guardados() const {
        int n = 0;
        // Adds one for each logged save of the Data1 record; tests compare counts from before and
        // after, since other steps may save too.
        for (const auto& e : events) n += e["event"] == "save" && e["record"] == "Data1";
        return n;
    }
    std::int32_t Coins() const { return DatosSO::Datos1Juegos().Data1().Coins(); }

    // Declared before the engine, whose initializer reads the path, and so also destroyed after
    // it.
    TempFolder data;
    engine::Engine engine{[this] {
        engine::EngineDef def;
        def.dataDir = data.Path();
        return def;
    }()};
    RedPrueba* red = nullptr;
    AjustesAnuncios* ajustes = nullptr;
    std::vector<nlohmann::json> events;
};

TEST_F(AdsSoTest, NothingStartsBeforeConsentAndAcceptingStartsTheServiceAndTheFirstLoad) {
    Crear(false);
    ASSERT_EQ(AdsSo::adsSo, engine.GetScenes().Persistent().Find("Ads")
                                ? engine.GetScenes().Persistent().Find("Ads")->GetComponent<AdsSo>()
                                : nullptr)
        << "the advertising object survives scene changes";
    // Without consent a press must neither start the network nor ask for a load, even after
    // several frames.
    AdsSo::adsSo->ShowReward();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(red->iniciados, 0);
    EXPECT_TRUE(red->cargas.empty());
    EXPECT_TRUE(Estados().empty());

    // The consent panel's accept button, in the same run.
    AdsSo::adsSo->Initialize();
    AdsSo::adsSo->Initialize();
    EXPECT_EQ(red->iniciados, 1) << "the service starts once";
    red->alIniciar();
    EXPECT_TRUE(Estados().empty()) << "the answer waits for the frame loop";
    Frame();
    EXPECT_EQ(red->cargas, std::vector<std::string>{"bloque-prueba"});
    red->alCargar(7, {});
    Frame();
    EXPECT_EQ(AdsSo::adsSo->RewardedAd(), 7u);
    EXPECT_EQ(Estados(), (std::vector<std::string>{"initialized", "loaded"}));
}

TEST_F(AdsSoTest, StoredConsentStartsAtCreationAndASecondCloneRemovesItself) {
    Crear(true);
    AdsSo* primero = AdsSo::adsSo;
    ASSERT_NE(primero, nullptr);
    EXPECT_EQ(red->iniciados, 1);
    engine::GameObject* otro = engine.CreateObject("Ads2");
    // The second clone has to go without replacing the static adsSo or starting the network again.
    otro->AddComponent<AdsSo>();
    Frame();
    EXPECT_EQ(AdsSo::adsSo, primero);
    EXPECT_EQ(red->iniciados, 1);
    EXPECT_EQ(engine.GetScenes().Active()->Find("Ads2"), nullptr);
}

// A network on a thread of its own: its answers reach the game at the next frame, not before.
TEST_F(AdsSoTest, AnswersFromAnotherThreadAreHandledOnTheFrameLoop) {
    Crear(true);
    // The join means the answer has fully arrived before the check, so an empty list shows that it
    // is waiting for the frame and not just late.
    std::thread([this] { red->alIniciar(); }).join();
    EXPECT_TRUE(red->cargas.empty());
    Frame();
    ASSERT_EQ(red->cargas.size(), 1u);
    std::thread([this] { red->alCargar(3, {}); }).join();
    EXPECT_EQ(AdsSo::adsSo->RewardedAd(), engine::kNoAd);
    Frame();
    EXPECT_EQ(AdsSo::adsSo->RewardedAd(), 3u);
}

TEST_F(AdsSoTest, AFailedLoadKeepsNothingAndThePressAfterItLoadsAgain) {
    Crear(true);
    red->alIniciar();
    Frame();
    red->alCargar(engine::kNoAd, "no fill");
    Frame();
    EXPECT_EQ(AdsSo::adsSo->RewardedAd(), engine::kNoAd);
    // With nothing loaded the press shows nothing and asks for a second load. That load is never
    // answered here, so the log ends at load_failed.
    AdsSo::adsSo->ShowReward();
    EXPECT_TRUE(red->mostrados.empty());
    EXPECT_EQ(red->cargas.size(), 2u);
    EXPECT_EQ(Estados(), (std::vector<std::string>{"initialized", "load_failed"}));
}

// The reward: 50 coins, saved at once, time back to normal; the first press after it finds the
// advertisement spent and only loads, the next shows the new one.
TEST_F(AdsSoTest, TheRewardGrantsFiftySavedCoinsAndTheNextPressOnlyLoads) {
    Crear(true);
    IniciarYCargar(5);
    // Time is stopped as if a menu were open, so that the reward has something to put back to
    // normal.
    engine.GetTime().SetTimeScale(0.0f);
    AdsSo::adsSo->ShowReward();
    ASSERT_EQ(red->mostrados, std::vector<engine::AdHandle>{5});
    // Taken after the show and before the reward, so the single extra save can only come from the
    // answers below.
    const int guardados = Guardados();
    red->alRecompensar();
    red->alCerrar();
    Frame();
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Guardados(), guardados + 1);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 1.0f);

    // The press now finds handle 5 unusable, destroys it and requests another. Handle 6 arrives
    // afterwards but waits for a further press before it is shown.
    red->puedeMostrar = false;  // the shown one is spent
    AdsSo::adsSo->ShowReward();
    EXPECT_EQ(red->mostrados.size(), 1u);
    EXPECT_EQ(red->cargas.size(), 2u);
    EXPECT_EQ(red->destruidos, std::vector<engine::AdHandle>{5});
    red->puedeMostrar = true;
    red->alCargar(6, {});
    Frame();
    AdsSo::adsSo->ShowReward();
    EXPECT_EQ(red->mostrados, (std::vector<engine::AdHandle>{5, 6}));
    EXPECT_EQ(Estados(), (std::vector<std::string>{"initialized", "loaded", "shown", "reward", "closed", "loaded",
                                                   "shown"}));
}

// What an untrustworthy network may report, and what the player gets for it.
TEST_F(AdsSoTest, EachShownAdvertisementGrantsAtMostOnce) {
    struct Caso {
        const char* que;
        std::vector<char> llamadas;  // 'r' reward, 'c' closed, in order
        int coins;
    };
    const std::vector<Caso> casos = {
        {"closed early", {'c'}, 0},
        {"reward twice", {'r', 'r', 'c'}, 50},
        {"reward after the close", {'c', 'r'}, 0},
        {"reward, close, reward", {'r', 'c', 'r'}, 50},
    };
    Crear(true);
    IniciarYCargar(1);
    // Moves on with every case, so each one is measured by its own gain: "reward twice" must add
    // 50, not 100.
    std::int32_t antes = Coins();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        AdsSo::adsSo->ShowReward();  // this network's advertisements can always be shown again
        // Calls the callbacks of the latest Show in the listed order, all before one frame, so the
        // order must survive the wait for the frame loop.
        for (char l : c.llamadas) (l == 'r' ? red->alRecompensar : red->alCerrar)();
        Frame();
        EXPECT_EQ(Coins() - antes, c.coins);
        antes = Coins();
    }
    // The reward of an earlier advertisement, arriving while a later one is on screen.
    AdsSo::adsSo->ShowReward();
    // Copied before the next ShowReward replaces it. Called late, the old callback must add
    // nothing and must not use up the reward of the advertisement now showing, which still pays
    // its 50.
    engine::RewardedAds::Rewarded tarde = red->alRecompensar;
    AdsSo::adsSo->ShowReward();
    tarde();
    Frame();
    EXPECT_EQ(Coins(), antes);
    red->alRecompensar();
    Frame();
    EXPECT_EQ(Coins(), antes + 50);
}

TEST_F(AdsSoTest, TheCoinBalanceHoldsAtTheLargestSavedValue) {
    Crear(true);
    IniciarYCargar(1);
    // Ten below the 32-bit limit, so adding 50 would pass it by 40; the balance must stop at the
    // limit and not overflow into a negative number.
    DatosSO::Datos1Juegos().Data1().Coins() = std::numeric_limits<std::int32_t>::max() - 10;
    AdsSo::adsSo->ShowReward();
    red->alRecompensar();
    Frame();
    EXPECT_EQ(Coins(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
