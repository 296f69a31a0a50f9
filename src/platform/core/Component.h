#pragma once

#include <cstdint>

#include "platform/core/Object.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

// Something attached to a GameObject. Components receive the lifetime hooks; behaviours
// (Behaviour) add the per-frame hooks, routines and physics callbacks.
//
// Hooks of one component, in order: Awake once (when its object is created active, or on its
// first activation), OnEnable after Awake and on every later activation or enable, OnDisable on
// deactivation or disable, OnDestroy once when the object goes (only if Awake ran).
class Component : public Object {
public:
    Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // The engine whose scene holds this component's object: how a behaviour reaches time,
    // input, random draws, objects and services (`TweenService::Of(gameObject())`), rather
    // than through a global.
    Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, created and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Lower runs first within every phase; ties go by creation order. A type sets its own with
    // `static constexpr int kExecutionOrder = ...;`.
    int ExecutionOrder() const { return executionOrder_; }
    std::uint64_t CreationIndex() const { return creationIndex_; }
    bool IsAwake() const { return awake_; }
    // A Behaviour (AsBehaviour() in Behaviour.h casts without a dynamic_cast).
    bool IsBehaviour() const { return isBehaviour_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object's layer changed (colliders refilter their contacts). Only after Awake.
    virtual void OnLayerChanged() {}

private:
    friend class Behaviour;
    friend class GameObject;
    friend class Lifecycle;

    GameObject* owner_ = nullptr;
    std::uint64_t creationIndex_ = 0;
    int executionOrder_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not
    bool torn_ = false;             // destroyed; about to be freed
    bool isBehaviour_ = false;      // set by Behaviour's constructor
};

}  // namespace engine
