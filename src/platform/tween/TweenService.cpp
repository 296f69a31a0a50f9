#include "platform/tween/TweenService.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/ErrorReport.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/tween/Oscillation.h"

namespace engine {
namespace {

// Room for the children of a typical sequence (the game's longest has five), so building one
// from a reserved slot allocates nothing.
constexpr std::size_t kChildrenPerSequence = 8;

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int NormalizedLoops(int loops) {
    if (loops == kEndlessLoops || loops == kEndlessLoopsMax) return kEndlessLoopsMax;
    return std::max(loops, 1);
}

// Progress through the current loop, 0..1, mirrored on the way back of a yo-yo.
float Progress(const Playable& p) {
    float t = p.duration > 0.0f ? p.position / p.duration : (p.completed ? 1.0f : 0.0f);
    if (p.loopType == LoopType::Yoyo && p.loop % 2 == 1) t = 1.0f - t;
    return t;
}

Ref<Object> GuardOfTransform(Transform& t) { return Ref<Object>(static_cast<Object*>(&t.gameObject())); }

}  // namespace

// Kills during a pass over the slots (an update, a kill-all, a callback) wait until the pass
// ends, so a slot never changes hands while something still walks over it.
class TweenService::BusyScope {
public:
    explicit BusyScope(TweenService& s) : s_(s) { ++s_.busy_; }
    ~BusyScope() {
        if (--s_.busy_ == 0) s_.ReleaseDead();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    TweenService& s_;
};

TweenService::TweenService(Time& time, std::uint64_t seed, TweenCapacity capacity) : time_(time), seedState_(seed) {
    Reserve(capacity.tweens, capacity.sequences);
}

TweenService::~TweenService() = default;

// ---- Capacity

void TweenService::Reserve(int tweens, int sequences) {
    tweens_.Reserve(static_cast<std::uint32_t>(std::max(tweens, 0)));
    const std::uint32_t before = sequences_.Capacity();
    sequences_.Reserve(static_cast<std::uint32_t>(std::max(sequences, 0)));
    for (std::uint32_t i = before; i < sequences_.Capacity(); ++i) sequences_[i].children.reserve(kChildrenPerSequence);
    // Killed entries linger in the active list until the next update, so room for twice the slots.
    const std::size_t slots = tweens_.Capacity() + sequences_.Capacity();
    if (active_.capacity() < 2 * slots) active_.reserve(2 * slots);
    if (dead_.capacity() < slots) dead_.reserve(slots);
}

int TweenService::ActiveCount() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [&](const Entry& e) { return !IsStale(e); }));
}

// ---- Creation

bool TweenService::ParameterName::Assign(std::string_view name) {
    if (name.empty() || name.size() > kMaxParameterName) return false;
    std::memcpy(text, name.data(), name.size());
    length = static_cast<std::uint8_t>(name.size());
    return true;
}

Tween TweenService::BadParameter(std::string_view name) {
    ReportError("tween", "MixerFloat", "no mixer parameter \"" + std::string(name) + "\"");
    return {};
}

void TweenService::ApplyDef(Playable& p, const TweenDef& def, Ease defaultEase) {
    p.generation += 1;
    p.alive = true;
    p.released = false;
    p.duration = std::max(def.duration, 0.0f);
    p.delay = std::max(def.delay, 0.0f);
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

Tween TweenService::Create(TweenKind kind, int components, TweenGetter get, TweenSetter set, TweenValue end,
                           const TweenDef& def, Ref<Object> guard) {
    const std::uint32_t index = tweens_.Acquire();
    TweenSlot& t = tweens_[index];
    ApplyDef(t, def, kDefaultEase);
    if (t.target.Is(nullptr)) t.target = guard;
    t.guard = std::move(guard);
    t.kind = kind;
    t.components = components;
    t.get = std::move(get);
    t.set = std::move(set);
    t.end = end;
    t.seed = SplitMix(seedState_);
    Track({index, t.generation, false, 0});
    return Tween(*this, life_, index, t.generation, false);
}

Sequence TweenService::CreateSequence(const TweenDef& def) {
    const std::uint32_t index = sequences_.Acquire();
    SequenceSlot& s = sequences_[index];
    ApplyDef(s, def, Ease::Linear);
    s.duration = 0.0f;
    Track({index, s.generation, true, 0});
    return Sequence(*this, life_, index, s.generation);
}

void TweenService::Track(Entry e) {
    // Tweens made and killed between frames leave stale entries; drop them before growing.
    if (active_.size() == active_.capacity() && busy_ == 0) Compact();
    active_.push_back(e);
}

Tween TweenService::Move(Transform& t, Vector3 end, const TweenDef& def) {
    return Create(TweenKind::Lerp, 3, [p = &t] { return TweenValue(p->Position()); },
                  [p = &t](const TweenValue& v) { p->SetPosition(v.ToVector3()); }, TweenValue(end), def,
                  GuardOfTransform(t));
}

Tween TweenService::LocalMove(Transform& t, Vector3 end, const TweenDef& def) {
    return Create(TweenKind::Lerp, 3, [p = &t] { return TweenValue(p->LocalPosition()); },
                  [p = &t](const TweenValue& v) { p->SetLocalPosition(v.ToVector3()); }, TweenValue(end), def,
                  GuardOfTransform(t));
}

Tween TweenService::MoveAxis(Transform& t, int axis, float end, const TweenDef& def, bool local) {
    auto get = [p = &t, axis, local] {
        const Vector3 v = local ? p->LocalPosition() : p->Position();
        return TweenValue(axis == 0 ? v.x : (axis == 1 ? v.y : v.z));
    };
    auto set = [p = &t, axis, local](const TweenValue& value) {
        Vector3 v = local ? p->LocalPosition() : p->Position();
        (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value.X();
        if (local) p->SetLocalPosition(v);
        else p->SetPosition(v);
    };
    return Create(TweenKind::Lerp, 1, get, set, TweenValue(end), def, GuardOfTransform(t));
}

Tween TweenService::Rotate(Transform& t, Vector3 end, const TweenDef& def, RotateMode mode) {
    Tween tween = Create(TweenKind::Lerp, 3, [p = &t] { return TweenValue(p->EulerAngles()); },
                         [p = &t](const TweenValue& v) { p->SetEulerAngles(v.ToVector3()); }, TweenValue(end), def,
                         GuardOfTransform(t));
    tweens_[tween.index_].shortestRotation = mode == RotateMode::Shortest;
    return tween;
}

Tween TweenService::LocalRotate(Transform& t, Vector3 end, const TweenDef& def, RotateMode mode) {
    Tween tween = Create(TweenKind::Lerp, 3, [p = &t] { return TweenValue(p->LocalEulerAngles()); },
                         [p = &t](const TweenValue& v) { p->SetLocalEulerAngles(v.ToVector3()); }, TweenValue(end),
                         def, GuardOfTransform(t));
    tweens_[tween.index_].shortestRotation = mode == RotateMode::Shortest;
    return tween;
}

Tween TweenService::Scale(Transform& t, Vector3 end, const TweenDef& def) {
    return Create(TweenKind::Lerp, 3, [p = &t] { return TweenValue(p->LocalScale()); },
                  [p = &t](const TweenValue& v) { p->SetLocalScale(v.ToVector3()); }, TweenValue(end), def,
                  GuardOfTransform(t));
}

Tween TweenService::ScaleAxis(Transform& t, int axis, float end, const TweenDef& def) {
    auto get = [p = &t, axis] {
        const Vector3 v = p->LocalScale();
        return TweenValue(axis == 0 ? v.x : (axis == 1 ? v.y : v.z));
    };
    auto set = [p = &t, axis](const TweenValue& value) {
        Vector3 v = p->LocalScale();
        (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value.X();
        p->SetLocalScale(v);
    };
    return Create(TweenKind::Lerp, 1, get, set, TweenValue(end), def, GuardOfTransform(t));
}

Tween TweenService::TimeScale(float end, const TweenDef& def) {
    return Create(TweenKind::Lerp, 1, [p = &time_] { return TweenValue(p->TimeScale()); },
                  [p = &time_](const TweenValue& v) { p->SetTimeScale(v.X()); }, TweenValue(end), def, {});
}

Tween TweenService::ShakeRotation(Transform& t, const ShakeDef& shake, const TweenDef& def) {
    const Vector3 strength{std::max(shake.strength.x, 0.0f), std::max(shake.strength.y, 0.0f),
                           std::max(shake.strength.z, 0.0f)};
    Tween tween = Create(TweenKind::Shake, 3, [p = &t] { return TweenValue(p->LocalEulerAngles()); },
                         [p = &t](const TweenValue& v) { p->SetLocalEulerAngles(v.ToVector3()); },
                         TweenValue(strength), def, GuardOfTransform(t));
    TweenSlot& slot = tweens_[tween.index_];
    slot.vibrato = shake.vibrato;
    slot.randomness = shake.randomness;
    slot.fadeOut = shake.fadeOut;
    return tween;
}

Tween TweenService::PunchScale(Transform& t, const PunchDef& punch, const TweenDef& def) {
    Tween tween = Create(TweenKind::Punch, 3, [p = &t] { return TweenValue(p->LocalScale()); },
                         [p = &t](const TweenValue& v) { p->SetLocalScale(v.ToVector3()); }, TweenValue(punch.punch),
                         def, GuardOfTransform(t));
    TweenSlot& slot = tweens_[tween.index_];
    slot.vibrato = punch.vibrato;
    slot.elasticity = punch.elasticity;
    return tween;
}

// ---- Handles

bool TweenService::Find(const Tween& handle, Entry& e, bool allowNested) const {
    if (handle.service_ != this) return false;
    if (handle.sequence_ ? !sequences_.Contains(handle.index_) : !tweens_.Contains(handle.index_)) return false;
    e = {handle.index_, handle.generation_, handle.sequence_, 0};
    if (IsStale(e)) return allowNested && !handle.sequence_ && IsNestedAlive(e);
    e.moves = PlayableAt(e).moves;
    return true;
}

bool TweenService::IsNestedAlive(const Entry& e) const {
    const TweenSlot& t = tweens_[e.index];
    return t.alive && t.generation == e.generation && t.parent != kNoSlot;
}

const Playable& TweenService::PlayableAt(const Entry& e) const {
    if (e.sequence) return sequences_[e.index];
    return tweens_[e.index];
}

Playable& TweenService::PlayableAt(const Entry& e) {
    if (e.sequence) return sequences_[e.index];
    return tweens_[e.index];
}

bool TweenService::IsStale(const Entry& e) const {
    const Playable& p = PlayableAt(e);
    return !p.alive || p.generation != e.generation || (!e.sequence && tweens_[e.index].parent != kNoSlot);
}

bool TweenService::Same(const Entry& e) const {
    const Playable& p = PlayableAt(e);
    return p.alive && p.generation == e.generation && p.moves == e.moves;
}

TweenSlot* TweenService::TweenOf(const Tween& handle) {
    Entry e;
    if (handle.sequence_ || !Find(handle, e, true)) return nullptr;
    return &tweens_[e.index];
}

Playable* TweenService::PlayableOf(const Tween& handle) {
    Entry e;
    if (!Find(handle, e, true)) return nullptr;
    return &PlayableAt(e);
}

// ---- Control

void TweenService::Play(Entry e) {
    Playable& p = PlayableAt(e);
    if (p.backwards ? p.AtStart() : p.AtEnd()) return;
    p.playing = true;
}

void TweenService::PlayDirection(Entry e, bool backwards) {
    PlayableAt(e).backwards = backwards;
    Play(e);
}

void TweenService::Pause(Entry e) { PlayableAt(e).playing = false; }

void TweenService::Flip(Entry e) {
    Playable& p = PlayableAt(e);
    p.backwards = !p.backwards;
    if (p.backwards ? p.AtStart() : p.AtEnd()) p.playing = false;
}

TweenService::Entry TweenService::Moved(Entry e) {
    Playable& p = PlayableAt(e);
    e.moves = ++p.moves;
    return e;
}

void TweenService::Rewind(Entry e, bool includeDelay) {
    if (KilledForDeadTarget(e)) return;
    BusyScope busy(*this);
    e = Moved(e);
    Playable& p = PlayableAt(e);
    p.playing = false;
    p.completed = false;
    p.elapsedDelay = includeDelay ? 0.0f : p.delay;
    p.delayDone = !includeDelay || p.delay <= 0.0f;
    p.loop = 0;
    p.position = 0.0f;
    if (!p.started) return;
    if (!Render(e, false) || !e.sequence) return;
    sequences_[e.index].lastContent = kBeforeStart;  // callbacks at 0 fire again on the next play
}

void TweenService::Restart(Entry e, bool includeDelay) {
    Rewind(e, includeDelay);
    Playable& p = PlayableAt(e);
    if (!p.alive || p.generation != e.generation) return;
    p.backwards = false;
    p.playing = true;
}

void TweenService::Complete(Entry e) {
    if (KilledForDeadTarget(e)) return;
    Playable& p = PlayableAt(e);
    if (p.completed) return;
    BusyScope busy(*this);
    e = Moved(e);
    if (!p.started) Startup(e);
    p.elapsedDelay = p.delay;
    p.delayDone = true;
    p.loop = p.LastLoop();
    p.position = p.duration;
    p.completed = true;
    if (!Render(e, false)) return;
    Finish(e);
}

void TweenService::Kill(Entry e, bool complete) {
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
    if (busy_ > 0) dead_.push_back(e);
    else Release(e);
}

bool TweenService::KilledForDeadTarget(Entry e) {
    if (!HasDeadTarget(e)) return false;
    Kill(e, false);
    return true;
}

bool TweenService::HasDeadTarget(const Entry& e) const {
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

void TweenService::OnAfterRoutines(const Time& time) {
    {
        BusyScope busy(*this);
        // Tweens created by callbacks during the pass wait for the next frame.
        const std::size_t count = active_.size();
        for (std::size_t i = 0; i < count; ++i) UpdateOne(active_[i], time);
    }
    Compact();
}

void TweenService::UpdateOne(Entry e, const Time& time) {
    if (IsStale(e)) return;
    if (KilledForDeadTarget(e)) return;
    Playable& p = PlayableAt(e);
    if (!p.playing) return;
    const float dt = p.unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    if (dt <= 0.0f) return;
    e.moves = p.moves;
    // A tween whose setter throws would throw every frame: report it once and end it.
    if (!Guarded("tween", "TweenService", [&] { Step(e, dt); }) && !IsStale(e)) Kill(e, false);
}

void TweenService::Step(Entry e, float dt) {
    Playable& p = PlayableAt(e);
    if (p.backwards ? p.AtStart() : p.AtEnd()) {
        p.playing = false;
        return;
    }
    if (!p.backwards && !AdvanceDelay(p, dt)) return;
    if (!p.started) Startup(e);
    if (p.duration <= 0.0f) {
        StepZeroLength(e);
        return;
    }
    p.completed = false;
    bool reachedEnd = false;
    bool reachedStart = false;
    while (!reachedEnd && !reachedStart) {
        if (!p.backwards) {
            const float room = p.duration - p.position;
            if (dt < room) {
                p.position += dt;
                break;
            }
            dt -= room;
            p.position = p.duration;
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
    if (reachedEnd) Finish(e);
    else p.playing = false;
}

bool TweenService::AdvanceDelay(Playable& p, float& dt) {
    if (p.delayDone) return true;
    p.elapsedDelay += dt;
    if (p.elapsedDelay < p.delay) return false;
    dt = p.elapsedDelay - p.delay;
    p.elapsedDelay = p.delay;
    p.delayDone = true;
    return true;
}

// A tween of no length jumps straight to its end (or, backwards, its start); its loops collapse.
void TweenService::StepZeroLength(Entry e) {
    Playable& p = PlayableAt(e);
    p.loop = p.backwards ? 0 : p.LastLoop();
    p.position = 0.0f;
    p.completed = !p.backwards;
    if (!Render(e, true) || !Fire(e, p.onUpdate) || !Fire(e, p.onStepComplete)) return;
    if (p.backwards) p.playing = false;
    else Finish(e);
}

// At the end of a loop in the direction of play: the exact end value, the step callback, then
// the next loop. A restarting sequence puts its content back without firing what lies between.
bool TweenService::CrossLoopBoundary(Entry e) {
    Playable& p = PlayableAt(e);
    if (!Render(e, true) || !Fire(e, p.onStepComplete)) return false;
    p.loop += p.backwards ? -1 : 1;
    p.position = p.backwards ? p.duration : 0.0f;
    if (!e.sequence || p.loopType != LoopType::Restart) return true;
    if (!RenderSequence(e, p.backwards ? p.duration : 0.0f, false)) return false;
    sequences_[e.index].lastContent = p.backwards ? kAfterEnd : kBeforeStart;
    return true;
}

void TweenService::Finish(Entry e) {
    Playable& p = PlayableAt(e);
    p.completed = true;
    p.playing = false;
    if (!Fire(e, p.onComplete)) return;
    if (p.autoKill) Kill(e, false);
}

void TweenService::Startup(Entry e) {
    Playable& p = PlayableAt(e);
    if (!e.sequence) StartupTween(tweens_[e.index]);
    else sequences_[e.index].lastContent = kBeforeStart;
    p.started = true;
}

void TweenService::StartupTween(TweenSlot& t) {
    if (!t.fromGiven) t.start = t.get();
    if (t.shortestRotation) {
        for (int i = 0; i < t.components; ++i) t.end.v[i] = t.start.v[i] + mathf::DeltaAngle(t.start.v[i], t.end.v[i]);
    }
    t.started = true;
}

bool TweenService::Render(Entry e, bool callbacks) {
    if (!e.sequence) {
        RenderTween(tweens_[e.index]);
        return true;
    }
    SequenceSlot& s = sequences_[e.index];
    return RenderSequence(e, Evaluate(s.ease, Progress(s)) * s.duration, callbacks);
}

void TweenService::RenderTween(TweenSlot& t) {
    if (!t.started) return;
    const float eased = Evaluate(t.ease, Progress(t));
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
bool TweenService::RenderSequence(Entry e, float content, bool callbacks) {
    SequenceSlot& s = sequences_[e.index];
    const float previous = s.lastContent;
    if (content == previous) return true;
    const bool forward = content > previous;
    const std::size_t n = s.children.size();
    for (std::size_t k = 0; k < n; ++k) {
        SequenceChild& child = s.children[forward ? k : n - 1 - k];
        if (!RenderChild(e, child, content, previous, callbacks)) return false;
    }
    s.lastContent = content;
    return true;
}

bool TweenService::RenderChild(Entry e, SequenceChild& child, float content, float previous, bool callbacks) {
    if (child.tween == kNoSlot) {
        if (!callbacks) return true;
        const bool crossed = content > previous ? previous < child.start && child.start <= content
                                                : content <= child.start && child.start < previous;
        return !crossed || Fire(e, child.callback);
    }
    TweenSlot& t = tweens_[child.tween];
    const float local = content - child.start - t.delay;
    if (!t.started) {
        if (local < 0.0f) return true;  // not reached yet: leave the value to whoever owns it now
        StartupTween(t);
    }
    return RenderNested(e, t, local, callbacks);
}

bool TweenService::RenderNested(Entry e, TweenSlot& t, float local, bool callbacks) {
    const float total = t.duration * static_cast<float>(t.loops);
    local = mathf::Clamp(local, 0.0f, total);
    if (local == t.lastLocal) return true;
    const bool reachedEnd = local >= total && t.lastLocal < total;
    t.lastLocal = local;
    t.completed = local >= total;
    if (t.completed) {
        t.loop = t.LastLoop();
        t.position = t.duration;
    } else {
        t.loop = std::min(static_cast<std::int64_t>(local / t.duration), t.LastLoop());
        t.position = local - static_cast<float>(t.loop) * t.duration;
    }
    RenderTween(t);
    if (!callbacks) return true;
    if (!Fire(e, t.onUpdate)) return false;
    return !reachedEnd || Fire(e, t.onComplete);
}

bool TweenService::Fire(const Entry& e, const TweenCallback& callback) {
    if (callback) {
        // A copy: the callback may replace itself or end the tween that holds it.
        TweenCallback call = callback;
        Guarded("tween callback", "TweenService", [&] { call(); });
    }
    return Same(e);
}

// ---- Sequences

SequenceSlot* TweenService::Building(const Sequence& sequence, const char* what) {
    Entry e;
    if (!Find(sequence, e)) return nullptr;
    SequenceSlot& s = sequences_[e.index];
    if (s.started) {
        ReportError("tween", "Sequence", std::string(what) + ": the sequence has already started; build it before it plays");
        return nullptr;
    }
    return &s;
}

void TweenService::Add(const Sequence& sequence, const Tween& child, Placement placement, float at) {
    SequenceSlot* s = Building(sequence, "Append");
    Entry c;
    if (!s || !Find(child, c)) return;
    TweenSlot* t = c.sequence ? nullptr : &tweens_[c.index];
    if (!t || t->started) {
        ReportError("tween", "Sequence", "a sequence takes only fresh tweens (not started, not sequences)");
        return;
    }
    if (t->loops == kEndlessLoopsMax) t->loops = 1;  // an endless child would hide everything after it
    t->parent = sequence.index_;
    t->playing = false;
    needsCompact_ = true;
    const float start = placement == Placement::Append ? s->duration
                        : placement == Placement::Join ? s->lastInsert
                                                       : std::max(at, 0.0f);
    InsertChild(*s, {start, c.index, {}});
    s->lastInsert = start;
    s->duration = std::max(s->duration, start + t->delay + t->duration * static_cast<float>(t->loops));
}

void TweenService::AddInterval(const Sequence& sequence, float seconds) {
    SequenceSlot* s = Building(sequence, "AppendInterval");
    if (!s) return;
    s->lastInsert = s->duration;
    s->duration += std::max(seconds, 0.0f);
}

void TweenService::AddCallback(const Sequence& sequence, float at, TweenCallback callback) {
    SequenceSlot* s = Building(sequence, "InsertCallback");
    if (!s) return;
    const float start = at < 0.0f ? s->duration : at;
    InsertChild(*s, {start, kNoSlot, std::move(callback)});
    s->lastInsert = start;
    s->duration = std::max(s->duration, start);
}

void TweenService::InsertChild(SequenceSlot& s, SequenceChild child) {
    auto at = std::upper_bound(s.children.begin(), s.children.end(), child.start,
                               [](float start, const SequenceChild& c) { return start < c.start; });
    s.children.insert(at, std::move(child));
}

// ---- Global control

template <class Match>
int TweenService::KillWhere(bool complete, Match&& match) {
    BusyScope busy(*this);
    int killed = 0;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry e = active_[i];
        if (IsStale(e) || !match(e)) continue;
        e.moves = PlayableAt(e).moves;
        Kill(e, complete);
        ++killed;
    }
    return killed;
}

int TweenService::KillAll(bool complete, std::span<const int> spare) {
    const int killed = KillWhere(complete, [&](const Entry& e) {
        const int id = PlayableAt(e).id;
        return id == 0 || std::find(spare.begin(), spare.end(), id) == spare.end();
    });
    LogEvent("tweens_killed", {{"killed", killed},
                               {"spared", std::vector<int>(spare.begin(), spare.end())},
                               {"complete", complete}});
    return killed;
}

int TweenService::KillById(int id, bool complete) {
    if (id == 0) return 0;
    return KillWhere(complete, [&](const Entry& e) { return PlayableAt(e).id == id; });
}

int TweenService::KillByTarget(const Object& target, bool complete) {
    return KillWhere(complete, [&](const Entry& e) { return HoldsTarget(e, &target); });
}

int TweenService::KillByTarget(const Transform& target, bool complete) {
    return KillByTarget(static_cast<const Object&>(target.gameObject()), complete);
}

bool TweenService::HoldsTarget(const Entry& e, const void* target) const {
    if (PlayableAt(e).target.Is(target)) return true;
    if (!e.sequence) return false;
    for (const SequenceChild& child : sequences_[e.index].children)
        if (child.tween != kNoSlot && tweens_[child.tween].target.Is(target)) return true;
    return false;
}

// ---- Life

void TweenService::Release(Entry e) {
    if (!e.sequence) {
        ReleaseTween(e.index);
        return;
    }
    SequenceSlot& s = sequences_[e.index];
    if (s.released) return;
    for (const SequenceChild& child : s.children)
        if (child.tween != kNoSlot) ReleaseTween(child.tween);
    const std::uint32_t generation = s.generation;
    static_cast<Playable&>(s) = Playable{};
    s.generation = generation;
    s.children.clear();  // keeps its capacity for the next sequence
    s.lastInsert = 0.0f;
    s.lastContent = kBeforeStart;
    sequences_.Release(e.index);
}

void TweenService::ReleaseTween(std::uint32_t index) {
    TweenSlot& t = tweens_[index];
    if (t.released) return;
    // A fresh slot drops the callbacks and references, so nothing they hold outlives the tween.
    const std::uint32_t generation = t.generation;
    t = TweenSlot{};
    t.generation = generation;
    tweens_.Release(index);
}

void TweenService::ReleaseDead() {
    for (const Entry& e : dead_) Release(e);
    dead_.clear();
}

void TweenService::Compact() {
    if (!needsCompact_) return;
    std::erase_if(active_, [&](const Entry& e) { return IsStale(e); });
    needsCompact_ = false;
}

}  // namespace engine
