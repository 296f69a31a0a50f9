#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {

class Collision2D;
class Collider2D;

// A component with per-frame hooks, routines and physics callbacks: what game code derives from.
//
// Per frame, in this order across all behaviours (each phase by execution order, then creation
// order): FixedUpdate in every fixed step, then the physics callbacks of that step; Start once
// before the first Update in which the behaviour is enabled and active; Update; routines;
// tweens; LateUpdate.
class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }

    // Starts a routine hosted by this behaviour: it runs at once up to its first wait, then
    // from the routine phase of later frames. It ends when it returns, on StopRoutine or
    // StopAllRoutines, or when this object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    bool IsStarted() const { return started_; }

    // Physics callbacks, delivered after the fixed step in which they happened, to the
    // behaviours of both objects (also to disabled behaviours of active objects).
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    // The primary pointer was pressed on one of this object's own colliders.
    virtual void OnPointerDown() {}

protected:
    virtual void Start() {}
    // The base versions do nothing and note that this type has none of its own, so the frame
    // loop stops calling them (most behaviours of a level have no per-frame work). An override
    // never needs to call them.
    virtual void Update() { ownUpdate_ = false; }
    virtual void LateUpdate() { ownLateUpdate_ = false; }
    virtual void FixedUpdate() { ownFixedUpdate_ = false; }

private:
    friend class Lifecycle;
    bool started_ = false;
    bool startQueued_ = false;
    bool ownUpdate_ = true;
    bool ownLateUpdate_ = true;
    bool ownFixedUpdate_ = true;
};

// The component as a behaviour, or null: what a dynamic_cast gives, for a loop that asks it of
// every component of an object (a contact's delivery, activation).
inline Behaviour* AsBehaviour(Component& component) {
    return component.IsBehaviour() ? static_cast<Behaviour*>(&component) : nullptr;
}

}  // namespace engine
