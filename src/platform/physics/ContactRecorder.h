#pragma once

// The world's listener: filters pairs by layer, buffers contacts during the step, and hears
// of joints and fixtures that Box2D destroys with their body. Physics .cpp files only.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Vector2.h"

namespace engine {

class Collider2D;
class CollisionMatrix;

struct ContactEvent {
    enum class Kind : std::uint8_t { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
    Kind kind = Kind::CollisionEnter;
    Ref<Collider2D> a, b;
    Vector2 relativeVelocity{};  // velocity of b minus a at the contact point, before solving
    Vector2 normal{};            // from a towards b
    int pointCount = 0;
    std::array<Vector2, 2> points{};
};

// One collider may be several Box2D fixtures (an edge polyline, a concave polygon), and each
// fixture pair is its own Box2D contact. The game wants one enter and one exit per pair of
// colliders, so touching fixture pairs are counted per collider pair: enter on the first,
// exit when the last one ends.
class ContactRecorder final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    ContactRecorder(const CollisionMatrix& matrix, int capacity);

    std::vector<ContactEvent>& Events() { return events_; }
    // Collider pairs touching now (for tests and the effectors' bookkeeping).
    int TouchingPairCount() const { return static_cast<int>(pairs_.size()); }

    // A touch of two fixtures begins or ends; buffers an event when it is the first or last
    // touch of their colliders.
    void BeginTouch(b2Fixture& a, b2Fixture& b, bool trigger, b2Contact* contact = nullptr);
    void EndTouch(b2Fixture& a, b2Fixture& b, bool trigger);

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    static Collider2D* ColliderOf(const b2Fixture* fixture) {
        return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    }

private:
    struct Pair {
        const Collider2D* a;
        const Collider2D* b;
        int touching;
    };
    // The count of touching fixture pairs after adding `delta`; the pair is forgotten at 0.
    int Count(const Collider2D* a, const Collider2D* b, int delta);

    const CollisionMatrix& matrix_;
    std::vector<ContactEvent> events_;
    std::vector<Pair> pairs_;
};

}  // namespace engine
