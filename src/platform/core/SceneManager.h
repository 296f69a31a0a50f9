#pragma once

#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Scene;

// Scenes registered by index, each a builder function, and the loading of one at a time.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    void Register(int index, std::string name, Builder builder);
    bool IsRegistered(int index) const;
    // -1 when no scene has that name.
    int IndexOf(std::string_view name) const;
    const std::string& NameOf(int index) const;
    // Registered indices in ascending order.
    std::vector<int> Indices() const;

    // Loads in the background: the call returns at once; at the end of the next frame the new
    // scene replaces the current one (its objects are destroyed, the new ones built and
    // created), then onLoaded runs on the frame thread. A request made while another is
    // pending replaces it. Unregistered indices are refused (false).
    bool LoadAsync(int index, std::function<void()> onLoaded = {});
    bool IsLoading() const { return pending_.has_value(); }

    // The loaded scene (null before the first load) and the scene of objects kept across loads.
    Scene* Active() const { return active_.get(); }
    Scene& Persistent() const { return *persistent_; }
    // Moves a root object and its subtree to the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    // Called by the engine at the end of every frame.
    void ProcessLoads();
    // Destroys the loaded scene and the persistent one (engine shutdown).
    void UnloadAll();

private:
    struct Entry {
        int index;
        std::string name;
        Builder builder;
    };
    struct Request {
        int index;
        std::function<void()> onLoaded;
        std::int64_t requestedFrame;
    };
    const Entry* Find(int index) const;
    void Swap(const Request& request);

    Engine& engine_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<Request> pending_;
};

}  // namespace engine
