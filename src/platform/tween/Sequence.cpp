/*
 * Turns each building call into one operation on the service's timeline. The public methods wrap
 * that operation in a lambda, and Build runs it only after finding the slots it needs. They return
 * the sequence itself either way, so a chain of calls goes on even when one has no effect.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/tween/TweenService.h"

namespace engine {

namespace {

using Placement = TweenTimeline::Placement;

}  // namespace

// Hands the sequence's and the child's slots to the timeline; nothing when either is dead.
template <class Fn>
void Sequence::Build(const Tween* child, Fn&& fn) {
    TweenService* service = Service();
    TweenTimeline::Entry self;
    TweenTimeline::Entry other;
    // The sequence is resolved first, then the child; a null child means the operation needs none,
    // and `other` stays default.
    if (!service || !service->EntryOf(*this, self)) return;
    if (child && !service->EntryOf(*child, other)) return;
    fn(service->Timeline(), self, other);
}

Sequence& Sequence::Append(Tween tween) {
    Build(&tween, [](TweenTimeline& t, auto s, auto c) { t.Add(s, c, Placement::Append, 0.0f); });
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    Build(&tween, [](TweenTimeline& t, auto s, auto c) { t.Add(s, c, Placement::Join, 0.0f); });
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    Build(&tween, [=](TweenTimeline& t, auto s, auto c) { t.Add(s, c, Placement::Insert, time); });
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Build(nullptr, [=](TweenTimeline& t, auto s, auto) { t.AddInterval(s, seconds); });
    return *this;
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
    const float at = std::max(time, 0.0f);
    // Capturing by reference is enough because Build runs the lambda before returning.
    Build(nullptr, [&](TweenTimeline& t, auto s, auto) { t.AddCallback(s, at, std::move(callback)); });
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    // InsertCallback raises negative times to 0, so the -1 stays distinct from the times it
    // passes.
    Build(nullptr, [&](TweenTimeline& t, auto s, auto) { t.AddCallback(s, -1.0f, std::move(callback)); });
    return *this;
}

}  // namespace engine
