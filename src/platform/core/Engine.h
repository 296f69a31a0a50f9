#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/EventLog.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Service.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/Preferences.h"

namespace engine {

class AssetDatabase;
class GameObject;
class Scene;
class Transform;

struct EngineDef {
    std::uint64_t seed = 0x5EED;    // every random draw of the run follows from it
    float fixedDeltaTime = 0.02f;   // seconds of scaled time per fixed step
    bool headless = false;          // no window, no audio output
    std::filesystem::path assetsDir;  // the assets/ folder (data, sprites, sounds)
    std::filesystem::path dataDir;    // the persistent data folder (saves, preferences)
};

// The engine's one context: the frame loop and everything it drives. Game code reaches it
// through what it works on: a behaviour through its component (Component::GetEngine(),
// `PhysicsWorld::Of(gameObject())`), a data asset through the engine its database gave it
// (DataAsset::GetEngine()) or an object it is handed. Current() is the engine's own (the
// free logging and error calls); tests create one engine per case.
class Engine {
public:
    explicit Engine(const EngineDef& def = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine created last and still alive, or null. Not for game code (see above).
    static Engine* Current();

    const EngineDef& Def() const { return def_; }
    // The persistent data folder, when it is known only after the engine was made (a start that
    // serves several runs, each with its own folder). Before the first scene loads: the saves
    // read it as they load.
    void SetDataDir(std::filesystem::path dataDir) { def_.dataDir = std::move(dataDir); }
    Time& GetTime() { return time_; }
    Random& GetRandom() { return random_; }
    Input& GetInput() { return input_; }
    EventLog& GetEvents() { return events_; }
    Lifecycle& GetLifecycle() { return lifecycle_; }
    RoutineScheduler& GetRoutines() { return routines_; }
    SceneManager& GetScenes() { return scenes_; }
    TemplateRegistry& GetTemplates() { return templates_; }
    AssetDatabase& GetAssets() { return *assets_; }
    Preferences& GetPrefs() { return prefs_; }

    // Services run in the order added; the engine owns them and destroys them in reverse.
    template <class S, class... Args>
    S& AddService(Args&&... args) {
        auto owned = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *owned;
        services_.push_back({std::type_index(typeid(S)), std::move(owned)});
        return ref;
    }
    template <class S>
    S* GetService() const {
        for (const auto& [type, service] : services_)
            if (auto* s = dynamic_cast<S*>(service.get())) return s;
        return nullptr;
    }

    template <class Fn>
    void ForEachService(Fn&& fn) const {
        for (const auto& [type, service] : services_) fn(*service);
    }

    // Runs one frame of `unscaledDelta` seconds (see Service for the order of its phases), or
    // of the fixed frame time while one is set.
    void Frame(float unscaledDelta);

    // While above 0, every frame advances exactly this many seconds whatever time really passed:
    // recorded input then meets the game at the same frames as when it was recorded. 0 (the
    // default) lets the frames take the time they are given.
    float FixedFrameTime() const { return fixedFrameTime_; }
    void SetFixedFrameTime(float seconds) { fixedFrameTime_ = seconds > 0.0f ? seconds : 0.0f; }

    // Scaled seconds gathered towards the next fixed step, 0 up to the fixed step: with the frame
    // times it decides which frames run a physics step. Set it to replay a start exactly.
    double FixedStepPhase() const { return fixedAccumulator_; }
    void SetFixedStepPhase(double seconds) { fixedAccumulator_ = seconds > 0.0 ? seconds : 0.0; }

    // Creates an object in the loaded scene (or the persistent one before any load), under
    // `parent` when given.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Builds a template's hierarchy under `parent` (in the parent's scene) or as a root of the
    // loaded scene; its creation hooks run before this returns (or when the enclosing scene
    // build ends).
    GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
    // Null (and a reported error) for an unknown template name.
    GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    // The object goes at the end of the frame, with its subtree.
    void Destroy(GameObject* object);

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Called by the scene manager.
    void NotifySceneUnloading(Scene& scene);
    void NotifySceneUnloaded();
    void NotifySceneLoaded(Scene& scene);

private:
    void RunFixedSteps();
    template <class Fn>
    void EachService(Fn&& fn);

    EngineDef def_;
    Engine* previous_ = nullptr;
    Time time_;
    Random random_;
    Input input_;
    EventLog events_{time_};
    RoutineScheduler routines_;
    Lifecycle lifecycle_{routines_};
    TemplateRegistry templates_;
    std::unique_ptr<AssetDatabase> assets_;
    Preferences prefs_;
    std::vector<std::pair<std::type_index, std::unique_ptr<Service>>> services_;
    SceneManager scenes_{*this};  // last: scenes go first, while everything they use still lives
    double fixedAccumulator_ = 0.0;
    float fixedFrameTime_ = 0.0f;
    bool quitRequested_ = false;
};

}  // namespace engine
