#pragma once

// Physics .cpp files only.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine {

class CollisionMatrix;
class ContactRecorder;
class Rigidbody2D;

// Trigger overlaps between two bodies that are not dynamic. Box2D makes no contact at all
// between a kinematic body and a static or kinematic one, but the game's triggers need them: a
// bomb's blast (a kinematic trigger) breaks the static grass it grows over. After each step this
// finds those overlaps itself and reports them through the recorder, as trigger enter and exit
// like any other.
//
// Only awake kinematic bodies are looked at: a body at rest cannot start or end an overlap
// with something that does not move either.
class KinematicTriggers {
public:
    KinematicTriggers(ContactRecorder& recorder, const CollisionMatrix& matrix, int capacity);

    void Update(b2World& world, const std::vector<Rigidbody2D*>& bodies);
    // The fixture is about to be destroyed: its overlaps end now.
    void Forget(const b2Fixture* fixture);

    int OverlapCount() const { return static_cast<int>(pairs_.size()); }

private:
    struct Pair {
        b2Fixture* a;
        b2Fixture* b;
        std::uint32_t seen;
    };
    void Visit(b2Fixture* own, b2Fixture* other);
    bool Candidates(const b2Fixture* own, const b2Fixture* other) const;
    void EndUnseen();

    ContactRecorder& recorder_;
    const CollisionMatrix& matrix_;
    std::vector<Pair> pairs_;
    std::uint32_t stamp_ = 0;
};

}  // namespace engine
