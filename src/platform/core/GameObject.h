#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class Engine;
class Scene;
class Behaviour;

// A scene object: a name, a tag, a layer, an active flag, a transform and components.
// It is active in the hierarchy only when it and all its parents are active.
// Objects are created by a Scene (or by instantiating a Template) and owned by it.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }
    // The engine of the object's scene (a data asset holding an object reaches it this way).
    Engine& GetEngine() const;

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Physics layer, 0..31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activating runs the creation hook of components not yet created, then OnEnable;
    // deactivating runs OnDisable and ends the routines of its behaviours, for the whole subtree.
    void SetActive(bool active);

    // Adds a component constructed from args; its hooks follow the rules of Lifecycle.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned), ExecutionOrderOf<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (int i = 0; i < transform_.ChildCount(); ++i)
            if (T* t = transform_.GetChild(i)->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents<T>(out);
        for (int i = 0; i < transform_.ChildCount(); ++i)
            transform_.GetChild(i)->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // "Parent/Child" path from the scene root, for messages and the script's click step.
    std::string Path() const;
    // True once Destroy was asked for this object or an ancestor; it goes at the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

private:
    friend class Transform;
    friend class Lifecycle;
    friend class Scene;

    template <class T>
    static constexpr int ExecutionOrderOf() {
        if constexpr (requires { T::kExecutionOrder; }) return T::kExecutionOrder;
        else return 0;
    }
    void Attach(std::unique_ptr<Component> component, int executionOrder);
    void OnParentChanged();
    void RefreshActiveInHierarchy();
    int RootIndex() const;
    void Expire() { EndLife(); }

    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
};

}  // namespace engine
