#pragma once

namespace engine {

class Scene;
struct Time;

// An engine facility that takes part in the frame (physics, tweens, rendering, audio).
// Services are called in the order they were added, at these points of each frame:
//   input → OnFrameStart → per fixed step: FixedUpdate of behaviours, OnFixedStep →
//   Start → Update → routines → OnAfterRoutines → LateUpdate → OnRender →
//   destruction → scene loading → OnFrameEnd
class Service {
public:
    virtual ~Service() = default;
    virtual void OnFrameStart(const Time& time) {}
    virtual void OnFixedStep(const Time& time) {}
    virtual void OnAfterRoutines(const Time& time) {}
    virtual void OnRender(const Time& time) {}
    virtual void OnFrameEnd(const Time& time) {}
    // A scene is about to be torn down (its objects still exist).
    virtual void OnSceneUnloading(Scene& scene) {}
    // The scene has been torn down (its objects are gone) and the next one is not built yet.
    virtual void OnSceneUnloaded() {}
    // A scene has been built and its creation hooks have run.
    virtual void OnSceneLoaded(Scene& scene) {}
};

}  // namespace engine
