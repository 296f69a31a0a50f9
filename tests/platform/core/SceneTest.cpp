/*
 * Checks scene loading, templates and references to objects that go away. Scenes are registered as
 * builder functions under an index, a load is only requested, and later frames carry it out, so
 * the tests look at the active scene before and after each frame. A static counter of destroyed
 * behaviours shows which objects a scene change took with it.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

class Counter : public engine::Behaviour {
public:
    // Shared by all instances so that it can be read after they are gone; a test must reset it
    // before counting.
    static inline int destroyed = 0;

protected:
    void OnDestroy() override { ++destroyed; }
};

TEST(SceneTest, ALoadCompletesAtTheEndOfAFrameAndKeepsPersistentObjects) {
    engine::Engine e;
    int loaded = 0;
    e.GetScenes().Register(0, "first", [](engine::Scene& s) {
        s.CreateObject("local")->AddComponent<Counter>();
        engine::GameObject* keeper = s.CreateObject("keeper");
        keeper->AddComponent<Counter>();
        // Moves the object to the persistent scene while its own scene is still being built, so
        // the later change of scene does not destroy it.
        s.GetEngine().GetScenes().DontDestroyOnLoad(*keeper);
    });
    e.GetScenes().Register(3, "second", [](engine::Scene& s) { s.CreateObject("other"); });
    Counter::destroyed = 0;

    ASSERT_TRUE(e.GetScenes().LoadAsync(0, [&] { ++loaded; }));
    EXPECT_EQ(e.GetScenes().Active(), nullptr);  // the request returns at once
    e.Frame(0.016f);
    ASSERT_EQ(loaded, 1);
    ASSERT_NE(e.GetScenes().Active(), nullptr);
    EXPECT_EQ(e.GetScenes().Active()->Name(), "first");
    EXPECT_NE(e.GetScenes().Persistent().Find("keeper"), nullptr);

    ASSERT_TRUE(e.GetScenes().LoadAsync(e.GetScenes().IndexOf("second")));
    // The old scene stays active until the frame ends, even though the request was accepted.
    EXPECT_EQ(e.GetScenes().Active()->Name(), "first");
    e.Frame(0.016f);
    EXPECT_EQ(e.GetScenes().Active()->Name(), "second");
    // Two counters were created, on "local" and "keeper"; only the one on "local" goes with its
    // scene.
    EXPECT_EQ(Counter::destroyed, 1);
    EXPECT_NE(e.GetScenes().Persistent().Find("keeper"), nullptr);
    EXPECT_EQ(e.GetScenes().Active()->Find("local"), nullptr);
    // An index that nobody registered is refused at once, without waiting for a frame.
    EXPECT_FALSE(e.GetScenes().LoadAsync(99));
}

// A behaviour that asks for a load during its update.
class Loader : public engine::Behaviour {
public:
    bool asked = false;

protected:
    void Update() override {
        // Keeps the result of the request, so a refused load would be asked for again in the next
        // update and an accepted one is asked for once.
        if (!asked) asked = gameObject().GetScene().GetEngine().GetScenes().LoadAsync(1);
    }
};

TEST(SceneTest, ALoadAskedDuringAFrameCompletesAtTheEndOfTheNextOne) {
    engine::Engine e;
    e.GetScenes().Register(0, "asker", [](engine::Scene& s) { s.CreateObject("loader")->AddComponent<Loader>(); });
    e.GetScenes().Register(1, "target", [](engine::Scene& s) { s.CreateObject("here"); });
    ASSERT_TRUE(e.GetScenes().LoadAsync(0));
    e.Frame(0.016f);
    e.Frame(0.016f);  // the loader asks here; the frame goes on with the old scene
    EXPECT_EQ(e.GetScenes().Active()->Name(), "asker");
    // A request made outside a frame completes in the very next one, but one made during a frame
    // needs a full further frame.
    e.Frame(0.016f);
    EXPECT_EQ(e.GetScenes().Active()->Name(), "target");
}

TEST(SceneTest, TemplatesBuildFreshHierarchiesWiredBeforeTheirHooks) {
    engine::Engine e;
    struct Wired : engine::Behaviour {
        engine::GameObject* partner = nullptr;
        bool sawPartner = false;
        void Awake() override { sawPartner = partner != nullptr; }
    };
    e.GetTemplates().Register("pair", [](engine::Scene& s, engine::Transform* parent) {
        engine::GameObject* root = s.CreateObject("pair", parent);
        engine::GameObject* child = s.CreateObject("child", &root->transform());
        // The partner is set only after AddComponent returns, so Awake can see it only if hooks
        // wait until the template's builder has finished.
        root->AddComponent<Wired>()->partner = child;
        return root;
    });
    engine::GameObject* a = e.Instantiate("pair");
    engine::GameObject* b = e.Instantiate("pair");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->GetComponent<Wired>()->sawPartner);
    EXPECT_EQ(a->transform().ChildCount(), 1);
    // An unknown template name yields null.
    EXPECT_EQ(e.Instantiate("missing"), nullptr);
}

TEST(SceneTest, RefsTurnNullWhenTheirObjectGoes) {
    engine::Engine e;
    engine::GameObject* o = e.GetScenes().Persistent().CreateObject("o");
    engine::GameObject* child = e.GetScenes().Persistent().CreateObject("c", &o->transform());
    engine::Ref<engine::GameObject> ref(o), childRef(child);
    e.Destroy(o);
    // Destroy only marks the object, so the reference holds until the frame ends. The child then
    // goes with its parent, though nobody destroyed it directly.
    EXPECT_TRUE(ref);
    e.Frame(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(e.GetScenes().Persistent().ObjectCount(), 0);
}

}  // namespace
