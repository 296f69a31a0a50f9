/*
 * Builds small scenes and event assets around a ControladorEventos and checks which listeners it
 * calls, and in what order. Listener stubs append a text line per call to one shared log, and most
 * tests compare that log with an exact expected sequence. The fixture's Load registers and loads
 * scene 0, lets the test fill the driver's lists while the scene is built, then runs frames.
 * Loading can itself log calls, so tests that fire events by hand clear the log first. The later
 * tests load lists from JSON, or run list objects directly without a driver.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ResetGameStatics.h"
#include "core/ControladorEventos.h"
#include "core/EventosGeneric.h"
#include "core/EventosListInterfaces.h"
#include "core/IlistenerBack.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

// Shared by the stubs and the fixture, and emptied in SetUp. Order matters as well as content,
// because the tests compare the whole vector.
std::vector<std::string> g_calls;

// A data asset listening to everything; it records "<name>.<event>".
class AssetListener : public engine::DataAsset,
                      public IListenerAwake,
                      public IListenerStart,
                      public IListenerNext,
                      public IListenerReset,
                      public IListenerClear,
                      public IListenerButtonNext {
public:
    void IAwake() override { g_calls.push_back(Name() + ".IAwake"); }
    void IStart() override { g_calls.push_back(Name() + ".IStart"); }
    void Next() override { g_calls.push_back(Name() + ".Next"); }
    void IReset() override { g_calls.push_back(Name() + ".IReset"); }
    void Clear() override { g_calls.push_back(Name() + ".Clear"); }
    void ButtonNext() override { g_calls.push_back(Name() + ".ButtonNext"); }
};

// A scene behaviour that takes Next and IReset only (a HUD counter, say).
class NextResetBehaviour : public engine::Behaviour, public IListenerNext, public IListenerReset {
public:
    void Next() override { g_calls.push_back(gameObject().Name() + ".Next"); }
    void IReset() override { g_calls.push_back(gameObject().Name() + ".IReset"); }
};

// Takes both creation events, so the log can show that every IAwake comes before the first IStart.
class StartBehaviour : public engine::Behaviour, public IListenerStart, public IListenerAwake {
public:
    void IAwake() override { g_calls.push_back(gameObject().Name() + ".IAwake"); }
    void IStart() override { g_calls.push_back(gameObject().Name() + ".IStart"); }
};

// Logs before it throws, so the failing call itself appears in the expected sequence.
class ThrowingBehaviour : public engine::Behaviour, public IListenerNext {
public:
    void Next() override {
        g_calls.push_back(gameObject().Name() + ".Next");
        throw std::runtime_error("listener failed");
    }
};

// Each test gets a fresh fixture, so assets and scenes made through the engine member don't carry
// over to the next test.
class ControladorEventosTest : public ::testing::Test {
protected:
    // The log and the game statics outlive a fixture. Resetting them here as well as in TearDown
    // keeps a test independent of whatever ran earlier in the same process.
    void SetUp() override {
        g_calls.clear();
        content::ResetGameStatics();
    }
    void TearDown() override { content::ResetGameStatics(); }

    // The name given here becomes the prefix in the log: Asset("A") later logs "A.Next".
    AssetListener& Asset(const std::string& name) { return engine.GetAssets().Create<AssetListener>(name); }

    // Puts one B on a new object and returns it ready to be added to a driver list. The object is
    // switched off only after the component is attached.
    template <class B>
    B* Behaviour(engine::Scene& scene, const std::string& name, bool active = true) {
        engine::GameObject* object = scene.CreateObject(name);
        B* b = object->AddComponent<B>();
        if (!active) object->SetActive(false);
        return b;
    }

    // Builds scene 0 with `build`, which must add the driver, then loads it and runs its
    // first frame.
    ControladorEventos* Load(const std::function<void(engine::Scene&, ControladorEventos&)>& build) {
        // The scene lambda captures this local and `build` by reference, so the scene must be
        // built before Load returns and not again afterwards. If it is never built, the caller
        // gets null.
        ControladorEventos* driver = nullptr;
        engine.GetScenes().Register(0, "Test", [&](engine::Scene& scene) {
            // The driver exists before its lists are filled. The creation test relies on entries
            // added by `build` still being served for IAwake and IStart.
            driver = scene.CreateObject("Driver")->AddComponent<ControladorEventos>();
            build(scene, *driver);
        });
        // EXPECT rather than ASSERT, because gtest's fatal assertions can't be used in a function
        // that returns a value.
        EXPECT_TRUE(engine.GetScenes().LoadAsync(0));
        engine.Frame(1.0f / 60);
        engine.Frame(1.0f / 60);
        return driver;
    }

    // Destroyed with the fixture, which is after TearDown, so the statics are reset while the
    // engine still exists.
    engine::Engine engine;
};

// The start list holds B before A although A was created first, so "B.IStart", "A.IStart" proves
// list order rather than creation order. H implements neither event and must leave no trace
// between S1 and S2.
TEST_F(ControladorEventosTest, CreationAndFirstFrameServeAssetsFirstThenBehavioursInAuthoredOrder) {
    auto& juegos = engine.GetAssets().Create<EventosJuegosSO>("Eventos");
    auto& a = Asset("A");
    auto& b = Asset("B");
    juegos._eventosAwake.Add(&a);
    juegos._eventosStart.Add(&b);
    juegos._eventosStart.Add(&a);
    Load([&](engine::Scene& scene, ControladorEventos& driver) {
        driver._eventosJuegosSo = &juegos;
        driver._eventosBehaviours.Add(Behaviour<StartBehaviour>(scene, "S1"));
        driver._eventosBehaviours.Add(Behaviour<NextResetBehaviour>(scene, "H"));
        driver._eventosBehaviours.Add(Behaviour<StartBehaviour>(scene, "S2"));
    });
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.IAwake", "S1.IAwake", "S2.IAwake", "B.IStart", "A.IStart",
                                                 "S1.IStart", "S2.IStart"}));
}

TEST_F(ControladorEventosTest, EachEventReachesOnlyTheListenersOfItsListAndInterface) {
    auto& juegos = engine.GetAssets().Create<EventosJuegosSO>("Eventos");
    auto& onlyStart = Asset("OnlyStart");  // implements IReset too, but is listed for IStart only
    auto& all = Asset("All");
    juegos._eventosStart.Add(&onlyStart);
    for (auto* list : {&juegos._eventosNext, &juegos._eventosReset, &juegos._eventosClear,
                       &juegos._eventosButtonNext})
        list->Add(&all);
    ControladorEventos* driver = Load([&](engine::Scene& scene, ControladorEventos& d) {
        d._eventosJuegosSo = &juegos;
        d._eventosBehaviours.Add(Behaviour<NextResetBehaviour>(scene, "H"));
    });
    // OnlyStart is in the start list, so loading has already logged its IStart.
    g_calls.clear();

    // Pairs a driver method with the full log it must produce; an empty vector means that firing
    // it calls nobody.
    struct Case {
        void (ControladorEventos::*fire)();
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {&ControladorEventos::EventosNext, {"All.Next", "H.Next"}},
        {&ControladorEventos::EventosReset, {"All.IReset", "H.IReset"}},
        {&ControladorEventos::EventosButtonNext, {"All.ButtonNext"}},  // H has no ButtonNext
        {&ControladorEventos::EventosClear, {"All.Clear"}},
        {&ControladorEventos::EventosStopAnimate, {}},  // nothing implements it
        {&ControladorEventos::EventosExecute, {}},
        {&ControladorEventos::EventosDisableObjects, {}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        (driver->*c.fire)();
        EXPECT_EQ(g_calls, c.expected);
    }
}

// Four entries in each list leave two or more calls to account for: nulls and behaviours without
// Next are skipped, while a listener listed twice is called twice and an inactive object is still
// served.
TEST_F(ControladorEventosTest, DuplicatesEmptiesAndInactiveListenersAndMissingLists) {
    auto& a = Asset("A");
    auto& juegos = engine.GetAssets().Create<EventosJuegosSO>("Eventos");
    juegos._eventosNext.Add(&a);
    juegos._eventosNext.Add(nullptr);
    juegos._eventosNext.Add(&a);
    NextResetBehaviour* h = nullptr;
    ControladorEventos* driver = Load([&](engine::Scene& scene, ControladorEventos& d) {
        d._eventosJuegosSo = &juegos;
        h = Behaviour<NextResetBehaviour>(scene, "Inactive", false);
        d._eventosBehaviours.Add(h);
        d._eventosBehaviours.Add(nullptr);
        d._eventosBehaviours.Add(Behaviour<StartBehaviour>(scene, "NotANextListener"));
        d._eventosBehaviours.Add(h);
    });
    g_calls.clear();
    driver->EventosNext();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Next", "A.Next", "Inactive.Next", "Inactive.Next"}));

    // Without the asset lists only the behaviours are served, and vice versa.
    g_calls.clear();
    // A null asset pointer must skip the asset half only; both Inactive entries still run.
    driver->_eventosJuegosSo = nullptr;
    driver->EventosNext();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Inactive.Next", "Inactive.Next"}));
    g_calls.clear();
    driver->_eventosJuegosSo = &juegos;
    // The asset pointer is back in place, so now just the behaviour half is empty and the two
    // A.Next calls remain.
    driver->_eventosBehaviours._objects.clear();
    driver->EventosNext();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Next", "A.Next"}));
}

// The exception must leave EventosNext uncaught: Before has run, Thrower logged and threw, and
// After is never reached. No asset lists are assigned here, so loading must also cope with that.
TEST_F(ControladorEventosTest, AFailingListenerEndsTheWalkAndReachesTheCaller) {
    ControladorEventos* driver = Load([&](engine::Scene& scene, ControladorEventos& d) {
        d._eventosBehaviours.Add(Behaviour<NextResetBehaviour>(scene, "Before"));
        d._eventosBehaviours.Add(Behaviour<ThrowingBehaviour>(scene, "Thrower"));
        d._eventosBehaviours.Add(Behaviour<NextResetBehaviour>(scene, "After"));
    });
    g_calls.clear();
    EXPECT_THROW(driver->EventosNext(), std::runtime_error);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Before.Next", "Thrower.Next"}));
}

TEST_F(ControladorEventosTest, ADestroyedBehaviourReadsAsAnEmptyEntry) {
    NextResetBehaviour* gone = nullptr;
    ControladorEventos* driver = Load([&](engine::Scene& scene, ControladorEventos& d) {
        gone = Behaviour<NextResetBehaviour>(scene, "Gone");
        d._eventosBehaviours.Add(gone);
        d._eventosBehaviours.Add(Behaviour<NextResetBehaviour>(scene, "Kept"));
    });
    // Last use of `gone`; the driver's list still holds its entry. The event is fired only after
    // another frame, so a call in the same frame as Destroy is not covered.
    engine.Destroy(&gone->gameObject());
    engine.Frame(1.0f / 60);
    g_calls.clear();
    driver->EventosNext();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Kept.Next"}));
}

TEST_F(ControladorEventosTest, AssetListsLoadByNameFromAssetFiles) {
    auto& a = Asset("A");
    auto& juegos = engine.GetAssets().Create<EventosJuegosSO>("Eventos");
    // Gives {"_eventosStart": {"_objects": ["A", null, "A"]}}. The null must load without an error
    // and be skipped when called, while the repeated name is kept, hence two IStart calls.
    nlohmann::json json = {{"_eventosStart", {{"_objects", {"A", nullptr, "A"}}}}};
    std::vector<engine::AssetError> errors;
    engine::AssetReader reader(json, "Eventos.json", "", engine.GetAssets(), errors);
    juegos.Load(reader);
    ASSERT_TRUE(errors.empty());
    // Called on the list itself; no scene or driver takes part in this test.
    juegos._eventosStart.IStart();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.IStart", "A.IStart"}));
    (void)a;
}

// Every list of an event file reaches its own field, in the scene's driver asset and in the
// generic form alike; only the generic form has a Back list.
TEST_F(ControladorEventosTest, EachListOfAnEventFileLoadsIntoItsOwnField) {
    // The JSON below refers to this asset by name, so it has to exist before the lists are loaded.
    auto& a = Asset("A");
    (void)a;
    using Listas = EventosArrayInterfaces<engine::DataAsset>;
    // Ties a JSON key to the matching field of both forms through member pointers, so one loop can
    // inspect every field after each load.
    struct Caso {
        const char* nombre;
        Listas EventosJuegosSO::*juegos;
        Listas EventosGeneric<engine::DataAsset>::*generic;
    };
    using G = EventosGeneric<engine::DataAsset>;
    const std::vector<Caso> casos{
        {"_eventosAwake", &EventosJuegosSO::_eventosAwake, &G::_eventosAwake},
        {"_eventosStart", &EventosJuegosSO::_eventosStart, &G::_eventosStart},
        {"_eventosExecute", &EventosJuegosSO::_eventosExecute, &G::_eventosExecute},
        {"_eventosNext", &EventosJuegosSO::_eventosNext, &G::_eventosNext},
        {"_eventosReset", &EventosJuegosSO::_eventosReset, &G::_eventosReset},
        {"_eventosStopAnimate", &EventosJuegosSO::_eventosStopAnimate, &G::_eventosStopAnimate},
        {"_eventosClear", &EventosJuegosSO::_eventosClear, &G::_eventosClear},
        {"_eventosDisableObjects", &EventosJuegosSO::_eventosDisableObjects, &G::_eventosDisableObjects},
        {"_eventosButtonNext", &EventosJuegosSO::_eventosButtonNext, &G::_eventosButtonNext},
        {"_eventosBack", nullptr, &G::_eventosBack},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const nlohmann::json json = {{caso.nombre, {{"_objects", {"A"}}}}};
        std::vector<engine::AssetError> errors;
        engine::AssetReader reader(json, "Eventos.json", "", engine.GetAssets(), errors);
        // A new asset and a new generic object per case start with empty lists, so the sizes below
        // come from this one load. Both read from the same reader.
        auto& juegos = engine.GetAssets().Create<EventosJuegosSO>(std::string("Eventos") + caso.nombre);
        G generic;
        juegos.Load(reader);
        generic.Load(reader);
        // Holds for "_eventosBack" too: the driver asset has no such list, and the key must not be
        // reported as an error.
        EXPECT_TRUE(errors.empty());
        for (const Caso& otro : casos) {
            // Rows are compared by address, so both loops must iterate by reference. With
            // "_eventosNext" loaded, that field must hold 1 entry and every other field 0.
            const size_t esperado = &otro == &caso ? 1u : 0u;
            // The Back row has a null member pointer for the driver asset, which must not be
            // applied to an object.
            if (otro.juegos) {
                EXPECT_EQ((juegos.*otro.juegos)._objects.size(), esperado) << otro.nombre;
            }
            EXPECT_EQ((generic.*otro.generic)._objects.size(), esperado) << otro.nombre;
        }
    }
}

// Back and Animate exist only on sub-lists; the generic form carries the Back list.
class BackAnimate : public engine::DataAsset, public IlistenerBack, public IListenerAnimate {
public:
    void Back() override { g_calls.push_back("Back"); }
    void Animate() override { g_calls.push_back("Animate"); }
};

// The log should read Animate and Back from the bare list, then a second Back from the generic
// form; both Next calls add nothing.
TEST_F(ControladorEventosTest, SubListsAndTheGenericFormRunTheirOwnOperations) {
    auto& listener = engine.GetAssets().Create<BackAnimate>("BA");
    EventosArrayInterfaces<engine::DataAsset> list;
    list.Add(&listener);
    list.Animate();
    list.Back();
    list.Next();  // not implemented: skipped

    EventosGeneric<engine::DataAsset> generic;
    generic._eventosBack.Add(&listener);
    generic.EventosBack();
    generic.EventosNext();  // empty list
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Animate", "Back", "Back"}));
}

// A plain object, neither asset nor behaviour, that counts its own calls instead of using the
// shared log.
class CountingExecute : public IListenerExecute {
public:
    int calls = 0;
    void Execute() override { ++calls; }
};

// With a, b, a listed, the first run gives a 2 calls and b 1. Each removal takes out one entry, so
// two are needed to drop a, and the second run raises only b, to 2. The listeners are declared
// before the list and so outlive it.
TEST_F(ControladorEventosTest, RunTimeExecuteListAddsRemovesFirstOccurrenceAndCallsEachEntry) {
    CountingExecute a, b;
    EventosListInterfaces list;
    list.AddListener(&a);
    list.AddListener(&b);
    list.AddListener(&a);
    list.Execute();
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 1);
    list.RemoveListener(&a);
    list.RemoveListener(&a);
    list.RemoveListener(&a);  // no longer there: nothing happens
    list.Execute();
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 2);
    // After this, Execute on the empty list must do nothing, so b stays at 2.
    list.RemoveAllListener();
    list.Execute();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(b.calls, 2);
}

}  // namespace
