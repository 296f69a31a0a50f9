/*
 * Drives the game one frame at a time: it advances the clock, then takes input, services, fixed
 * steps, behaviour hooks, routines, destruction and scene loads through a set order. Service calls
 * made by EachService are guarded, so a service that throws is reported and the next one still
 * runs. New root objects go to the active scene, or to the persistent one when none is active.
 * Destroy only queues an object; the flush late in the frame frees it.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(const EngineDef& def) : def_(def), random_(def.seed), assets_(std::make_unique<AssetDatabase>(this)) {
    time_.fixedDeltaTime = def.fixedDeltaTime;
    assets_->RegisterResolver<const Template>([this](std::string_view name) { return templates_.Find(name); });
    SetErrorSink([this](std::string_view phase, std::string_view where, std::string_view what) {
        events_.Log("error", {{"phase", phase}, {"where", where}, {"what", what}});
    });
    // Remembers the engine that was current, so that the destructor can put it back when this one
    // goes.
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Objects go first (their OnDestroy may still call services), then the services.
    scenes_.UnloadAll();
    while (!services_.empty()) services_.pop_back();
    if (g_current == this) g_current = previous_;
    SetErrorSink({});
}

Engine* Engine::Current() { return g_current; }

template <class Fn>
void Engine::EachService(Fn&& fn) {
    for (auto& entry : services_) {
        Service& service = *entry.second;
        Guarded("service", typeid(service), [&] { fn(service); });
    }
}

void Engine::Frame(float unscaledDelta) {
    // A fixed frame time above 0 replaces the measured one; otherwise a negative delta counts as
    // 0, so unscaled time does not run backwards.
    unscaledDelta = fixedFrameTime_ > 0.0f ? fixedFrameTime_ : std::max(0.0f, unscaledDelta);
    time_.frameCount += 1;
    time_.unscaledDeltaTime = unscaledDelta;
    time_.unscaledTime += unscaledDelta;
    time_.deltaTime = unscaledDelta * time_.TimeScale();
    time_.time += time_.deltaTime;

    input_.BeginFrame();
    EachService([&](Service& s) { s.OnFrameStart(time_); });
    RunFixedSteps();
    lifecycle_.RunStart();
    lifecycle_.RunUpdate();
    routines_.Run(time_);
    EachService([&](Service& s) { s.OnAfterRoutines(time_); });
    lifecycle_.RunLateUpdate();
    EachService([&](Service& s) { s.OnRender(time_); });
    // Runs after rendering and before scene loads, so objects destroyed during the frame take part
    // in its render phase but are gone when a new scene comes in.
    lifecycle_.FlushDestroyed();
    Guarded("scene load", "SceneManager", [&] { scenes_.ProcessLoads(); });
    EachService([&](Service& s) { s.OnFrameEnd(time_); });
}

void Engine::RunFixedSteps() {
    // The step counts scaled time; a long frame simulates at most maximumDeltaTime of it.
    fixedAccumulator_ += std::min(time_.deltaTime, time_.maximumDeltaTime);
    const double step = time_.fixedDeltaTime;
    const float frameDelta = time_.deltaTime;
    // With a step of 0.02, a frame of 0.05 from an empty accumulator runs two steps and keeps
    // about 0.01; the next such frame reaches 0.06 and runs three. The 1e-9 lets a sum that
    // rounding left just short still count, and a step of 0 runs nothing instead of looping
    // forever.
    while (step > 0.0 && fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        // Hooks and services inside the step read the step length as deltaTime; the frame's own
        // value is put back after each step, for Update and the later phases.
        time_.deltaTime = time_.fixedDeltaTime;
        lifecycle_.RunFixedUpdate();
        EachService([&](Service& s) { s.OnFixedStep(time_); });
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    Scene* scene = scenes_.Active() ? scenes_.Active() : &scenes_.Persistent();
    return scene->CreateObject(std::move(name), parent);
}

GameObject* Engine::Instantiate(const Template& t, Transform* parent) {
    Scene* scene = parent ? &parent->gameObject().GetScene()
                          : (scenes_.Active() ? scenes_.Active() : &scenes_.Persistent());
    // The batch holds back every Awake until the whole hierarchy stands, so a hook can look up its
    // siblings and children.
    lifecycle_.BeginBatch();
    GameObject* root = nullptr;
    try {
        root = t.Build(*scene, parent);
    } catch (...) {
        // The batch has to close on this path too: a depth left above 0 would keep later
        // components waiting for their Awake.
        lifecycle_.EndBatch();
        throw;
    }
    lifecycle_.EndBatch();
    return root;
}

GameObject* Engine::Instantiate(std::string_view templateName, Transform* parent) {
    const Template* t = templates_.Find(templateName);
    if (!t) {
        ReportError("Instantiate", std::string(templateName), "no template of that name");
        return nullptr;
    }
    return Instantiate(*t, parent);
}

void Engine::Destroy(GameObject* object) {
    if (object) lifecycle_.RequestDestroy(*object);
}

void Engine::NotifySceneUnloading(Scene& scene) {
    EachService([&](Service& s) { s.OnSceneUnloading(scene); });
}

void Engine::NotifySceneUnloaded() {
    EachService([&](Service& s) { s.OnSceneUnloaded(); });
}

void Engine::NotifySceneLoaded(Scene& scene) {
    EachService([&](Service& s) { s.OnSceneLoaded(scene); });
    events_.Log("scene_loaded", {{"index", scene.Index()}, {"name", scene.Name()}});
}

}  // namespace engine
