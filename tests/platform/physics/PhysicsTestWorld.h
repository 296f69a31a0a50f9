/*
 * Gives the physics tests an engine with a physics world, short ways to put balls and walls in it,
 * and a component that logs the callbacks its object hears. The engine creates and destroys the
 * objects, so the helpers hand out plain pointers that are valid no longer than the objects. A
 * test builds the world, places its objects, calls Step and then reads the bodies or the log.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

// An engine with a physics world and helpers to put bodies in it; frames of exactly one
// fixed step each, so "Step(n)" is n physics steps.
struct PhysicsTestWorld {
    // Must stay declared before world: members are initialised in this order, and world's
    // initialiser calls AddService on the engine.
    engine::Engine engine;
    engine::PhysicsWorld& world;

    explicit PhysicsTestWorld(engine::Vector2 gravity = {0.0f, -9.81f})
        : world(engine.AddService<engine::PhysicsWorld>(engine, Def(gravity))) {}

    // Static because it runs in the constructor's initialiser list; settings other than gravity
    // keep their defaults.
    static engine::PhysicsWorldDef Def(engine::Vector2 gravity) {
        engine::PhysicsWorldDef def;
        def.gravity = gravity;
        return def;
    }

    engine::GameObject* Object(const std::string& name, engine::Vector2 at, float z = 0.0f) {
        engine::GameObject* o = engine.CreateObject(name);
        // Placed before the caller adds components, so a body or collider starts out at this spot.
        o->transform().SetPosition({at.x, at.y, z});
        return o;
    }
    engine::Rigidbody2D* Ball(const std::string& name, engine::Vector2 at, float radius = 0.5f,
                              const engine::Rigidbody2DDef& body = {}) {
        engine::GameObject* o = Object(name, at);
        auto* rb = o->AddComponent<engine::Rigidbody2D>(body);
        engine::CircleCollider2DDef circle;
        circle.radius = radius;
        o->AddComponent<engine::CircleCollider2D>(circle);
        return rb;
    }
    // A static box (no body).
    engine::BoxCollider2D* Wall(const std::string& name, engine::Vector2 at, engine::Vector2 size) {
        // The size is the full extent: a floor at y = -0.5 with height 1 has its top at 0.
        engine::BoxCollider2DDef box;
        box.size = size;
        return Object(name, at)->AddComponent<engine::BoxCollider2D>(box);
    }

    void Step(int steps = 1) {
        // A frame lasts one fixed step of unscaled time. With a time scale of 0, or with
        // simulation by script, the frames still run but the bodies stay put.
        for (int i = 0; i < steps; ++i) engine.Frame(engine.GetTime().fixedDeltaTime);
    }
};

// Records every physics callback its object receives.
class ContactLog : public engine::Behaviour {
public:
    struct Entry {
        // Names and tags are copied, so an entry can still be read after the other object is
        // destroyed.
        std::string what;   // "enter", "exit", "trigger", "trigger-exit", "press"
        std::string other;  // the other object's name
        std::string tag;    // the other object's tag
        engine::Vector2 relativeVelocity{};
    };
    std::vector<Entry> entries;
    std::function<void(const engine::Collision2D&)> onEnter;

    int Count(const std::string& what) const {
        int n = 0;
        // Compares the whole word, so counting "trigger" leaves out "trigger-exit".
        for (const auto& e : entries) n += e.what == what ? 1 : 0;
        return n;
    }

    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        entries.push_back({"enter", c.gameObject->Name(), c.gameObject->Tag(), c.relativeVelocity});
        // Runs after the entry is stored, so a handler that looks at entries finds this hit
        // already there.
        if (onEnter) onEnter(c);
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override {
        entries.push_back({"exit", c.gameObject->Name(), c.gameObject->Tag(), c.relativeVelocity});
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        entries.push_back({"trigger", other.gameObject().Name(), other.gameObject().Tag(), {}});
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        entries.push_back({"trigger-exit", other.gameObject().Name(), other.gameObject().Tag(), {}});
    }
    void OnPointerDown() override { entries.push_back({"press", "", "", {}}); }
};
