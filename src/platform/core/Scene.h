#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Transform;

// A set of objects that is loaded and unloaded together. The engine has at most one loaded
// scene at a time besides the persistent scene, which holds the objects that outlive loads.
class Scene {
public:
    Scene(Engine& engine, int index, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Engine& GetEngine() const { return *engine_; }
    int Index() const { return index_; }  // -1 for the persistent scene
    const std::string& Name() const { return name_; }

    // Creates an active object with a transform and nothing else. With a parent, the object
    // joins the parent's scene.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);

    // Root objects in order.
    const std::vector<GameObject*>& Roots() const { return roots_; }
    // Finds an object by name or path ("Canvas/Pause"), active or not; null when none.
    GameObject* Find(std::string_view path) const;
    int ObjectCount() const { return static_cast<int>(objects_.size()); }
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneManager;

    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    // Moves a whole subtree (already reparented) from its old scene into this one.
    void Adopt(GameObject& root);
    std::unique_ptr<GameObject> Release(GameObject& object);
    // Frees a subtree whose hooks have run.
    void Free(GameObject& root);
    void DestroyAll();

    Engine* engine_;
    int index_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
