/*
 * Turns requests to animate a transform or the time scale into slots of timeline_ and returns
 * handles that name a slot by index and generation. Each factory gives Create a getter, a setter
 * and an end value; the rotation, shake and punch factories then fill in their extra fields
 * through TweenOf. Playing is left to the timeline, which OnAfterRoutines drives. The kill calls
 * hand the timeline a test to apply to its entries, and handles are resolved through EntryOf,
 * which checks that they belong to this service.
 */
#include "platform/tween/TweenService.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// Shared by SplitMix and SeedStateAfter, which must advance the state by the same amount.
constexpr std::uint64_t kSeedStep = 0x9E3779B97F4A7C15ull;

// Only the addition touches the state; the mixing works on a copy. That is why the state after
// many draws can be computed without making them.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += kSeedStep);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The guard is the game object that owns the transform, the same object KillByTarget(Transform)
// looks for.
Ref<Object> GuardOfTransform(Transform& t) { return Ref<Object>(static_cast<Object*>(&t.gameObject())); }

}  // namespace

TweenService* TweenService::Of(const GameObject& object) { return Of(object.GetEngine()); }

TweenService* TweenService::Of(const Engine& engine) { return engine.GetService<TweenService>(); }

TweenService::TweenService(Time& time, std::uint64_t seed, TweenCapacity capacity) : time_(time), seedState_(seed) {
    Reserve(capacity.tweens, capacity.sequences);
}

TweenService::~TweenService() = default;

void TweenService::Reserve(int tweens, int sequences) { timeline_.Reserve(tweens, sequences); }

void TweenService::OnAfterRoutines(const Time& time) { timeline_.Update(time); }

// ---- Creation

bool TweenService::ParameterName::Assign(std::string_view name) {
    // A refused name leaves the previous text and length as they were.
    if (name.empty() || name.size() > kMaxParameterName) return false;
    // No terminator is written, so readers must go by length. The cast below keeps the length
    // exact only while kMaxParameterName is at most 255.
    std::memcpy(text, name.data(), name.size());
    length = static_cast<std::uint8_t>(name.size());
    return true;
}

// Reports the name and returns an empty handle, on which every call does nothing, so callers need
// not test for it.
Tween TweenService::BadParameter(std::string_view name) {
    ReportError("tween", "MixerFloat", "no mixer parameter \"" + std::string(name) + "\"");
    return {};
}

// Fills a newly added slot with what to animate; the definition's own settings go in through
// AddTween. The guard is the object the animated value belongs to, or empty when there is none.
Tween TweenService::Create(TweenKind kind, int components, TweenGetter get, TweenSetter set, TweenValue end,
                           const TweenDef& def, Ref<Object> guard) {
    const TweenTimeline::Entry e = timeline_.AddTween(def);
    TweenSlot& t = timeline_.TweenAt(e);
    // A target named in the definition wins; otherwise the guard stands in, so a tween can be
    // killed by its object without naming it. This must come before the next line, which moves the
    // guard away.
    if (t.target.Is(nullptr)) t.target = guard;
    t.guard = std::move(guard);
    t.kind = kind;
    t.components = components;
    t.get = std::move(get);
    t.set = std::move(set);
    t.end = end;
    // Drawn for every kind of tween, not just shakes, so the seed state depends only on how many
    // tweens were created. SeedStateAfter relies on this.
    t.seed = SplitMix(seedState_);
    return Tween(*this, life_, e.index, e.generation, false);
}

// The state a service started with `seed` has after creating `tweens` tweens: after 3 it is seed +
// 3 * kSeedStep, wrapping at 64 bits as the repeated additions do. Sequences draw no seed and do
// not count.
std::uint64_t TweenService::SeedStateAfter(std::uint64_t seed, std::uint64_t tweens) {
    return seed + tweens * kSeedStep;
}

Sequence TweenService::CreateSequence(const TweenDef& def) {
    const TweenTimeline::Entry e = timeline_.AddSequence(def);
    return Sequence(*this, life_, e.index, e.generation);
}

// The lambdas hold a bare pointer, which does not keep the transform alive; its game object goes
// along as the guard. The same holds for the other transform tweens below.
Tween TweenService::Move(Transform& t, Vector3 end, const TweenDef& def) {
    return Create(
        TweenKind::Lerp, 3, [p = &t] { return TweenValue(p->Position()); },
        [p = &t](const TweenValue& v) { p->SetPosition(v.ToVector3()); }, TweenValue(end), def, GuardOfTransform(t));
}

Tween TweenService::LocalMove(Transform& t, Vector3 end, const TweenDef& def) {
    return Create(
        TweenKind::Lerp, 3, [p = &t] { return TweenValue(p->LocalPosition()); },
        [p = &t](const TweenValue& v) { p->SetLocalPosition(v.ToVector3()); }, TweenValue(end), def,
        GuardOfTransform(t));
}

// Animates one component as a single float: axis 0 is x, 1 is y, and any other number is z.
Tween TweenService::MoveAxis(Transform& t, int axis, float end, const TweenDef& def, bool local) {
    auto get = [p = &t, axis, local] {
        const Vector3 v = local ? p->LocalPosition() : p->Position();
        return TweenValue(axis == 0 ? v.x : (axis == 1 ? v.y : v.z));
    };
    auto set = [p = &t, axis, local](const TweenValue& value) {
        // The vector is read afresh on each write and only one component replaced, so an x tween
        // and a y tween can run on the same transform without undoing each other.
        Vector3 v = local ? p->LocalPosition() : p->Position();
        (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value.X();
        if (local)
            p->SetLocalPosition(v);
        else
            p->SetPosition(v);
    };
    return Create(TweenKind::Lerp, 1, get, set, TweenValue(end), def, GuardOfTransform(t));
}

Tween TweenService::Rotate(Transform& t, Vector3 end, const TweenDef& def, RotateMode mode) {
    Tween tween = Create(
        TweenKind::Lerp, 3, [p = &t] { return TweenValue(p->EulerAngles()); },
        [p = &t](const TweenValue& v) { p->SetEulerAngles(v.ToVector3()); }, TweenValue(end), def, GuardOfTransform(t));
    // Create takes no rotation mode, so the flag is set on the slot afterwards. The handle is
    // fresh, hence no null check.
    TweenOf(tween)->shortestRotation = mode == RotateMode::Shortest;
    return tween;
}

Tween TweenService::LocalRotate(Transform& t, Vector3 end, const TweenDef& def, RotateMode mode) {
    Tween tween = Create(
        TweenKind::Lerp, 3, [p = &t] { return TweenValue(p->LocalEulerAngles()); },
        [p = &t](const TweenValue& v) { p->SetLocalEulerAngles(v.ToVector3()); }, TweenValue(end), def,
        GuardOfTransform(t));
    TweenOf(tween)->shortestRotation = mode == RotateMode::Shortest;
    return tween;
}

Tween TweenService::Scale(Transform& t, Vector3 end, const TweenDef& def) {
    return Create(
        TweenKind::Lerp, 3, [p = &t] { return TweenValue(p->LocalScale()); },
        [p = &t](const TweenValue& v) { p->SetLocalScale(v.ToVector3()); }, TweenValue(end), def, GuardOfTransform(t));
}

Tween TweenService::ScaleAxis(Transform& t, int axis, float end, const TweenDef& def) {
    auto get = [p = &t, axis] {
        const Vector3 v = p->LocalScale();
        return TweenValue(axis == 0 ? v.x : (axis == 1 ? v.y : v.z));
    };
    // As in MoveAxis, the current scale is read again so the other two components keep what was
    // last written to them.
    auto set = [p = &t, axis](const TweenValue& value) {
        Vector3 v = p->LocalScale();
        (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value.X();
        p->SetLocalScale(v);
    };
    return Create(TweenKind::Lerp, 1, get, set, TweenValue(end), def, GuardOfTransform(t));
}

// There is no object to guard here, so the tween has a target only if the definition names one.
Tween TweenService::TimeScale(float end, const TweenDef& def) {
    return Create(
        TweenKind::Lerp, 1, [p = &time_] { return TweenValue(p->TimeScale()); },
        [p = &time_](const TweenValue& v) { p->SetTimeScale(v.X()); }, TweenValue(end), def, {});
}

Tween TweenService::ShakeRotation(Transform& t, const ShakeDef& shake, const TweenDef& def) {
    // Negative strengths become 0, which leaves that axis still: {-5, 0, 30} shakes only z.
    const Vector3 strength{std::max(shake.strength.x, 0.0f), std::max(shake.strength.y, 0.0f),
                           std::max(shake.strength.z, 0.0f)};
    // For a shake the end value carries the largest offset per axis, not angles to arrive at.
    Tween tween = Create(
        TweenKind::Shake, 3, [p = &t] { return TweenValue(p->LocalEulerAngles()); },
        [p = &t](const TweenValue& v) { p->SetLocalEulerAngles(v.ToVector3()); }, TweenValue(strength), def,
        GuardOfTransform(t));
    TweenSlot& slot = *TweenOf(tween);
    slot.vibrato = shake.vibrato;
    slot.randomness = shake.randomness;
    slot.fadeOut = shake.fadeOut;
    return tween;
}

Tween TweenService::PunchScale(Transform& t, const PunchDef& punch, const TweenDef& def) {
    // The end value is the punch offset itself. Unlike a shake's strength it keeps its sign, so a
    // negative component shrinks the scale first.
    Tween tween = Create(
        TweenKind::Punch, 3, [p = &t] { return TweenValue(p->LocalScale()); },
        [p = &t](const TweenValue& v) { p->SetLocalScale(v.ToVector3()); }, TweenValue(punch.punch), def,
        GuardOfTransform(t));
    TweenSlot& slot = *TweenOf(tween);
    slot.vibrato = punch.vibrato;
    slot.elasticity = punch.elasticity;
    return tween;
}

// ---- Global control

int TweenService::KillAll(bool complete, std::span<const int> spare) {
    const int killed = timeline_.KillWhere(complete, [&](const TweenTimeline::Entry& e) {
        const int id = timeline_.PlayableAt(e).id;
        // Id 0 means no id and cannot be spared: with spare {0, 7}, tweens of id 7 stay and those
        // of id 0 are killed.
        return id == 0 || std::find(spare.begin(), spare.end(), id) == spare.end();
    });
    LogEvent("tweens_killed",
             {{"killed", killed}, {"spared", std::vector<int>(spare.begin(), spare.end())}, {"complete", complete}});
    return killed;
}

int TweenService::KillById(int id, bool complete) {
    // Without this, 0 would match every tween that was given no id.
    if (id == 0) return 0;
    return timeline_.KillWhere(complete,
                               [&](const TweenTimeline::Entry& e) { return timeline_.PlayableAt(e).id == id; });
}

int TweenService::KillByTarget(const Object& target, bool complete) {
    return timeline_.KillWhere(complete,
                               [&](const TweenTimeline::Entry& e) { return timeline_.HoldsTarget(e, &target); });
}

int TweenService::KillByTarget(const Transform& target, bool complete) {
    // Transform tweens are registered under their game object, so the search is for that and not
    // for the transform.
    return KillByTarget(static_cast<const Object&>(target.gameObject()), complete);
}

// ---- Handles

bool TweenService::EntryOf(const Tween& handle, TweenTimeline::Entry& e, bool allowNested) const {
    // An empty handle or one from another service fails here before its index is looked up, since
    // that index would mean nothing in this timeline. `e` is meaningful only when the result is
    // true.
    return handle.service_ == this &&
           timeline_.Find(handle.index_, handle.generation_, handle.sequence_, e, allowNested);
}

TweenSlot* TweenService::TweenOf(const Tween& handle) {
    TweenTimeline::Entry e;
    // Sequence handles are refused because their index does not name a tween slot. Nested tweens
    // are allowed, so a child inside a sequence is still found.
    if (handle.sequence_ || !EntryOf(handle, e, true)) return nullptr;
    return &timeline_.TweenAt(e);
}

// Accepts tweens and sequences alike, nested ones included. Look the pointer up again for each
// use: slots are recycled, and only the handle's generation tells one life from the next.
Playable* TweenService::PlayableOf(const Tween& handle) {
    TweenTimeline::Entry e;
    if (!EntryOf(handle, e, true)) return nullptr;
    return &timeline_.PlayableAt(e);
}

}  // namespace engine
