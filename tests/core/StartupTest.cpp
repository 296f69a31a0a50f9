/*
 * Boots a real engine with a small first scene and checks in what order the start-up effects
 * appear, then tests the frame-rate table, the cached waits, the logged game state and the tag
 * strings separately. In the start-up test the fakes and clones append to one shared list, so a
 * single comparison covers both which calls happened and their order. The fixture clears that list
 * and resets the game statics before the scene is loaded, because both outlive an engine instance.
 * Scene work happens inside engine frames, so a load has to be followed by frames before its
 * results are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ResetGameStatics.h"
#include "core/ConfiguracionSo.h"
#include "core/EstadoJuegos.h"
#include "core/IAudioManagerSo.h"
#include "core/SingletonManager.h"
#include "core/TagManager.h"
#include "core/TimeCorutines.h"
#include "core/TipoDeJuego.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/Scenario.h"

namespace {

// File-wide because the behaviours are created by the engine and get no pointer to the test; SetUp
// empties it so that entries from an earlier test cannot leak in.
std::vector<std::string> g_calls;

// Has two bases because the asset database must be able to create it and the manager takes it
// through the audio interface. Each override only records that it was called.
class FakeAudio : public engine::DataAsset, public IAudioManagerSo {
public:
    void PublicarAudioManager() override { g_calls.push_back("audio.publish"); }
    void IniciarAudioManagerSo() override { g_calls.push_back("audio.start"); }
};

// Stands for every other behaviour of the first scene: it must see the start-up done.
class Later : public engine::Behaviour {
protected:
    void Awake() override { g_calls.push_back("later.Awake"); }
    void Start() override { g_calls.push_back("later.Start"); }
};

// Logs the name of the object it sits on, so one class serves both templates and yields
// "Ads.clone" and "Transicion.clone".
class Clone : public engine::Behaviour {
protected:
    void Awake() override { g_calls.push_back(gameObject().Name() + ".clone"); }
};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        content::ResetGameStatics();
        engine.GetTemplates().Register("Ads", [](engine::Scene& s, engine::Transform* parent) {
            auto* o = s.CreateObject("Ads", parent);
            o->AddComponent<Clone>();
            return o;
        });
        engine.GetTemplates().Register("Transicion", [](engine::Scene& s, engine::Transform* parent) {
            auto* o = s.CreateObject("Transicion", parent);
            o->AddComponent<Clone>();
            return o;
        });
        auto& audio = engine.GetAssets().Create<FakeAudio>("Audio");
        auto& config = engine.GetAssets().Create<ConfiguracionSo>("Config");
        auto& datos = engine.GetAssets().Create<DatosSO>("Datos");
        // The builder runs on each load of scene 0, after SetUp has returned. The captured audio,
        // config and datos are references, so the builder reaches the assets themselves and not
        // expired locals.
        engine.GetScenes().Register(0, "First", [&](engine::Scene& scene) {
            // Created after the rest of the scene: execution order, not creation order, counts.
            scene.CreateObject("Later")->AddComponent<Later>();
            auto* sm = scene.CreateObject("SingletonManager")->AddComponent<SingletonManager>();
            sm->_audioManagerSO = &audio;
            sm->_configuracionSo = &config;
            sm->_datosSO = &datos;
            sm->_ads = engine.GetTemplates().Find("Ads");
            sm->_prefapTransicionScena = engine.GetTemplates().Find("Transicion");
        });
    }
    void TearDown() override { content::ResetGameStatics(); }

    // Requesting the load is not enough: the two frames give the engine time to build the scene
    // and run the Awake and Start calls that the tests compare.
    void LoadFirstScene() {
        ASSERT_TRUE(engine.GetScenes().LoadAsync(0));
        engine.Frame(1.0f / 60);
        engine.Frame(1.0f / 60);
    }

    // Must stay declared before the engine: members are built in declaration order and the
    // engine's initialiser reads data.Path(). Destruction runs in reverse, so the engine goes
    // before its folder.
    TempFolder data;
    engine::Engine engine{[this] {
        engine::EngineDef def;
        def.dataDir = data.Path();
        return def;
    }()};
};

TEST_F(StartupTest, RunsBeforeEveryOtherBehaviourAndOnlyOncePerRun) {
    // Sets a variant other than the expected one, so that finding Juego1 afterwards proves the
    // start-up wrote it.
    TipoDeJuego::TipoDeJuegoSet(TipoDeJuegoEnum::Juego2);
    LoadFirstScene();
    // "audio.start" comes after "later.Awake", which shows the start-up work is split: publishing
    // and cloning belong to the Awake pass, starting the audio to the Start pass.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"audio.publish", "Ads.clone", "Transicion.clone", "later.Awake",
                                                 "audio.start", "later.Start"}));
    // Without an argument this overload reads the current variant; with one it sets it.
    EXPECT_EQ(TipoDeJuego::TipoDeJuegoSet(), TipoDeJuegoEnum::Juego1);
    EXPECT_TRUE(SingletonManager::Cargado());
    ASSERT_NO_THROW(DatosSO::Datos1Juegos());

    // Coming back to the first scene: nothing is cloned, the shared record is not reloaded,
    // the variant chosen meanwhile stays.
    DatosSO::Datos1Juegos().Data1().Coins() = 75;
    TipoDeJuego::TipoDeJuegoSet(TipoDeJuegoEnum::Juego2);
    g_calls.clear();
    LoadFirstScene();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"later.Awake", "later.Start"}));
    EXPECT_EQ(DatosSO::Datos1Juegos().Data1().Coins(), 75);
    EXPECT_EQ(TipoDeJuego::TipoDeJuegoSet(), TipoDeJuegoEnum::Juego2);
}

TEST(ConfiguracionSoTest, TargetFramePicksFromTheTableOfRates) {
    engine::Engine engine;
    auto& config = engine.GetAssets().Create<ConfiguracionSo>("config");
    const std::pair<int, int> cases[] = {{0, 30}, {1, 60}, {2, 999}};
    for (auto [index, rate] : cases) {
        config.TargetFrame(index);
        EXPECT_EQ(engine.GetTime().targetFrameRate, rate) << index;
    }
}

class Waiter : public engine::Behaviour {
public:
    bool done = false;
    engine::Routine Wait() {
        co_await TimeCorutines::Esperar(TimeEnum::T2s);
        done = true;
    }
};

TEST(TimeCorutinesTest, CachedWaitsHaveTheirDurationsAndStandStillAtTimeScaleZero) {
    // The position in this table is the numeric value of the TimeEnum entry, so reordering the
    // enum breaks the test: entry 0 is 0.05 s and entry 9 is 2 s.
    const float expected[] = {0.05f, 0.1f, 0.2f, 0.5f, 0.6f, 0.7f, 0.8f, 1.0f, 1.5f, 2.0f, 10.0f, 12.0f};
    for (int i = 0; i < 12; ++i) {
        const auto& wait = TimeCorutines::Esperar(static_cast<TimeEnum>(i));
        EXPECT_FLOAT_EQ(wait.seconds, expected[i]) << i;
        EXPECT_EQ(&wait, &TimeCorutines::Esperar(static_cast<TimeEnum>(i))) << "one shared wait per duration";
    }

    engine::Engine engine;
    Waiter* waiter = nullptr;
    // The pointer stays null until the builder has run, hence the load and one frame before it is
    // used.
    engine.GetScenes().Register(0, "S", [&](engine::Scene& s) { waiter = s.CreateObject("W")->AddComponent<Waiter>(); });
    ASSERT_TRUE(engine.GetScenes().LoadAsync(0));
    engine.Frame(0.1f);
    waiter->StartRoutine(waiter->Wait());
    engine.GetTime().SetTimeScale(0.0f);
    for (int i = 0; i < 50; ++i) engine.Frame(0.1f);  // 5 s of real time, none of game time
    EXPECT_FALSE(waiter->done);
    engine.GetTime().SetTimeScale(1.0f);
    // 21 frames of 0.1 s make 2.1 s, one frame more than the 2 s wait, which leaves room for
    // rounding in the summed time.
    for (int i = 0; i < 21; ++i) engine.Frame(0.1f);
    EXPECT_TRUE(waiter->done);
}

TEST(EstadoJuegosTest, StateChangesAreLoggedOnceEach) {
    // The state is static and outlasts the engine, so the test resets it at both ends and neither
    // inherits nor leaves a paused game.
    EstadoJuegos::ResetStatics();
    engine::Engine engine;
    std::vector<std::string> values;
    engine.GetEvents().AddListener([&](std::string_view event, const nlohmann::json& line) {
        if (event == "state") values.push_back(line["value"]);
    });
    EXPECT_TRUE(EstadoJuegos::ModoEnJuego());
    EstadoJuegos::EstadoJuego(Estado::EnPausa);
    // Repeats the current state on purpose: three calls are made, but only two values may reach
    // the listener.
    EstadoJuegos::EstadoJuego(Estado::EnPausa);
    EXPECT_TRUE(EstadoJuegos::ModoEnPausa());
    EXPECT_FALSE(EstadoJuegos::ModoEnJuego());
    EstadoJuegos::EstadoJuego(Estado::EnJuego);
    EXPECT_EQ(values, (std::vector<std::string>{"EnPausa", "EnJuego"}));
    EstadoJuegos::ResetStatics();
}

TEST(TagManagerTest, TagsAreTheAuthoredStrings) {
    // Compares the text, not the pointers. The strings are not spelled like the constants, for
    // example "SonidoElastic" for TAG_SONIDO_ELASTICO, so the expected text must not be adjusted
    // to the names.
    EXPECT_STREQ(TagManager::TAG_LIMITES, "Limites");
    EXPECT_STREQ(TagManager::TAG_SONIDO_ELASTICO, "SonidoElastic");
    EXPECT_STREQ(TagManager::TAG_COLLECCIONABLE, "Coleccionable");
}

}  // namespace
