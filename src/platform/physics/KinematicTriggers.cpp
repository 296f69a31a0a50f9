/*
 * Finds trigger overlaps between non-dynamic bodies with broad-phase queries and remembers them as
 * fixture pairs. Update starts a new stamp and queries around each moving kinematic body; Visit
 * then refreshes a known pair or adds a new one and calls BeginTouch. EndUnseen afterwards closes
 * the pairs that the pass should have reached but did not. Each listed pair stands for one open
 * BeginTouch, which EndUnseen or Forget matches with one EndTouch.
 */
#include "platform/physics/KinematicTriggers.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

// The exact test after the query: the broad phase compares padded boxes, so it also reports
// fixtures that are merely near.
bool Overlap(const b2Fixture& a, const b2Fixture& b) {
    for (int i = 0; i < a.GetShape()->GetChildCount(); ++i)
        for (int j = 0; j < b.GetShape()->GetChildCount(); ++j)
            if (b2TestOverlap(a.GetShape(), i, b.GetShape(), j, a.GetBody()->GetTransform(), b.GetBody()->GetTransform()))
                return true;
    return false;
}

// Box2D leaves these pairs alone; a pair with a dynamic body is its own business.
bool NeitherDynamic(const b2Fixture& a, const b2Fixture& b) {
    return a.GetBody()->GetType() != b2_dynamicBody && b.GetBody()->GetType() != b2_dynamicBody;
}

bool Moving(const b2Body& body) { return body.GetType() == b2_kinematicBody && body.IsAwake(); }

}  // namespace

KinematicTriggers::KinematicTriggers(ContactRecorder& recorder, const CollisionMatrix& matrix, int capacity)
    : recorder_(recorder), matrix_(matrix) {
    pairs_.reserve(static_cast<size_t>(std::max(capacity, 1)));
}

// At least one side must be a sensor, and the two colliders must belong to different objects,
// whose layers must collide.
bool KinematicTriggers::Candidates(const b2Fixture* own, const b2Fixture* other) const {
    if (other->GetBody() == own->GetBody() || !NeitherDynamic(*own, *other)) return false;
    if (!own->IsSensor() && !other->IsSensor()) return false;
    const Collider2D* a = ContactRecorder::ColliderOf(own);
    const Collider2D* b = ContactRecorder::ColliderOf(other);
    return &a->gameObject() != &b->gameObject() && matrix_.Collides(a->gameObject().Layer(), b->gameObject().Layer());
}

void KinematicTriggers::Update(b2World& world, const std::vector<Rigidbody2D*>& bodies) {
    ++stamp_;
    struct Query final : b2QueryCallback {
        KinematicTriggers& self;
        b2Fixture* own = nullptr;
        explicit Query(KinematicTriggers& s) : self(s) {}
        bool ReportFixture(b2Fixture* other) override {
            self.Visit(own, other);
            // False would stop the query at the first fixture found.
            return true;
        }
    } query(*this);
    for (Rigidbody2D* rb : bodies) {
        b2Body* body = rb->Body();
        // A disabled body has no broad-phase proxies, so its fixtures have no box for GetAABB to
        // return.
        if (!body || !body->IsEnabled() || !Moving(*body)) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            query.own = f;
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) world.QueryAABB(&query, f->GetAABB(child));
        }
    }
    EndUnseen();
}

void KinematicTriggers::Visit(b2Fixture* own, b2Fixture* other) {
    if (!Candidates(own, other) || !Overlap(*own, *other)) return;
    // Two moving bodies find each other, so a pair can be visited twice in one pass. Ordering by
    // address makes both visits reach one entry, and the second only writes the same stamp again.
    b2Fixture* a = std::min(own, other);
    b2Fixture* b = std::max(own, other);
    auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.a == a && p.b == b; });
    if (it != pairs_.end()) {
        it->seen = stamp_;
        return;
    }
    pairs_.push_back({a, b, stamp_});
    recorder_.BeginTouch(*a, *b, true);
}

void KinematicTriggers::EndUnseen() {
    // Going backwards, the entry moved into slot i from the back has already been checked. Of
    // three pairs, dropping index 1 moves index 2 there, and the loop goes on to 0.
    for (size_t i = pairs_.size(); i-- > 0;) {
        const Pair p = pairs_[i];
        if (p.seen == stamp_) continue;
        // Unvisited because both rest where they were: the overlap holds.
        const b2Body& ba = *p.a->GetBody();
        const b2Body& bb = *p.b->GetBody();
        // A pair also ends when a body was disabled, or became dynamic and so passed to Box2D's
        // own contacts. This reads both fixtures, so none may be destroyed while still listed.
        const bool stillAtRest = ba.IsEnabled() && bb.IsEnabled() && !Moving(ba) && !Moving(bb) && NeitherDynamic(*p.a, *p.b);
        if (stillAtRest) continue;
        pairs_[i] = pairs_.back();
        pairs_.pop_back();
        recorder_.EndTouch(*p.a, *p.b, true);
    }
}

// Must run while the fixture and its collider still exist, since EndTouch reads the collider from
// it. The loop does not stop at the first match: one fixture may be in several pairs.
void KinematicTriggers::Forget(const b2Fixture* fixture) {
    for (size_t i = pairs_.size(); i-- > 0;) {
        const Pair p = pairs_[i];
        if (p.a != fixture && p.b != fixture) continue;
        pairs_[i] = pairs_.back();
        pairs_.pop_back();
        recorder_.EndTouch(*p.a, *p.b, true);
    }
}

}  // namespace engine
