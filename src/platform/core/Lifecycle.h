#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class RoutineScheduler;

// Delivers the hooks of components and behaviours in the engine's order, and keeps the
// per-frame lists of behaviours. One per Engine.
//
// Creation batches: a scene build or a template instantiation runs inside a batch; the creation
// hooks of everything it made run when the outermost batch closes, sorted by execution order
// then creation order, so builders can wire references before any hook sees them.
class Lifecycle {
public:
    explicit Lifecycle(RoutineScheduler& routines) : routines_(routines) {}
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool InBatch() const { return batchDepth_ > 0; }

    // Called by GameObject and Component.
    void OnAttached(Component& component);
    void OnActiveInHierarchyChanged(GameObject& object, bool nowActive);
    void OnEnabledChanged(Component& component);
    void RequestDestroy(GameObject& object);

    // The frame's phases.
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    // Frees everything destroyed during the frame: OnDisable, OnDestroy, then the memory.
    void FlushDestroyed();
    // Tears a whole object tree down at once (scene unload, engine shutdown).
    void DestroyNow(GameObject& root);

    int BehaviourCount() const { return static_cast<int>(behaviours_.size() + pendingBehaviours_.size()); }

private:
    void Wake(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void MergePending();
    // Calls fn for every started, active and enabled behaviour whose type has the hook.
    template <class Fn>
    void ForEachRunnable(bool Behaviour::*hasHook, Fn&& fn);
    void Tear(GameObject& object);
    void Forget();

    RoutineScheduler& routines_;
    int batchDepth_ = 0;
    std::uint64_t nextCreationIndex_ = 1;
    std::vector<Component*> pendingAwake_;
    std::vector<Behaviour*> behaviours_;         // sorted by (execution order, creation)
    std::vector<Behaviour*> pendingBehaviours_;  // created since the last merge
    std::vector<Behaviour*> startQueue_;
    std::vector<Behaviour*> starting_;  // the queue being started; both keep their capacity
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Component*> scratch_;
};

}  // namespace engine
