#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/tween/TweenDef.h"
#include "platform/tween/TweenValue.h"

namespace engine {

class TweenService;
struct Playable;

// A handle to a tween or a sequence, small and copyable. It names one life of a pooled slot:
// once the tween is killed (or its slot reused) every call on the handle does nothing and
// every query answers as for a dead tween. Calls on a tween that is nested in a sequence do
// nothing either (the sequence plays it); queries still answer for it.
//
// Call from the frame thread, at any time, also from inside tween callbacks.
class Tween {
public:
    Tween() = default;

    // Alive: not killed, not completed with auto-kill on.
    bool IsActive() const;
    bool IsPlaying() const;
    // The direction flag: set by PlayBackwards, cleared by PlayForward and Restart, reversed
    // by Flip. A fresh tween plays forwards.
    bool IsBackwards() const;
    // At the end of its last loop (reached playing forwards, or by Complete).
    bool IsComplete() const;
    // 0 when it has none (or is dead).
    int Id() const;
    // Seconds of one loop (a sequence: of its content); 0 when dead.
    float Duration() const;

    // Plays on in the current direction; nothing when already at that direction's end.
    void Play();
    void Pause();
    // Sets the direction flag, then plays unless already at that end (a fresh tween told to
    // play backwards only takes the flag: it is at its start).
    void PlayForward();
    void PlayBackwards();
    // Reverses the direction flag; a playing tween goes on playing the other way.
    void Flip();
    // Back to the start, paused, the start value written to the target at once (if the tween
    // ever started). With includeDelay the next play waits the delay again; without it the next
    // play starts at once. The direction flag stays. Callbacks inside a sequence do not fire.
    void Rewind(bool includeDelay = true);
    // Back to the start and playing forwards (also a paused or completed, kept tween).
    void Restart(bool includeDelay = true);
    // To the end of its last loop at once (an endless tween counts as 2147483647 loops, an
    // odd number, so a yo-yo ends on its end value); fires onComplete (not the callbacks placed
    // inside a sequence), auto-kills if set.
    void Complete();
    // Ends it for good; with `complete` it first jumps to its end as Complete does.
    void Kill(bool complete = false);

    // The start value, instead of the one captured when the tween starts; written to the
    // target at once, so it waits there through the delay. Only before the tween has started;
    // a float is given to every animated component.
    Tween& From(float value);
    Tween& From(Vector2 value);
    Tween& From(Vector3 value);
    Tween& From(Color value);

    // Callbacks set after creation (they replace the definition's).
    Tween& OnComplete(TweenCallback callback);
    Tween& OnUpdate(TweenCallback callback);
    Tween& OnStepComplete(TweenCallback callback);

    bool operator==(const Tween& other) const {
        return service_ == other.service_ && index_ == other.index_ && generation_ == other.generation_;
    }

protected:
    friend class TweenService;
    Tween(TweenService& service, std::weak_ptr<const void> life, std::uint32_t index, std::uint32_t generation,
          bool sequence)
        : service_(&service), life_(std::move(life)), index_(index), generation_(generation), sequence_(sequence) {}
    // The service, or null when it has gone with its engine.
    TweenService* Service() const { return life_.expired() ? nullptr : service_; }

private:
    template <class Fn>
    void Control(Fn&& fn) const;
    template <class Fn, class R>
    R Query(Fn&& fn, R dead) const;
    Tween& From(TweenValue value);

protected:
    TweenService* service_ = nullptr;
    std::weak_ptr<const void> life_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
    bool sequence_ = false;
};

}  // namespace engine
