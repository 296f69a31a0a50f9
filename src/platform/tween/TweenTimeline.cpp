/*
 * Moves tweens and sequences through delay, loops, easing and callbacks, using slots from two
 * pools. Update walks the top-level entries; UpdateOne and Step advance position and loop, then
 * Render turns them into values for the setters. A sequence maps its eased time onto its children,
 * which leave the active list once added. Callbacks may rewind, complete or kill what is being
 * stepped, so an Entry travels along and the work stops when Fire finds its generation or moves
 * changed. Kills under a BusyScope wait in dead_ until the outermost scope ends.
 */
#include "platform/tween/TweenTimeline.h"

#include <algorithm>
#include <string>

#include "platform/core/ErrorReport.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Oscillation.h"

namespace engine {
namespace {

// Room for the children of a typical sequence (the game's longest has five), so building one
// from a reserved slot allocates nothing.
constexpr std::size_t kChildrenPerSequence = 8;

// Both spellings of endless become one value, so later code tests a single constant. Any other
// count below 1 plays once.
int NormalizedLoops(int loops) {
    if (loops == kEndlessLoops || loops == kEndlessLoopsMax) return kEndlessLoopsMax;
    return std::max(loops, 1);
}

// Progress through the current loop, 0..1, mirrored on the way back of a yo-yo.
float Progress(const Playable& p) {
    // With no duration there is nothing to divide by, so the completed flag alone picks the end or
    // the start.
    float t = p.duration > 0.0f ? p.position / p.duration : (p.completed ? 1.0f : 0.0f);
    // Odd loops are the way back: in loop 1, a quarter of the way through, 0.25 becomes 0.75.
    if (p.loopType == LoopType::Yoyo && p.loop % 2 == 1) t = 1.0f - t;
    return t;
}

}  // namespace

// ---- Capacity and creation

void TweenTimeline::Reserve(int tweens, int sequences) {
    tweens_.Reserve(static_cast<std::uint32_t>(std::max(tweens, 0)));
    const std::uint32_t before = sequences_.Capacity();
    sequences_.Reserve(static_cast<std::uint32_t>(std::max(sequences, 0)));
    // Starts at the old capacity, so just the slots added by this call get room for children.
    for (std::uint32_t i = before; i < sequences_.Capacity(); ++i) sequences_[i].children.reserve(kChildrenPerSequence);
    // Killed entries linger in the active list until the next update, so room for twice the slots.
    const std::size_t slots = tweens_.Capacity() + sequences_.Capacity();
    if (active_.capacity() < 2 * slots) active_.reserve(2 * slots);
    if (dead_.capacity() < slots) dead_.reserve(slots);
}

// Counts by test, not by list size, because killed and nested entries stay in the list until
// Compact runs.
int TweenTimeline::ActiveCount() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [&](const Entry& e) { return !IsStale(e); }));
}

// Sets the definition and the control flags but not position, loop, started or moves: those must
// already hold their defaults, which Release and ReleaseTween restore before a slot goes back to
// its pool.
void TweenTimeline::ApplyDef(Playable& p, const TweenDef& def, Ease defaultEase) {
    // A new generation for each life makes handles to the slot's previous life fail in Find.
    p.generation += 1;
    p.alive = true;
    p.released = false;
    p.duration = std::max(def.duration, 0.0f);
    p.delay = std::max(def.delay, 0.0f);
    // No delay counts as a delay already served, so AdvanceDelay passes the whole time step
    // through.
    p.delayDone = p.delay <= 0.0f;
    p.ease = def.ease.value_or(defaultEase);
    p.loops = NormalizedLoops(def.loops);
    p.loopType = def.loopType;
    p.id = def.id;
    p.target = def.target;
    p.autoKill = def.autoKill;
    p.unscaledTime = def.unscaledTime;
    p.playing = !def.paused;
    p.onComplete = def.onComplete;
    p.onUpdate = def.onUpdate;
    p.onStepComplete = def.onStepComplete;
}

TweenTimeline::Entry TweenTimeline::AddTween(const TweenDef& def) {
    const std::uint32_t index = tweens_.Acquire();
    TweenSlot& t = tweens_[index];
    ApplyDef(t, def, kDefaultEase);
    const Entry e{index, t.generation, false, 0};
    Track(e);
    return e;
}

TweenTimeline::Entry TweenTimeline::AddSequence(const TweenDef& def) {
    const std::uint32_t index = sequences_.Acquire();
    SequenceSlot& s = sequences_[index];
    // Linear, not the tween default, so that children run at their own pace unless the definition
    // asks for an ease.
    ApplyDef(s, def, Ease::Linear);
    s.duration = 0.0f;  // its content sets it
    const Entry e{index, s.generation, true, 0};
    Track(e);
    return e;
}

// Compacting is allowed only outside a pass: Update and KillWhere walk the list by index, and
// erasing under them would shift entries they have yet to visit.
void TweenTimeline::Track(Entry e) {
    // Tweens made and killed between frames leave stale entries; drop them before growing.
    if (active_.size() == active_.capacity() && busy_ == 0) Compact();
    active_.push_back(e);
}

// ---- Handles

bool TweenTimeline::Find(std::uint32_t index, std::uint32_t generation, bool sequence, Entry& e,
                         bool allowNested) const {
    // The range check has to come first, since PlayableAt indexes the pool with whatever the
    // handle holds.
    if (sequence ? !sequences_.Contains(index) : !tweens_.Contains(index)) return false;
    e = {index, generation, sequence, 0};
    const Playable& p = PlayableAt(e);
    if (!p.alive || p.generation != generation) return false;
    if (!allowNested && IsStale(e)) return false;
    // Records the current move count, so that Same can later tell whether a control call came in
    // between.
    e.moves = p.moves;
    return true;
}

const Playable& TweenTimeline::PlayableAt(const Entry& e) const {
    if (e.sequence) return sequences_[e.index];
    return tweens_[e.index];
}

Playable& TweenTimeline::PlayableAt(const Entry& e) {
    if (e.sequence) return sequences_[e.index];
    return tweens_[e.index];
}

// A tween given to a sequence is still alive but counts as stale here, which keeps Update from
// stepping it a second time on its own.
bool TweenTimeline::IsStale(const Entry& e) const {
    const Playable& p = PlayableAt(e);
    return !p.alive || p.generation != e.generation || (!e.sequence && tweens_[e.index].parent != kNoSlot);
}

// Generation alone would miss a callback that rewinds or completes a tween without killing it; the
// move count catches that.
bool TweenTimeline::Same(const Entry& e) const {
    const Playable& p = PlayableAt(e);
    return p.alive && p.generation == e.generation && p.moves == e.moves;
}

// ---- Control

void TweenTimeline::Play(Entry e) {
    Playable& p = PlayableAt(e);
    // Already at the end in the direction of play, there is nowhere to go. A completed tween that
    // was kept needs a rewind or a change of direction first.
    if (p.backwards ? p.AtStart() : p.AtEnd()) return;
    p.playing = true;
}

void TweenTimeline::PlayDirection(Entry e, bool backwards) {
    // The direction is set first because Play decides by it which end counts as finished.
    PlayableAt(e).backwards = backwards;
    Play(e);
}

void TweenTimeline::Pause(Entry e) { PlayableAt(e).playing = false; }

void TweenTimeline::Flip(Entry e) {
    Playable& p = PlayableAt(e);
    p.backwards = !p.backwards;
    // Turning round can stop a playing entry that has no way left to go, but it does not start a
    // paused one.
    if (p.backwards ? p.AtStart() : p.AtEnd()) p.playing = false;
}

// Counts a control call that moves the time. The returned entry carries the new count, so the
// caller's own Fire checks pass, while an outer Step holding the old count sees the change and
// stops.
TweenTimeline::Entry TweenTimeline::Moved(Entry e) {
    Playable& p = PlayableAt(e);
    e.moves = ++p.moves;
    return e;
}

void TweenTimeline::Rewind(Entry e, bool includeDelay) {
    if (KilledForDeadTarget(e)) return;
    // Rendering runs setters, which may kill this entry; the scope keeps its slot from being
    // released until the method is done with it.
    BusyScope busy(*this);
    e = Moved(e);
    Playable& p = PlayableAt(e);
    p.playing = false;
    p.completed = false;
    // Leaving the delay out marks it as fully elapsed, so the next play begins moving at once.
    p.elapsedDelay = includeDelay ? 0.0f : p.delay;
    p.delayDone = !includeDelay || p.delay <= 0.0f;
    p.loop = 0;
    p.position = 0.0f;
    // Before the first start no start value has been captured, so there is nothing to put back.
    if (!p.started) return;
    if (!Render(e, false) || !e.sequence) return;
    sequences_[e.index].lastContent = kBeforeStart;  // callbacks at 0 fire again on the next play
}

void TweenTimeline::Restart(Entry e, bool includeDelay) {
    Rewind(e, includeDelay);
    Playable& p = PlayableAt(e);
    // Rewind may have killed the entry because its target was gone, and a dead slot must not be
    // set playing again.
    if (!p.alive || p.generation != e.generation) return;
    p.backwards = false;
    p.playing = true;
}

// Jumps to the end of the last loop and fires onComplete through Finish, but not onUpdate,
// onStepComplete or callbacks inside a sequence. The end follows the loop type: a yo-yo of 2 loops
// ends in loop 1, where progress 1 is mirrored to 0, back at the start value.
void TweenTimeline::Complete(Entry e) {
    if (KilledForDeadTarget(e)) return;
    Playable& p = PlayableAt(e);
    if (p.completed) return;
    BusyScope busy(*this);
    e = Moved(e);
    // Must precede the jump, so that the start value is read before the setter writes the end
    // value.
    if (!p.started) Startup(e);
    p.elapsedDelay = p.delay;
    p.delayDone = true;
    p.loop = p.LastLoop();
    p.position = p.duration;
    p.completed = true;
    if (!Render(e, false)) return;
    Finish(e);
}

// Handles die at once through the generation change, children's included, while the slot itself
// may be released later. Completing first may already have killed the entry, hence the stale test
// before going on.
void TweenTimeline::Kill(Entry e, bool complete) {
    if (complete) {
        Complete(e);
        if (IsStale(e)) return;  // it killed itself on completion
    }
    Playable& p = PlayableAt(e);
    p.alive = false;
    p.playing = false;
    p.generation += 1;
    if (e.sequence) {
        for (SequenceChild& child : sequences_[e.index].children) {
            if (child.tween == kNoSlot) continue;
            tweens_[child.tween].alive = false;
            tweens_[child.tween].generation += 1;
        }
    }
    needsCompact_ = true;
    // Code further up the call stack may still hold references into this slot, so during a pass it
    // is only queued.
    if (busy_ > 0)
        dead_.push_back(e);
    else
        Release(e);
}

bool TweenTimeline::KilledForDeadTarget(Entry e) {
    if (!HasDeadTarget(e)) return false;
    Kill(e, false);
    return true;
}

// One lost target or guard among the children condemns the whole sequence. References that were
// never set do not count as gone.
bool TweenTimeline::HasDeadTarget(const Entry& e) const {
    const Playable& p = PlayableAt(e);
    if (IsGone(p.target) || IsGone(p.guard)) return true;
    if (!e.sequence) return false;
    for (const SequenceChild& child : sequences_[e.index].children) {
        if (child.tween == kNoSlot) continue;
        const TweenSlot& t = tweens_[child.tween];
        if (IsGone(t.target) || IsGone(t.guard)) return true;
    }
    return false;
}

// ---- The timeline

void TweenTimeline::Update(const Time& time) {
    {
        BusyScope busy(*this);
        // Tweens created by callbacks during the pass wait for the next frame.
        const std::size_t count = active_.size();
        // The entry is passed by value, since a callback that creates a tween can make the list
        // reallocate.
        for (std::size_t i = 0; i < count; ++i) UpdateOne(active_[i], time);
    }
    Compact();
}

void TweenTimeline::UpdateOne(Entry e, const Time& time) {
    if (IsStale(e)) return;
    // Tested before the playing flag, so paused entries are also cleaned up when their target
    // goes.
    if (KilledForDeadTarget(e)) return;
    Playable& p = PlayableAt(e);
    if (!p.playing) return;
    const float dt = p.unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    // With scaled time stopped nothing is rendered and no callback fires; entries on unscaled time
    // carry on.
    if (dt <= 0.0f) return;
    e.moves = p.moves;
    // A tween whose setter throws would throw every frame: report it once and end it.
    if (!Guarded("tween", "TweenTimeline", [&] { Step(e, dt); }) && !IsStale(e)) Kill(e, false);
}

// Spends dt loop by loop. With duration 1, position 0.8 and dt 0.5, the first 0.2 finishes the
// loop and the next one starts at 0.3. onStepComplete fires for each loop finished, onUpdate once
// per call.
void TweenTimeline::Step(Entry e, float dt) {
    Playable& p = PlayableAt(e);
    if (p.backwards ? p.AtStart() : p.AtEnd()) {
        p.playing = false;
        return;
    }
    if (!p.backwards && !AdvanceDelay(p, dt)) return;
    if (!p.started) Startup(e);
    // The loop below would use up no time on a zero duration and would walk through every loop,
    // however many there are.
    if (p.duration <= 0.0f) {
        StepZeroLength(e);
        return;
    }
    // Needed when playing back from the end: left set, the entry would still count as being at its
    // end.
    p.completed = false;
    bool reachedEnd = false;
    bool reachedStart = false;
    while (!reachedEnd && !reachedStart) {
        if (!p.backwards) {
            const float room = p.duration - p.position;
            // Strictly less: a step that lands exactly on the end finishes the loop now, not in
            // the next frame.
            if (dt < room) {
                p.position += dt;
                break;
            }
            dt -= room;
            p.position = p.duration;
            // On the last loop the position stays at duration instead of wrapping to 0, so the
            // final render shows the end value.
            reachedEnd = p.loop >= p.LastLoop();
        } else {
            if (dt < p.position) {
                p.position -= dt;
                break;
            }
            dt -= p.position;
            p.position = 0.0f;
            reachedStart = p.loop == 0;
        }
        if (!reachedEnd && !reachedStart && !CrossLoopBoundary(e)) return;
    }
    if (!Render(e, true) || !Fire(e, p.onUpdate)) return;
    if (!reachedEnd && !reachedStart) return;
    if (!Fire(e, p.onStepComplete)) return;
    // Arriving back at the start just pauses: onComplete and auto-kill belong to the forward end.
    if (reachedEnd)
        Finish(e);
    else
        p.playing = false;
}

// Returns false while still waiting; otherwise cuts dt to what is left after the delay. With delay
// 0.5, elapsed 0.4 and dt 0.25, the entry moves by 0.15.
bool TweenTimeline::AdvanceDelay(Playable& p, float& dt) {
    if (p.delayDone) return true;
    p.elapsedDelay += dt;
    if (p.elapsedDelay < p.delay) return false;
    dt = p.elapsedDelay - p.delay;
    p.elapsedDelay = p.delay;
    p.delayDone = true;
    return true;
}

// A tween of no length jumps straight to its end (or, backwards, its start); its loops collapse.
void TweenTimeline::StepZeroLength(Entry e) {
    Playable& p = PlayableAt(e);
    // The last loop index still matters for a yo-yo, because its parity decides which end value
    // shows.
    p.loop = p.backwards ? 0 : p.LastLoop();
    p.position = 0.0f;
    p.completed = !p.backwards;
    if (!Render(e, true) || !Fire(e, p.onUpdate) || !Fire(e, p.onStepComplete)) return;
    if (p.backwards)
        p.playing = false;
    else
        Finish(e);
}

// At the end of a loop in the direction of play: the exact end value, the step callback, then
// the next loop. A restarting sequence puts its content back without firing what lies between.
bool TweenTimeline::CrossLoopBoundary(Entry e) {
    Playable& p = PlayableAt(e);
    if (!Render(e, true) || !Fire(e, p.onStepComplete)) return false;
    p.loop += p.backwards ? -1 : 1;
    p.position = p.backwards ? p.duration : 0.0f;
    // A yo-yo needs no reset, since the mirrored progress is the same on both sides of the
    // boundary.
    if (!e.sequence || p.loopType != LoopType::Restart) return true;
    if (!RenderSequence(e, p.backwards ? p.duration : 0.0f, false)) return false;
    // The infinite marker lies outside the content, so a callback placed exactly on the edge, such
    // as at 0, counts as crossed in the new loop.
    sequences_[e.index].lastContent = p.backwards ? kAfterEnd : kBeforeStart;
    return true;
}

void TweenTimeline::Finish(Entry e) {
    Playable& p = PlayableAt(e);
    p.completed = true;
    p.playing = false;
    // The flags are set before the callback so that it sees a finished entry. If it restarts the
    // entry, Fire returns false and the auto-kill is skipped.
    if (!Fire(e, p.onComplete)) return;
    if (p.autoKill) Kill(e, false);
}

void TweenTimeline::Startup(Entry e) {
    Playable& p = PlayableAt(e);
    if (!e.sequence)
        StartupTween(tweens_[e.index]);
    else
        sequences_[e.index].lastContent = kBeforeStart;
    p.started = true;
}

void TweenTimeline::StartupTween(TweenSlot& t) {
    // Read at the first start rather than at creation, so the tween sets out from the value the
    // target has by then.
    if (!t.fromGiven) t.start = t.get();
    if (t.shortestRotation) {
        // From 350 to 10 degrees the difference is 20, so the end becomes 370 and the turn takes
        // the short way.
        for (int i = 0; i < t.components; ++i) t.end.v[i] = t.start.v[i] + mathf::DeltaAngle(t.start.v[i], t.end.v[i]);
    }
    t.started = true;
}

bool TweenTimeline::Render(Entry e, bool callbacks) {
    if (!e.sequence) {
        RenderTween(tweens_[e.index]);
        return true;
    }
    SequenceSlot& s = sequences_[e.index];
    // The ease bends the sequence's own time, which then drives all children; each child applies
    // its own ease on top.
    return RenderSequence(e, Evaluate(s.ease, Progress(s)) * s.duration, callbacks);
}

void TweenTimeline::RenderTween(TweenSlot& t) {
    if (!t.started) return;
    // Progress is mirrored before easing, so the way back of a yo-yo retraces the same curve.
    const float eased = Evaluate(t.ease, Progress(t));
    // Starting from a copy leaves the components that are not animated at their start values.
    TweenValue v = t.start;
    switch (t.kind) {
        case TweenKind::Lerp:
            for (int i = 0; i < t.components; ++i) v.v[i] = t.start.v[i] + (t.end.v[i] - t.start.v[i]) * eased;
            break;
        case TweenKind::Shake:
            v = TweenValue(t.start.ToVector3() + Oscillation::Shake(t.end.ToVector3(), t.duration, t.vibrato,
                                                                    t.randomness, t.fadeOut, t.seed, eased));
            break;
        case TweenKind::Punch:
            v = TweenValue(t.start.ToVector3() +
                           Oscillation::Punch(t.end.ToVector3(), t.duration, t.vibrato, t.elasticity, eased));
            break;
    }
    t.set(v);
}

// Children are put in time order going forwards and in reverse going backwards, so where two
// touch the same value the one nearer the new time has the last word.
bool TweenTimeline::RenderSequence(Entry e, float content, bool callbacks) {
    SequenceSlot& s = sequences_[e.index];
    const float previous = s.lastContent;
    if (content == previous) return true;
    const bool forward = content > previous;
    const std::size_t n = s.children.size();
    for (std::size_t k = 0; k < n; ++k) {
        SequenceChild& child = s.children[forward ? k : n - 1 - k];
        // On false, lastContent is left alone, because the control call that interrupted this pass
        // may have set it already.
        if (!RenderChild(e, child, content, previous, callbacks)) return false;
    }
    s.lastContent = content;
    return true;
}

bool TweenTimeline::RenderChild(Entry e, SequenceChild& child, float content, float previous, bool callbacks) {
    if (child.tween == kNoSlot) {
        if (!callbacks) return true;
        // The range includes the new time but not the previous one, so a callback fires once per
        // crossing. One at 1.0 fires on the step from 0.9 to 1.0 and not on the step from 1.0 to
        // 1.1.
        const bool crossed = content > previous ? previous < child.start && child.start <= content
                                                : content <= child.start && child.start < previous;
        return !crossed || Fire(e, child.callback);
    }
    TweenSlot& t = tweens_[child.tween];
    // A child starting at 2 with delay 0.5 is at local time 0.5 when the content reaches 3.
    const float local = content - child.start - t.delay;
    if (!t.started) {
        if (local < 0.0f) return true;  // not reached yet: leave the value to whoever owns it now
        StartupTween(t);
    }
    return RenderNested(e, t, local, callbacks);
}

// Works out loop and position directly from local time instead of stepping, so jumps in either
// direction cost the same. Children fire onUpdate and onComplete here, not onStepComplete.
bool TweenTimeline::RenderNested(Entry e, TweenSlot& t, float local, bool callbacks) {
    const float total = t.duration * static_cast<float>(t.loops);
    local = mathf::Clamp(local, 0.0f, total);
    // A child that has finished, or is back at its start, clamps to the same time again and is not
    // rewritten, which leaves the value free for other children. The initial -1 lets the first
    // render through.
    if (local == t.lastLocal) return true;
    const bool reachedEnd = local >= total && t.lastLocal < total;
    t.lastLocal = local;
    t.completed = local >= total;
    if (t.completed) {
        t.loop = t.LastLoop();
        t.position = t.duration;
    } else {
        // Duration cannot be 0 here, as a zero total takes the branch above. With duration 2, 3
        // loops and local 5, this gives loop 2 and position 1.
        t.loop = std::min(static_cast<std::int64_t>(local / t.duration), t.LastLoop());
        t.position = local - static_cast<float>(t.loop) * t.duration;
    }
    RenderTween(t);
    if (!callbacks) return true;
    if (!Fire(e, t.onUpdate)) return false;
    return !reachedEnd || Fire(e, t.onComplete);
}

// Returns whether the caller may go on with this entry, and checks that even when the callback is
// empty. A failing callback does not by itself end the tween.
bool TweenTimeline::Fire(const Entry& e, const TweenCallback& callback) {
    if (callback) {
        // A copy: the callback may replace itself or end the tween that holds it.
        TweenCallback call = callback;
        Guarded("tween callback", "TweenTimeline", [&] { call(); });
    }
    return Same(e);
}

// ---- Sequences

SequenceSlot* TweenTimeline::Building(Entry sequence, const char* what) {
    if (!sequence.sequence) return nullptr;
    SequenceSlot& s = sequences_[sequence.index];
    if (s.started) {
        ReportError("tween", "Sequence",
                    std::string(what) + ": the sequence has already started; build it before it plays");
        return nullptr;
    }
    return &s;
}

// Append starts at the current end, Join at the start of the latest insertion. Append 1 s, Join 2
// s, and both start at 0; the next Append starts at 2.
void TweenTimeline::Add(Entry sequence, Entry c, Placement placement, float at) {
    const char* what = placement == Placement::Append ? "Append" : (placement == Placement::Join ? "Join" : "Insert");
    SequenceSlot* s = Building(sequence, what);
    if (!s) return;
    TweenSlot* t = c.sequence ? nullptr : &tweens_[c.index];
    if (!t || t->started) {
        ReportError("tween", "Sequence", "a sequence takes only fresh tweens (not started, not sequences)");
        return;
    }
    if (t->loops == kEndlessLoopsMax) t->loops = 1;  // an endless child would hide everything after it
    // From here on the tween's entry in the active list is stale, and its sequence drives it and
    // releases it.
    t->parent = sequence.index;
    t->playing = false;
    needsCompact_ = true;
    const float start = placement == Placement::Append ? s->duration
                        : placement == Placement::Join ? s->lastInsert
                                                       : std::max(at, 0.0f);
    InsertChild(*s, {start, c.index, {}});
    s->lastInsert = start;
    // A child's length includes its delay and all its loops. Taking the larger value keeps a short
    // insertion from shrinking the sequence.
    s->duration = std::max(s->duration, start + t->delay + t->duration * static_cast<float>(t->loops));
}

void TweenTimeline::AddInterval(Entry sequence, float seconds) {
    SequenceSlot* s = Building(sequence, "AppendInterval");
    if (!s) return;
    // Points at the start of the gap, so a Join after an interval runs during the gap, not after
    // it.
    s->lastInsert = s->duration;
    s->duration += std::max(seconds, 0.0f);
}

void TweenTimeline::AddCallback(Entry sequence, float at, TweenCallback callback) {
    SequenceSlot* s = Building(sequence, "InsertCallback");
    if (!s) return;
    // A negative time stands for the current end of the sequence.
    const float start = at < 0.0f ? s->duration : at;
    InsertChild(*s, {start, kNoSlot, std::move(callback)});
    s->lastInsert = start;
    s->duration = std::max(s->duration, start);
}

void TweenTimeline::InsertChild(SequenceSlot& s, SequenceChild child) {
    // upper_bound places a child after those with an equal start, so children added for the same
    // moment keep the order they were added in.
    auto at = std::upper_bound(s.children.begin(), s.children.end(), child.start,
                               [](float start, const SequenceChild& c) { return start < c.start; });
    s.children.insert(at, std::move(child));
}

// ---- Kills by kind

bool TweenTimeline::HoldsTarget(const Entry& e, const void* target) const {
    if (PlayableAt(e).target.Is(target)) return true;
    if (!e.sequence) return false;
    for (const SequenceChild& child : sequences_[e.index].children)
        if (child.tween != kNoSlot && tweens_[child.tween].target.Is(target)) return true;
    return false;
}

// ---- Life

void TweenTimeline::Release(Entry e) {
    if (!e.sequence) {
        ReleaseTween(e.index);
        return;
    }
    SequenceSlot& s = sequences_[e.index];
    // Guards against releasing a slot twice, which would put it in the pool twice.
    if (s.released) return;
    for (const SequenceChild& child : s.children)
        if (child.tween != kNoSlot) ReleaseTween(child.tween);
    const std::uint32_t generation = s.generation;
    // Resets just the shared base part; assigning a whole new slot would throw away the children's
    // reserved memory.
    static_cast<Playable&>(s) = Playable{};
    s.generation = generation;
    s.children.clear();  // keeps its capacity for the next sequence
    s.lastInsert = 0.0f;
    s.lastContent = kBeforeStart;
    sequences_.Release(e.index);
}

void TweenTimeline::ReleaseTween(std::uint32_t index) {
    TweenSlot& t = tweens_[index];
    if (t.released) return;
    // A fresh slot drops the callbacks and references, so nothing they hold outlives the tween.
    const std::uint32_t generation = t.generation;
    t = TweenSlot{};
    // The generation must survive the reset: starting again from 0 could make an old handle match
    // a later life.
    t.generation = generation;
    tweens_.Release(index);
}

void TweenTimeline::ReleaseDead() {
    for (const Entry& e : dead_) Release(e);
    dead_.clear();
}

void TweenTimeline::Compact() {
    if (!needsCompact_) return;
    // Erasing keeps the remaining entries in creation order. Entries whose slot has been reused in
    // the meantime are recognised by their old generation.
    std::erase_if(active_, [&](const Entry& e) { return IsStale(e); });
    needsCompact_ = false;
}

}  // namespace engine
