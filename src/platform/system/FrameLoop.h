#pragma once

#include <functional>

namespace engine {

// Drives the windowed game, one call of `frame` per displayed frame, until it returns false.
// `frame` gets the time since the previous frame in seconds (at most 0.25, so a pause or a
// hidden tab does not turn into one huge step). `targetRate` is asked before each frame for
// the frames per second to hold to (0: 60).
//
// On the desktop the loop runs here and sleeps off what is left of each frame's budget; Run
// returns true once `frame` said false. In a web page the browser's frame callback drives the
// frames instead (it already paces them to the display): Run returns false at once and the
// frames go on after it, so `frame` must own (or share) everything it uses; it is destroyed
// when it says false.
class FrameLoop {
public:
    using FrameFn = std::function<bool(float deltaSeconds)>;
    using RateFn = std::function<int()>;

    static bool Run(FrameFn frame, RateFn targetRate);
};

}  // namespace engine
