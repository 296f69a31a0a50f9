#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/tween/TweenDef.h"

namespace engine {

class TweenService;

// A handle to a tween or a sequence, small and copyable. It names one life of a pooled slot:
// once the tween is killed (or its slot reused) every call on the handle does nothing and
// every query answers as for a dead tween. Calls on a tween that is nested in a sequence do
// nothing either: the sequence plays it.
//
// Call from the frame thread, at any time, also from inside tween callbacks.
class Tween {
public:
    Tween() = default;

    // Alive: not killed, not completed with auto-kill on.
    bool IsActive() const;
    bool IsPlaying() const;
    // The direction flag: set by PlayBackwards, cleared by PlayForward and Restart.
    bool IsBackwards() const;
    // At its end, reached playing forwards (or by Complete).
    bool IsComplete() const;
    int Id() const;

    // Plays on in the current direction; nothing when already at that direction's end.
    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    // Reverses the direction flag; a playing tween goes on playing the other way.
    void Flip();
    // Back to the start, paused. With includeDelay the next play waits the delay again;
    // without it the next play starts at once.
    void Rewind(bool includeDelay = true);
    // Back to the start, forwards, playing.
    void Restart(bool includeDelay = true);
    // To the end of its last loop at once (an endless tween counts as 2147483647 loops, an
    // odd number, so a yo-yo ends on its end value); fires onComplete, auto-kills if set.
    void Complete();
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

    TweenService* service_ = nullptr;
    std::weak_ptr<const void> life_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
    bool sequence_ = false;
};

}  // namespace engine
