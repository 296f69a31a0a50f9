/*
 * Keeps an object's layer, components, activity and place among its scene's roots up to date, and
 * tells the components or the lifecycle what changed. Activity in the hierarchy is cached: a
 * change of the object's own flag or of its parent recomputes it, and the result is passed down
 * the subtree.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : Object(std::move(name)), scene_(&scene), transform_(*this) {}

Engine& GameObject::GetEngine() const { return scene_->GetEngine(); }

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    layer = std::clamp(layer, 0, 31);
    if (layer == layer_) return;
    layer_ = layer;
    for (const auto& c : components_)
        if (c->awake_) c->OnLayerChanged();
}

// Owner, order and storage are settled before OnAttached, because that call may run Awake at once,
// and Awake may already ask for its object or look up components on it.
void GameObject::Attach(std::unique_ptr<Component> component, int executionOrder) {
    Component& c = *component;
    c.owner_ = this;
    c.executionOrder_ = executionOrder;
    components_.push_back(std::move(component));
    scene_->GetEngine().GetLifecycle().OnAttached(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

// Under a parent the object leaves the root list and, if need be, moves to the parent's scene.
// Without one it becomes a root of the scene it is in, unless already listed.
void GameObject::OnParentChanged() {
    Transform* parent = transform_.Parent();
    Scene& target = parent ? parent->gameObject().GetScene() : *scene_;
    if (parent) {
        scene_->RemoveRoot(*this);
        if (&target != scene_) target.Adopt(*this);
    } else if (std::find(scene_->roots_.begin(), scene_->roots_.end(), this) == scene_->roots_.end()) {
        scene_->AddRoot(*this);
    }
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.Parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // An unchanged result ends the walk, since the children depend on nothing else above them.
    // Activating a child of an inactive parent therefore sets only its own flag, and its hooks
    // wait for the parent.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Parents hear first on the way up, children first on the way down, as objects nest.
    Lifecycle& lifecycle = scene_->GetEngine().GetLifecycle();
    if (now) lifecycle.OnActiveInHierarchyChanged(*this, true);
    for (int i = 0; i < transform_.ChildCount(); ++i) transform_.GetChild(i)->gameObject().RefreshActiveInHierarchy();
    if (!now) lifecycle.OnActiveInHierarchyChanged(*this, false);
}

// For an object that is not a root, the search runs to the end and the result equals the number of
// roots.
int GameObject::RootIndex() const {
    const auto& roots = scene_->Roots();
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

std::string GameObject::Path() const {
    std::string path = Name();
    for (const Transform* t = transform_.Parent(); t; t = t->Parent()) path = t->gameObject().Name() + "/" + path;
    return path;
}

}  // namespace engine
