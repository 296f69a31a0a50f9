/*
 * Keeps a table of scene builders and swaps the loaded scene at a frame's end. LoadAsync only
 * records a request; ProcessLoads picks it up a frame later and hands it to Swap, which tears down
 * the old scene before building the new one. The persistent scene exists from construction and is
 * untouched by swaps.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, -1, "Persistent")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int index, std::string name, Builder builder) {
    // Registering an index again replaces its entry.
    std::erase_if(entries_, [&](const Entry& e) { return e.index == index; });
    entries_.push_back({index, std::move(name), std::move(builder)});
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.index < b.index; });
}

const SceneManager::Entry* SceneManager::Find(int index) const {
    for (const Entry& e : entries_)
        if (e.index == index) return &e;
    return nullptr;
}

bool SceneManager::IsRegistered(int index) const { return Find(index) != nullptr; }

int SceneManager::IndexOf(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return e.index;
    return -1;
}

const std::string& SceneManager::NameOf(int index) const {
    // Gives unknown indices something lasting to refer to; a reference to a real name holds only
    // until the next Register.
    static const std::string none;
    const Entry* e = Find(index);
    return e ? e->name : none;
}

std::vector<int> SceneManager::Indices() const {
    std::vector<int> out;
    for (const Entry& e : entries_) out.push_back(e.index);
    return out;
}

bool SceneManager::LoadAsync(int index, std::function<void()> onLoaded) {
    if (!Find(index)) return false;
    // Replacing a request drops its callback and restarts the wait: one made in frame 10 and
    // replaced in 11 completes in 12.
    pending_ = Request{index, std::move(onLoaded), engine_.GetTime().frameCount};
    return true;
}

void SceneManager::ProcessLoads() {
    // A request made in frame N completes at the end of frame N + 1: the caller's frame
    // always goes on with the old scene, as a background load would.
    if (!pending_ || pending_->requestedFrame >= engine_.GetTime().frameCount) return;
    Request request = std::move(*pending_);
    // Cleared before Swap, so a LoadAsync made by a hook, the builder or onLoaded is kept for the
    // next frame.
    pending_.reset();
    Swap(request);
}

void SceneManager::Swap(const Request& request) {
    // Points into entries_, so nothing run before the builder returns may call Register.
    const Entry& entry = *Find(request.index);
    if (active_) {
        engine_.NotifySceneUnloading(*active_);
        active_.reset();
        engine_.NotifySceneUnloaded();
    }
    active_ = std::make_unique<Scene>(engine_, entry.index, entry.name);
    Lifecycle& lifecycle = engine_.GetLifecycle();
    lifecycle.BeginBatch();
    try {
        entry.builder(*active_);
    } catch (...) {
        // Closes the batch on failure too, or its depth would stay raised and hold back later
        // creation hooks.
        lifecycle.EndBatch();
        throw;
    }
    lifecycle.EndBatch();
    engine_.NotifySceneLoaded(*active_);
    if (request.onLoaded) request.onLoaded();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().Root()->gameObject();
    if (&root.GetScene() == persistent_.get()) return;
    // Must precede Adopt, after which GetScene() is already the persistent scene.
    root.GetScene().RemoveRoot(root);
    persistent_->Adopt(root);
    persistent_->AddRoot(root);
}

void SceneManager::UnloadAll() {
    if (active_) {
        engine_.NotifySceneUnloading(*active_);
        active_.reset();
    }
    persistent_->DestroyAll();
}

}  // namespace engine
