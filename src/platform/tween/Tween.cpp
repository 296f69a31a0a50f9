/*
 * Implements the tween handle, which holds no playback state of its own and looks up its slot
 * through the service on each call. Playback commands go through Control to the timeline,
 * questions go through Query to the Playable, and the setters write to the slot directly. When the
 * lookup fails, commands and setters do nothing and questions return a fixed answer.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenService.h"

namespace engine {

// Resolves the handle to its live, top-level slot and hands it to `fn`; nothing otherwise.
template <class Fn>
void Tween::Control(Fn&& fn) const {
    TweenService* service = Service();
    TweenTimeline::Entry e;
    if (service && service->EntryOf(*this, e)) fn(service->Timeline(), e);
}

template <class Fn, class R>
R Tween::Query(Fn&& fn, R dead) const {
    // Looked up afresh for each question, so the pointer is not kept past this call. `dead` is the
    // answer when no Playable is found.
    TweenService* service = Service();
    const Playable* p = service ? service->PlayableOf(*this) : nullptr;
    return p ? fn(*p) : dead;
}

bool Tween::IsActive() const {
    return Query([](const Playable&) { return true; }, false);
}
bool Tween::IsPlaying() const {
    return Query([](const Playable& p) { return p.playing; }, false);
}
bool Tween::IsBackwards() const {
    return Query([](const Playable& p) { return p.backwards; }, false);
}
bool Tween::IsComplete() const {
    return Query([](const Playable& p) { return p.completed; }, false);
}
int Tween::Id() const {
    // A result of 0 can also mean that the handle is dead; IsActive tells the two apart.
    return Query([](const Playable& p) { return p.id; }, 0);
}
float Tween::Duration() const {
    return Query([](const Playable& p) { return p.duration; }, 0.0f);
}

void Tween::Play() {
    Control([](TweenTimeline& s, auto e) { s.Play(e); });
}
void Tween::Pause() {
    Control([](TweenTimeline& s, auto e) { s.Pause(e); });
}
void Tween::PlayForward() {
    // The flag means backwards: false here, true in PlayBackwards.
    Control([](TweenTimeline& s, auto e) { s.PlayDirection(e, false); });
}
void Tween::PlayBackwards() {
    Control([](TweenTimeline& s, auto e) { s.PlayDirection(e, true); });
}
void Tween::Flip() {
    Control([](TweenTimeline& s, auto e) { s.Flip(e); });
}
void Tween::Rewind(bool includeDelay) {
    Control([=](TweenTimeline& s, auto e) { s.Rewind(e, includeDelay); });
}
void Tween::Restart(bool includeDelay) {
    Control([=](TweenTimeline& s, auto e) { s.Restart(e, includeDelay); });
}
void Tween::Complete() {
    Control([](TweenTimeline& s, auto e) { s.Complete(e); });
}
void Tween::Kill(bool complete) {
    Control([=](TweenTimeline& s, auto e) { s.Kill(e, complete); });
}

Tween& Tween::From(TweenValue value) {
    TweenService* service = Service();
    TweenSlot* t = service ? service->TweenOf(*this) : nullptr;
    // Once the tween has started, its start value is left alone.
    if (!t || t->started) return *this;
    t->start = value;
    t->fromGiven = true;
    // The value is applied at once, so the target shows it before the tween first plays. Both
    // guard and target are tested first, so the setter is not called when either is gone.
    if (!IsGone(t->guard) && !IsGone(t->target)) t->set(value);
    return *this;
}
// The number fills all four components: 0.25 becomes {0.25, 0.25, 0.25, 0.25}, so it is found
// whichever one is read.
Tween& Tween::From(float value) { return From(TweenValue(Color{value, value, value, value})); }
Tween& Tween::From(Vector2 value) { return From(TweenValue(value)); }
Tween& Tween::From(Vector3 value) { return From(TweenValue(value)); }
Tween& Tween::From(Color value) { return From(TweenValue(value)); }

Tween& Tween::OnComplete(TweenCallback callback) {
    TweenService* service = Service();
    // Assigning replaces an earlier callback rather than adding to it; with a dead handle the new
    // one is dropped.
    if (Playable* p = service ? service->PlayableOf(*this) : nullptr) p->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(TweenCallback callback) {
    TweenService* service = Service();
    if (Playable* p = service ? service->PlayableOf(*this) : nullptr) p->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(TweenCallback callback) {
    TweenService* service = Service();
    if (Playable* p = service ? service->PlayableOf(*this) : nullptr) p->onStepComplete = std::move(callback);
    return *this;
}

}  // namespace engine
