#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/core/Service.h"
#include "platform/core/Vector2.h"

namespace engine {

class Engine;

// Plays recorded input (a replay: the headless script's pointer steps) into a running game, one
// frame at a time, exactly as the headless runner plays it: the same steps reach the game at the
// same frames, counted from the moment Play is called. From Play to Stop the input is in playback
// (Input::SetPlayback): the player's own presses do not reach the game, also after the last step
// (Done) or a failed one, until whoever started it hands the input back with Stop.
//
// The steps are a subset of docs/script.md: wait, until, press, move, release, drag (screen or
// `"world": true` points) and click. Frame thread only.
class InputPlayback : public Service {
public:
    struct Step {
        enum class Kind { Wait, Until, Press, Move, Release, Drag, Click };
        Kind kind = Kind::Wait;
        int line = 0;          // in the text it was read from, for messages
        float seconds = 0.0f;  // wait, until (timeout), drag
        std::string text;      // until: event name; click: object name or path
        Vector2 from{}, to{};  // press/move/release: the point; drag: start and end
        bool world = false;    // points in world units, through the main camera
    };
    enum class State { Idle, Playing, Done, Failed };

    explicit InputPlayback(Engine& engine) : engine_(engine) {}
    InputPlayback(const InputPlayback&) = delete;
    InputPlayback& operator=(const InputPlayback&) = delete;
    ~InputPlayback() override;

    // The steps of a script's text (comment and blank lines skipped); a failure names `source`,
    // the line and the fault.
    static Result<std::vector<Step>> Parse(std::string_view text, std::string_view source);

    // Starts playing at the end of this frame, at `frameSeconds` a frame (what the recording
    // used); replaces whatever was playing.
    void Play(std::vector<Step> steps, float frameSeconds);
    // Stops at once and hands the input back to the player (state Idle).
    void Stop();
    State GetState() const { return state_; }
    bool Playing() const { return state_ == State::Playing; }
    // Why it failed: the line and what was missing (an event that never came, an object).
    const std::string& Error() const { return error_; }

    void OnFrameEnd(const Time& time) override;

private:
    // Runs the steps that take no frame and queues the input of the next frame; false once the
    // steps are over or failed.
    bool Advance();
    bool Begin(const Step& step);
    bool ToScreen(const Step& step, Vector2 point, Vector2& out);
    void Fail(const Step& step, const std::string& what);
    void Finish(State state);

    Engine& engine_;
    std::vector<Step> steps_;
    float frameSeconds_ = 1.0f / 60.0f;
    State state_ = State::Idle;
    std::string error_;
    size_t index_ = 0;
    bool begun_ = false;     // the current step has started
    long frame_ = 0;         // frames the current step has run
    long frames_ = 0;        // wait: frames to run; drag: moves
    double started_ = 0.0;   // until: unscaled time at its start
    Vector2 a_{}, b_{};      // drag and click: screen points
    std::vector<std::string> recent_;  // events logged since the current step began
    int listener_ = 0;
};

}  // namespace engine
