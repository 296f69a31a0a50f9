#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Service.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSlot.h"
#include "platform/tween/TweenTargets.h"
#include "platform/tween/TweenTimeline.h"

namespace engine {

class Engine;

struct Time;

// How many tweens and sequences the service holds slots for before anything asks.
struct TweenCapacity {
    int tweens = 200;
    int sequences = 50;
};

// The tween and sequence engine, one per Engine (get it with engine.GetService<TweenService>()).
//
// Every tween is updated once per frame after the routines: scaled ones by the frame's scaled
// delta, unscaled ones by the unscaled delta, so a time scale of 0 stops only the scaled ones.
// Tweens and sequences come from pools; once capacity is reserved, creating, playing and
// killing them allocates nothing.
//
// A tween that writes to an engine object (a transform, a component) holds it through a life
// token: when the object is destroyed the tween is killed at its next update and never touches
// it again. Tweens through plain getters and setters are the caller's to keep safe: give their
// definition a target whose death should end them.
//
// Frame thread only. Everything here may also be called from inside tween callbacks.
class TweenService : public Service {
public:
    // `time` is the engine's clock (the time-scale tween writes to it); `seed` makes shakes
    // repeatable run to run.
    explicit TweenService(Time& time, std::uint64_t seed = 0x7E3E, TweenCapacity capacity = {});
    ~TweenService() override;

    // Where the shakes' seeds stand: every tween created takes the next one. Keep it and put it
    // back to have the same tweens shake the same way again.
    std::uint64_t SeedState() const { return seedState_; }
    void SetSeedState(std::uint64_t state) { seedState_ = state; }
    // The seed state of a service made with `seed` once `tweens` tweens have been created.
    static std::uint64_t SeedStateAfter(std::uint64_t seed, std::uint64_t tweens);
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // The tween service of the object's engine, or null when the engine runs without one
    // (some tests). A behaviour asks with its own object; a data asset with an object it
    // holds, or through the engine it was given (DataAsset::GetEngine).
    static TweenService* Of(const GameObject& object);
    static TweenService* Of(const Engine& engine);

    // ---- Creation. Every call returns a handle to a tween that starts playing at the next
    // update (or waits paused when def.paused). The start value is read when the tween first
    // starts, after its delay, unless From() gives it.

    // A float through a getter and a setter (callables taking and returning float; their
    // captures must fit a tween, see InplaceFunction).
    template <GetterOf<float> Get, SetterOf<float> Set>
    Tween Float(Get get, Set set, float end, const TweenDef& def) {
        return Create(
            TweenKind::Lerp, 1, [get]() mutable { return TweenValue(static_cast<float>(get())); },
            [set](const TweenValue& v) mutable { set(v.X()); }, TweenValue(end), def, {});
    }

    // The same for a 2D or 3D vector or a colour (every component moves), for values the typed
    // helpers below do not cover (material vectors, custom properties).
    template <VectorValue V, GetterOf<V> Get, SetterOf<V> Set>
    Tween Value(Get get, Set set, V end, const TweenDef& def) {
        constexpr int kComponents = std::is_same_v<V, Vector2> ? 2 : (std::is_same_v<V, Vector3> ? 3 : 4);
        return Create(
            TweenKind::Lerp, kComponents, [get]() mutable { return TweenValue(static_cast<V>(get())); },
            [set](const TweenValue& v) mutable { set(ValueAs<V>(v)); }, TweenValue(end), def, {});
    }

    // Positions in world units; `Local` ones relative to the parent.
    Tween Move(Transform& t, Vector3 end, const TweenDef& def);
    Tween MoveX(Transform& t, float end, const TweenDef& def) { return MoveAxis(t, 0, end, def, false); }
    Tween MoveY(Transform& t, float end, const TweenDef& def) { return MoveAxis(t, 1, end, def, false); }
    Tween MoveZ(Transform& t, float end, const TweenDef& def) { return MoveAxis(t, 2, end, def, false); }
    Tween LocalMove(Transform& t, Vector3 end, const TweenDef& def);
    Tween LocalMoveX(Transform& t, float end, const TweenDef& def) { return MoveAxis(t, 0, end, def, true); }
    Tween LocalMoveY(Transform& t, float end, const TweenDef& def) { return MoveAxis(t, 1, end, def, true); }
    Tween LocalMoveZ(Transform& t, float end, const TweenDef& def) { return MoveAxis(t, 2, end, def, true); }

    // Euler angles in degrees. Shortest turns each axis the short way; Beyond360 takes the end
    // angles as given, so 0 to 360 is a full turn.
    Tween Rotate(Transform& t, Vector3 end, const TweenDef& def, RotateMode mode = RotateMode::Shortest);
    Tween LocalRotate(Transform& t, Vector3 end, const TweenDef& def, RotateMode mode = RotateMode::Shortest);

    // The local scale.
    Tween Scale(Transform& t, Vector3 end, const TweenDef& def);
    Tween Scale(Transform& t, float end, const TweenDef& def) { return Scale(t, Vector3{end, end, end}, def); }
    Tween ScaleX(Transform& t, float end, const TweenDef& def) { return ScaleAxis(t, 0, end, def); }
    Tween ScaleY(Transform& t, float end, const TweenDef& def) { return ScaleAxis(t, 1, end, def); }
    Tween ScaleZ(Transform& t, float end, const TweenDef& def) { return ScaleAxis(t, 2, end, def); }

    // Sprite renderers, UI images and texts.
    template <ColorTarget T>
    Tween ColorTo(T& target, Color end, const TweenDef& def) {
        return Create(
            TweenKind::Lerp, 4, [p = &target] { return TweenValue(Color(p->GetColor())); },
            [p = &target](const TweenValue& v) { p->SetColor(v.ToColor()); }, TweenValue(end), def, GuardOf(target));
    }
    // Alpha only, 0..1; the colour stays as it is.
    template <ColorTarget T>
    Tween Fade(T& target, float end, const TweenDef& def) {
        return Create(
            TweenKind::Lerp, 1, [p = &target] { return TweenValue(Color(p->GetColor()).a); },
            [p = &target](const TweenValue& v) { p->SetColor(Color(p->GetColor()).WithAlpha(v.X())); }, TweenValue(end),
            def, GuardOf(target));
    }

    // A canvas group's alpha, 0..1.
    template <AlphaTarget T>
    Tween Fade(T& target, float end, const TweenDef& def) {
        return Create(
            TweenKind::Lerp, 1, [p = &target] { return TweenValue(static_cast<float>(p->Alpha())); },
            [p = &target](const TweenValue& v) { p->SetAlpha(v.X()); }, TweenValue(end), def, GuardOf(target));
    }

    // UI rectangles: the anchored position in reference pixels, both axes or one.
    template <AnchoredTarget T>
    Tween AnchorPos(T& target, Vector2 end, const TweenDef& def) {
        return Create(
            TweenKind::Lerp, 2, [p = &target] { return TweenValue(Vector2(p->AnchoredPosition())); },
            [p = &target](const TweenValue& v) { p->SetAnchoredPosition(v.ToVector2()); }, TweenValue(end), def,
            GuardOf(target));
    }
    template <AnchoredTarget T>
    Tween AnchorPosX(T& target, float end, const TweenDef& def) {
        return AnchorAxis(target, 0, end, def);
    }
    template <AnchoredTarget T>
    Tween AnchorPosY(T& target, float end, const TweenDef& def) {
        return AnchorAxis(target, 1, end, def);
    }

    // Sliders (the value in the slider's own range), cameras (vertical field of view in
    // degrees), audio sources (volume 0..1).
    template <SliderTarget T>
    Tween SliderValue(T& target, float end, const TweenDef& def) {
        return Create(
            TweenKind::Lerp, 1, [p = &target] { return TweenValue(static_cast<float>(p->Value())); },
            [p = &target](const TweenValue& v) { p->SetValue(v.X()); }, TweenValue(end), def, GuardOf(target));
    }
    template <FieldOfViewTarget T>
    Tween FieldOfView(T& target, float end, const TweenDef& def) {
        return Create(
            TweenKind::Lerp, 1, [p = &target] { return TweenValue(static_cast<float>(p->FieldOfView())); },
            [p = &target](const TweenValue& v) { p->SetFieldOfView(v.X()); }, TweenValue(end), def, GuardOf(target));
    }
    template <VolumeTarget T>
    Tween Volume(T& target, float end, const TweenDef& def) {
        return Create(
            TweenKind::Lerp, 1, [p = &target] { return TweenValue(static_cast<float>(p->Volume())); },
            [p = &target](const TweenValue& v) { p->SetVolume(v.X()); }, TweenValue(end), def, GuardOf(target));
    }

    // An exposed mixer parameter, by name (at most kMaxParameterName characters; a longer or
    // unknown name is reported and gives a dead handle). The start is the parameter's value.
    static constexpr std::size_t kMaxParameterName = 31;
    template <MixerTarget T>
    Tween MixerFloat(T& mixer, std::string_view name, float end, const TweenDef& def) {
        ParameterName n;
        float current = 0.0f;
        if (!n.Assign(name) || !mixer.GetFloat(n.View(), current)) return BadParameter(name);
        return Create(
            TweenKind::Lerp, 1,
            [p = &mixer, n] {
                float v = 0.0f;
                p->GetFloat(n.View(), v);
                return TweenValue(v);
            },
            [p = &mixer, n](const TweenValue& v) { p->SetFloat(n.View(), v.X()); }, TweenValue(end), def,
            GuardOf(mixer));
    }

    // The global time scale (0 or more). Runs on whatever time its definition says; on scaled
    // time it slows itself as it goes.
    Tween TimeScale(float end, const TweenDef& def);

    // Jitters the local rotation around its start and comes back to it; def.duration is the
    // length of the shake.
    Tween ShakeRotation(Transform& t, const ShakeDef& shake, const TweenDef& def);
    // Swings the local scale towards start + punch and back, settling on the start.
    Tween PunchScale(Transform& t, const PunchDef& punch, const TweenDef& def);

    // An empty sequence to fill with Append, Join, Insert and friends before it first plays.
    // Its def.duration is ignored (the content sets it); its easing, when unset, is linear.
    Sequence CreateSequence(const TweenDef& def = {});

    // ---- Global control. Each returns how many tweens and sequences it killed; with
    // `complete` they jump to their end (firing their completion) before they go. Nested tweens
    // go with their sequence and are not counted.

    // Every tween and sequence whose id is not in `spare`. A tween without id is never spared.
    int KillAll(bool complete = false, std::span<const int> spare = {});
    int KillAll(bool complete, std::initializer_list<int> spare) {
        return KillAll(complete, std::span<const int>(spare.begin(), spare.size()));
    }
    int KillById(int id, bool complete = false);
    // Every tween whose target is this object, and every sequence that has it as its target or
    // holds a tween on it. A transform stands for its object.
    int KillByTarget(const Object& target, bool complete = false);
    int KillByTarget(const Transform& target, bool complete = false);

    // Slots for at least this many tweens and sequences (never shrinks). Past it the pools grow,
    // which allocates.
    void Reserve(int tweens, int sequences);
    int TweenCapacityReserved() const { return timeline_.TweenCapacity(); }
    int SequenceCapacityReserved() const { return timeline_.SequenceCapacity(); }
    // Tweens and sequences alive at the top level (nested tweens not counted).
    int ActiveCount() const { return timeline_.ActiveCount(); }

    void OnAfterRoutines(const Time& time) override;

private:
    friend class Tween;
    friend class Sequence;

    // A mixer parameter's name, kept inside the tween so naming one allocates nothing.
    struct ParameterName {
        char text[kMaxParameterName + 1] = {};
        std::uint8_t length = 0;
        bool Assign(std::string_view name);
        std::string_view View() const { return {text, length}; }
    };

    template <class V>
    static V ValueAs(const TweenValue& v) {
        if constexpr (std::is_same_v<V, Vector2>)
            return v.ToVector2();
        else if constexpr (std::is_same_v<V, Vector3>)
            return v.ToVector3();
        else
            return v.ToColor();
    }
    template <class T>
    static Ref<Object> GuardOf(T& target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return Ref<Object>(static_cast<Object*>(&target));
        else
            return {};
    }
    template <class T>
    Tween AnchorAxis(T& target, int axis, float end, const TweenDef& def) {
        return Create(
            TweenKind::Lerp, 1,
            [p = &target, axis] {
                const Vector2 a = p->AnchoredPosition();
                return TweenValue(axis == 0 ? a.x : a.y);
            },
            [p = &target, axis](const TweenValue& v) {
                Vector2 a = p->AnchoredPosition();
                (axis == 0 ? a.x : a.y) = v.X();
                p->SetAnchoredPosition(a);
            },
            TweenValue(end), def, GuardOf(target));
    }
    Tween MoveAxis(Transform& t, int axis, float end, const TweenDef& def, bool local);
    Tween ScaleAxis(Transform& t, int axis, float end, const TweenDef& def);
    Tween BadParameter(std::string_view name);

    Tween Create(TweenKind kind, int components, TweenGetter get, TweenSetter set, TweenValue end, const TweenDef& def,
                 Ref<Object> guard);

    // The live slot behind a handle of this service (nested ones only when allowed).
    bool EntryOf(const Tween& handle, TweenTimeline::Entry& e, bool allowNested = false) const;
    TweenSlot* TweenOf(const Tween& handle);
    Playable* PlayableOf(const Tween& handle);
    TweenTimeline& Timeline() { return timeline_; }

    Time& time_;
    std::uint64_t seedState_;
    TweenTimeline timeline_;
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);  // handles outlive us safely
};

}  // namespace engine
