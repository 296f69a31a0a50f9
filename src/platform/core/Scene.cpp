/*
 * Owns a scene's objects and keeps its tree of them consistent. The objects_ list holds ownership
 * of each object, while roots_ holds plain pointers to those without a parent, so moving or
 * freeing an object has to deal with both. Teardown starts in DestroyAll, which goes through the
 * Lifecycle; Free then drops the memory of a subtree whose hooks have run.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

Scene::Scene(Engine& engine, int index, std::string name) : engine_(&engine), index_(index), name_(std::move(name)) {}

// Runs in the destructor body, while both lists still exist for the teardown to use.
Scene::~Scene() { DestroyAll(); }

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    Scene& home = parent ? parent->gameObject().GetScene() : *this;
    auto owned = std::make_unique<GameObject>(home, std::move(name));
    GameObject* object = owned.get();
    home.objects_.push_back(std::move(owned));
    // Every object may become a root (a character dropping from its parent in play): the list
    // of roots keeps room for all, so only creating objects grows it, never leaving a parent.
    if (home.roots_.capacity() < home.objects_.size()) home.roots_.reserve(home.objects_.capacity());
    home.AddRoot(*object);
    if (parent) object->transform().SetParent(parent, false);
    return object;
}

void Scene::AddRoot(GameObject& object) { roots_.push_back(&object); }

void Scene::RemoveRoot(GameObject& object) { std::erase(roots_, &object); }

// Without a slash only roots can match. "Canvas/Pause" looks for "Pause" under each root named
// "Canvas", moving on to the next such root when one lacks it.
GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->Name() != head) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    // Copy the list: fn may create objects.
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& o : objects_) all.push_back(o.get());
    for (GameObject* o : all) fn(*o);
}

// The object must belong to this scene: the search result is used unchecked.
std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::Adopt(GameObject& root) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (&o->GetScene() != this) {
            // Release has to come before scene_ changes, because GetScene() must still name the
            // old owner.
            objects_.push_back(o->GetScene().Release(*o));
            o->scene_ = this;
        }
        for (int i = 0; i < o->transform().ChildCount(); ++i) stack.push_back(&o->transform().GetChild(i)->gameObject());
    }
}

void Scene::Free(GameObject& root) {
    std::vector<GameObject*> subtree{&root};
    // The list grows while it is walked, so the index and size are read afresh: A with children B
    // and C, and D under B, gives A, B, C, D.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (int c = 0; c < subtree[i]->transform().ChildCount(); ++c)
            subtree.push_back(&subtree[i]->transform().GetChild(c)->gameObject());
    if (root.transform().Parent()) root.transform().DetachFromParent();
    else RemoveRoot(root);
    for (GameObject* o : subtree) o->Expire();
    std::erase_if(objects_, [](const auto& owned) { return !owned->IsAlive(); });
}

// Ends only because destroying a root also takes it out of roots_.
void Scene::DestroyAll() {
    while (!roots_.empty()) engine_->GetLifecycle().DestroyNow(*roots_.back());
}

}  // namespace engine
