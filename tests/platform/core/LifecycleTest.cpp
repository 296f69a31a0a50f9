/*
 * Checks which hooks a behaviour receives, in what order and in which frame. Each test stores a
 * scene builder in the fixture, loads the scene through one frame, then runs further frames or
 * switches objects on and off. The recording behaviours append every hook to one shared list, and
 * the tests compare that list with the expected sequence. Many tests clear it after loading, so
 * that only the hooks of the frame under test remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

using engine::Behaviour;
using engine::Engine;
using engine::GameObject;

// Global rather than held by a behaviour, so the entries written during OnDisable and OnDestroy
// can still be read once the behaviour is gone. SetUp clears it, since it outlives each test.
std::vector<std::string> g_calls;

// Records every hook it receives as "<name>.<hook>".
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    // Extra work for a test to do inside Update, run after the call is recorded, so the entry is
    // there even when this throws.
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { g_calls.push_back(name_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(name_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(name_ + ".Start"); }
    void Update() override {
        g_calls.push_back(name_ + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_calls.push_back(name_ + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(name_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(name_ + ".OnDestroy"); }

private:
    std::string name_;
};

class Early : public Recorder {
public:
    // A lower order goes first: -100 puts this type ahead of a plain Recorder, even one created
    // earlier in the same batch.
    static constexpr int kExecutionOrder = -100;
    using Recorder::Recorder;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        // The callback looks at `build` when the scene is built, not now, so a test can assign it
        // after SetUp as long as it does so before Load. An unset builder gives an empty scene.
        engine.GetScenes().Register(0, "Test", [this](engine::Scene& s) { if (build) build(s); });
    }
    // Loads the test scene: it is built at the end of the first frame.
    void Load() {
        // A failed ASSERT leaves only this helper; the calling test would go on.
        ASSERT_TRUE(engine.GetScenes().LoadAsync(0));
        engine.Frame(1.0f / 60);
    }
    Engine engine;
    std::function<void(engine::Scene&)> build;
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartPrecedesTheFirstUpdate) {
    build = [](engine::Scene& s) { s.CreateObject("a")->AddComponent<Recorder>("a"); };
    Load();
    g_calls.clear();
    engine.Frame(1.0f / 60);
    // Awake and OnEnable are missing because they already ran when the scene was built, in the
    // frame that Load drives.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    g_calls.clear();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ABatchCreatesByExecutionOrderAfterTheBuilderHasWired) {
    build = [](engine::Scene& s) {
        s.CreateObject("a")->AddComponent<Recorder>("a");
        s.CreateObject("early")->AddComponent<Early>("early");
        s.CreateObject("b")->AddComponent<Recorder>("b");
    };
    Load();
    // Each behaviour gets Awake and OnEnable as a pair before the next one wakes. "a" and "b" have
    // equal order and keep the order of their creation.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"early.Awake", "early.OnEnable", "a.Awake", "a.OnEnable", "b.Awake",
                                                 "b.OnEnable"}));
    g_calls.clear();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(g_calls[0], "early.Start");
    // All three Start calls take entries 0 to 2 before any Update runs, so entry 3 is the first
    // Update.
    EXPECT_EQ(g_calls[3], "early.Update");
}

TEST_F(LifecycleTest, AnObjectCreatedInactiveWakesOnItsFirstActivation) {
    GameObject* o = nullptr;
    build = [&](engine::Scene& s) {
        o = s.CreateObject("sleeper");
        // The object must be inactive before the component is added and the builder returns, so
        // that nothing has woken it when the load ends.
        o->SetActive(false);
        o->AddComponent<Recorder>("s");
    };
    Load();
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(g_calls.empty());
    o->SetActive(true);
    // Awake and OnEnable run inside SetActive itself, with no frame in between; Start waits for
    // the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    engine.Frame(1.0f / 60);
    EXPECT_EQ(g_calls[2], "s.Start");
    o->SetActive(false);
    o->SetActive(true);
    // Switching off and on again repeats OnEnable but not Awake, which runs once in a behaviour's
    // life.
    EXPECT_EQ(g_calls.back(), "s.OnEnable");
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "s.Awake"), 1);
}

TEST_F(LifecycleTest, AChildOfAnInactiveParentIsInactiveInTheHierarchy) {
    GameObject *parent = nullptr, *child = nullptr;
    build = [&](engine::Scene& s) {
        parent = s.CreateObject("parent");
        child = s.CreateObject("child", &parent->transform());
        child->AddComponent<Recorder>("c");
        parent->SetActive(false);
    };
    Load();
    // The child's own flag stays true; only the flag combined with its parents is false, and that
    // one decides whether hooks run.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ABehaviourDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    Recorder* r = nullptr;
    build = [&](engine::Scene& s) { r = s.CreateObject("a")->AddComponent<Recorder>("a"); };
    Load();
    r->SetEnabled(false);
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    // Start is put off, not dropped: two frames pass without it, and it runs in the first frame
    // after the behaviour is enabled.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    r->SetEnabled(true);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start",
                                                 "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestructionDuringAnUpdateTakesEffectAtTheEndOfTheFrame) {
    Recorder *victim = nullptr, *killer = nullptr;
    build = [&](engine::Scene& s) {
        killer = s.CreateObject("killer")->AddComponent<Recorder>("k");
        victim = s.CreateObject("victim")->AddComponent<Recorder>("v");
    };
    Load();
    // The raw `victim` pointer dangles after the frame, so the test asks this reference whether
    // the object still exists.
    engine::Ref<GameObject> victimRef(&victim->gameObject());
    engine::Engine* e = &engine;
    killer->onUpdate = [&, e](Recorder&) {
        // The hook runs again in the second frame, when the reference is already null and there is
        // nothing left to destroy.
        if (victimRef) e->Destroy(victimRef.Get());
    };
    g_calls.clear();
    engine.Frame(1.0f / 60);
    // The victim still updates in the frame of its destruction, then goes.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"k.Start", "v.Start", "k.Update", "v.Update", "k.LateUpdate",
                                                 "v.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
    EXPECT_FALSE(victimRef);
    g_calls.clear();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"k.Update", "k.LateUpdate"}));
}

TEST_F(LifecycleTest, AnExceptionInAHookIsReportedAndTheFrameGoesOn) {
    build = [&](engine::Scene& s) {
        s.CreateObject("bad")->AddComponent<Recorder>("bad")->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
        s.CreateObject("good")->AddComponent<Recorder>("good");
    };
    Load();
    const int before = engine::ReportedErrorCount();
    engine.Frame(1.0f / 60);
    // Compared with an earlier reading because the count is not reset per test. One throwing
    // Update adds exactly one report.
    EXPECT_EQ(engine::ReportedErrorCount(), before + 1);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "good.Update"), g_calls.end());
}

}  // namespace
