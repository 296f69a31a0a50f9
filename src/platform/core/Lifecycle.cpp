/*
 * Decides when the hooks of components run and keeps the lists that the frame phases walk. An
 * attached component wakes at once, when the outermost batch ends, or on its object's first
 * activation; waking leads to OnEnable, which queues a behaviour's Start. New behaviours wait in a
 * pending list until the next phase merges them into the sorted one. Destruction is queued as
 * well: tearing down delivers the last hooks, takes the components out of the lists and only then
 * frees the objects.
 */
#include "platform/core/Lifecycle.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/Behaviour.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {

// Components with orders 0, -5, 0 and creation indices 3, 9, 7 run as 9, 3, 7.
bool ByOrder(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->CreationIndex() < b->CreationIndex();
}

template <class Fn>
void Hook(Component& c, const char* phase, Fn&& fn) {
    Guarded(phase, typeid(c), fn);
}

// Objects of a subtree, parents before children.
void Collect(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (int i = 0; i < root.transform().ChildCount(); ++i) Collect(root.transform().GetChild(i)->gameObject(), out);
}

}  // namespace

// Hook delivery ---------------------------------------------------------------------------

void Lifecycle::Wake(Component& c) {
    // Set before the hook, so that a SetEnabled call inside Awake is acted on. Such a call may
    // already have delivered OnEnable, which is why enableDelivered_ is checked before enabling
    // below.
    c.awake_ = true;
    Hook(c, "Awake", [&] { c.Awake(); });
    if (c.enabled_ && c.gameObject().ActiveInHierarchy() && !c.enableDelivered_) Enable(c);
}

void Lifecycle::Enable(Component& c) {
    // Set before the hook, so that a component that disables itself inside OnEnable still gets its
    // OnDisable.
    c.enableDelivered_ = true;
    Hook(c, "OnEnable", [&] { c.OnEnable(); });
    // The startQueued_ flag keeps a behaviour that is switched off and on before its Start from
    // entering the queue twice.
    if (auto* b = AsBehaviour(c); b && !b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        startQueue_.push_back(b);
    }
}

void Lifecycle::Disable(Component& c) {
    if (!c.enableDelivered_) return;
    c.enableDelivered_ = false;
    Hook(c, "OnDisable", [&] { c.OnDisable(); });
}

// Creation ----------------------------------------------------------------------------------

void Lifecycle::OnAttached(Component& c) {
    c.creationIndex_ = nextCreationIndex_++;
    if (auto* b = AsBehaviour(c)) pendingBehaviours_.push_back(b);
    // Inside a batch even components of inactive objects are noted, as activity is checked when
    // the batch ends. Outside one, a component on an inactive object is left for the first
    // activation.
    if (InBatch()) {
        pendingAwake_.push_back(&c);
    } else if (c.gameObject().ActiveInHierarchy()) {
        Wake(c);
    }
}

void Lifecycle::EndBatch() {
    // Batches nest: an Instantiate during a scene build leaves its hooks to the outermost batch.
    if (--batchDepth_ > 0) return;
    while (!pendingAwake_.empty()) {
        std::vector<Component*> batch;
        // Swapped out first, because an Awake may open a batch of its own, which fills and drains
        // pendingAwake_ while this loop is still walking its own list.
        batch.swap(pendingAwake_);
        std::stable_sort(batch.begin(), batch.end(), ByOrder);
        for (Component* c : batch) {
            // A component can be listed twice, by its attachment and by an activation within the
            // batch; the awake_ test drops the second entry.
            if (!c->awake_ && c->gameObject().ActiveInHierarchy() && !c->gameObject().IsDestroyRequested()) Wake(*c);
        }
    }
}

// Activation ----------------------------------------------------------------------------------

void Lifecycle::OnActiveInHierarchyChanged(GameObject& object, bool nowActive) {
    for (const auto& owned : object.Components()) {
        Component& c = *owned;
        if (nowActive) {
            if (!c.awake_) {
                if (InBatch()) pendingAwake_.push_back(&c);
                else Wake(c);
            } else if (c.enabled_) {
                Enable(c);
            }
        } else {
            if (c.awake_) Disable(c);
            // Deactivating the object ends the routines even of a disabled behaviour, whereas
            // disabling a behaviour alone goes through OnEnabledChanged and leaves them running.
            if (auto* b = AsBehaviour(c)) routines_.StopAll(*b);
        }
    }
}

void Lifecycle::OnEnabledChanged(Component& c) {
    // Before Awake or on an inactive object the flag is merely stored; Wake or the next activation
    // reads it.
    if (!c.awake_ || !c.gameObject().ActiveInHierarchy()) return;
    if (c.enabled_) Enable(c);
    else Disable(c);
}

// Phases ----------------------------------------------------------------------------------

void Lifecycle::MergePending() {
    if (pendingBehaviours_.empty()) return;
    std::stable_sort(pendingBehaviours_.begin(), pendingBehaviours_.end(), ByOrder);
    const size_t middle = behaviours_.size();
    behaviours_.insert(behaviours_.end(), pendingBehaviours_.begin(), pendingBehaviours_.end());
    pendingBehaviours_.clear();
    // Both halves are sorted by now, so one merge is enough: orders 0, 10 and a new 5 become 0, 5,
    // 10.
    std::inplace_merge(behaviours_.begin(), behaviours_.begin() + static_cast<std::ptrdiff_t>(middle), behaviours_.end(),
                       ByOrder);
}

template <class Fn>
void Lifecycle::ForEachRunnable(bool Behaviour::*hasHook, Fn&& fn) {
    MergePending();
    // Indexes, not iterators: hooks may create behaviours (they wait in pendingBehaviours_).
    const size_t count = behaviours_.size();
    // The count is fixed after the merge, so a behaviour created by a hook is not visited in this
    // pass. One created in Update also misses this frame's LateUpdate, because started_ is not set
    // until the next RunStart.
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // IsActiveAndEnabled, spelled out so that it inlines: this runs for every behaviour
        // of the scene three times a frame.
        if (b->started_ && b->*hasHook && b->enabled_ && b->awake_ && b->gameObject().ActiveInHierarchy()) fn(*b);
    }
}

void Lifecycle::RunFixedUpdate() {
    ForEachRunnable(&Behaviour::ownFixedUpdate_,
                    [](Behaviour& b) { Hook(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
}

void Lifecycle::RunStart() {
    // A pooled object's first activation in play queues its starts: the two queues trade
    // buffers instead of dropping one, and creation indices are unique, so a plain sort gives
    // the stable order without the temporary buffer a stable sort takes.
    while (!startQueue_.empty()) {
        starting_.swap(startQueue_);
        std::sort(starting_.begin(), starting_.end(), ByOrder);
        for (Behaviour* b : starting_) {
            // Cleared even when the behaviour is skipped below, so that its next OnEnable can
            // queue it again.
            b->startQueued_ = false;
            if (b->started_ || !b->IsActiveAndEnabled() || b->gameObject().IsDestroyRequested()) continue;
            // Set before the hook: a Start that throws is reported once and not tried again.
            b->started_ = true;
            Hook(*b, "Start", [&] { b->Start(); });
        }
        starting_.clear();
    }
}

void Lifecycle::RunUpdate() {
    ForEachRunnable(&Behaviour::ownUpdate_, [](Behaviour& b) { Hook(b, "Update", [&] { b.Update(); }); });
}

void Lifecycle::RunLateUpdate() {
    ForEachRunnable(&Behaviour::ownLateUpdate_, [](Behaviour& b) { Hook(b, "LateUpdate", [&] { b.LateUpdate(); }); });
}

// Destruction ---------------------------------------------------------------------------------

void Lifecycle::RequestDestroy(GameObject& object) {
    if (object.destroyRequested_) return;
    std::vector<GameObject*> subtree;
    Collect(object, subtree);
    // Marking the whole subtree makes a later request for a child a no-op and keeps pending Awake
    // and Start hooks from running on it.
    for (GameObject* o : subtree) o->destroyRequested_ = true;
    destroyQueue_.push_back(&object);
}

void Lifecycle::Tear(GameObject& root) {
    std::vector<GameObject*> subtree;
    Collect(root, subtree);
    scratch_.clear();
    for (GameObject* o : subtree) {
        o->destroyRequested_ = true;
        for (const auto& owned : o->Components()) {
            Component& c = *owned;
            if (c.awake_) Disable(c);
            if (auto* b = AsBehaviour(c)) routines_.StopAll(*b);
            scratch_.push_back(&c);
        }
    }
    // OnDestroy waits until the whole subtree has been disabled, and every object in it still
    // exists while these hooks run.
    for (Component* c : scratch_)
        if (c->awake_) Hook(*c, "OnDestroy", [&] { c->OnDestroy(); });
    for (Component* c : scratch_) c->torn_ = true;
    // The lists hold plain pointers and the test reads torn_ from the component itself, so this
    // has to come before Free.
    Forget();
    root.GetScene().Free(root);
}

void Lifecycle::Forget() {
    auto isGone = [](const Component* c) { return c->torn_; };
    std::erase_if(behaviours_, isGone);
    std::erase_if(pendingBehaviours_, isGone);
    std::erase_if(startQueue_, isGone);
    std::erase_if(pendingAwake_, isGone);
}

void Lifecycle::FlushDestroyed() {
    // An OnDestroy hook may ask for further destruction; those objects land in the emptied queue
    // and go in the same flush.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<GameObject>> queue;
        queue.swap(destroyQueue_);
        for (auto& ref : queue)
            if (GameObject* o = ref.Get()) Tear(*o);
    }
}

void Lifecycle::DestroyNow(GameObject& root) { Tear(root); }

}  // namespace engine
