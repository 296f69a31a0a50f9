#pragma once

#include "platform/tween/Tween.h"

namespace engine {

// A handle to a sequence: tweens and callbacks placed on one timeline that plays, loops and
// is controlled as a single tween. Children play in sequence time: their own delays shift
// where they sit, their own loops and easing shape them, their ids, pause state and auto-kill
// are ignored, and an endless child plays one loop. A child starts (reads its start value) when
// the sequence's time first reaches it; its onUpdate and onComplete fire as the sequence plays
// it, its onStepComplete does not. Where children overlap on one value, the later one wins
// going forwards and the earlier one going backwards. A destroyed child target kills the
// whole sequence.
//
// Build it before it first plays: once it has started, adding does nothing. A child must be a
// fresh tween (not started, not in another sequence, not a sequence); anything else is
// reported and left out.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the current end of the sequence.
    Sequence& Append(Tween tween);
    // At the same time as the child added last.
    Sequence& Join(Tween tween);
    // At `time` seconds from the sequence's start.
    Sequence& Insert(float time, Tween tween);
    // Lengthens the sequence by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    // Calls `callback` when the sequence's time passes `time` (in either direction).
    Sequence& InsertCallback(float time, TweenCallback callback);
    Sequence& AppendCallback(TweenCallback callback);

    // Duration() is the length of one loop: the end of the last child, callback or interval.

private:
    friend class TweenService;
    template <class Fn>
    void Build(const Tween* child, Fn&& fn);
    Sequence(TweenService& service, std::weak_ptr<const void> life, std::uint32_t index, std::uint32_t generation)
        : Tween(service, std::move(life), index, generation, true) {}
};

}  // namespace engine
