/*
 * Turns a script's text into steps and feeds them to the game as recorded pointer events. Parse
 * checks the text line by line. Play then resets the position in the steps, subscribes to the
 * event log and puts Input into playback. From there OnFrameEnd drives the work: Advance starts
 * each step through Begin, which fixes its frame count and screen points, and pushes events that
 * Input takes up at its next BeginFrame. A step that cannot go on calls Fail, and every ending
 * passes through Finish.
 */
#include "platform/input/InputPlayback.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/ScreenLocator.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

constexpr float kMaxSeconds = 86400.0f;  // a day, as the headless script allows

InputEvent Event(InputEvent::Type type, Vector2 at) {
    InputEvent e;
    e.type = type;
    e.position = at;
    return e;
}

// Checks shape and types before reading, so a bad point becomes an empty result that ParseLine can
// word for its key.
std::optional<Vector2> Point(const nlohmann::json& v) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return std::nullopt;
    return Vector2{v[0].get<float>(), v[1].get<float>()};
}

std::optional<float> Seconds(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    const float s = v.get<float>();
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(s >= 0.0f && s <= kMaxSeconds)) return std::nullopt;
    return s;
}

// One line's step, or the reason it is not one.
Result<InputPlayback::Step> ParseLine(const nlohmann::json& o) {
    using K = InputPlayback::Step::Kind;
    using R = Result<InputPlayback::Step>;
    InputPlayback::Step s;
    if (!o.is_object()) return R::Failure("not a JSON object");
    s.world = o.value("world", false);
    if (o.contains("wait")) {
        auto t = Seconds(o["wait"]);
        // The limit is spelled out here as text, so it has to change together with kMaxSeconds.
        if (!t) return R::Failure("\"wait\" must be 0 to 86400 seconds");
        s.kind = K::Wait;
        s.seconds = *t;
    } else if (o.contains("until")) {
        // A missing timeout becomes a null value, which Seconds refuses; an "until" therefore
        // cannot wait forever.
        auto t = Seconds(o.value("timeout", nlohmann::json()));
        if (!o["until"].is_string() || !t) return R::Failure("\"until\" needs an event name and a \"timeout\" in seconds");
        s.kind = K::Until;
        s.text = o["until"].get<std::string>();
        s.seconds = *t;
    } else if (o.contains("press") || o.contains("move") || o.contains("release")) {
        // If a line holds several of these keys, press wins over move and move over release; the
        // choice of kind below must keep the same order.
        const char* key = o.contains("press") ? "press" : o.contains("move") ? "move" : "release";
        auto p = Point(o[key]);
        if (!p) return R::Failure(std::string("\"") + key + "\" needs a point [x, y]");
        s.kind = o.contains("press") ? K::Press : o.contains("move") ? K::Move : K::Release;
        s.from = *p;
    } else if (o.contains("drag")) {
        const nlohmann::json& d = o["drag"];
        auto from = d.is_object() ? Point(d.value("from", nlohmann::json())) : std::nullopt;
        auto to = d.is_object() ? Point(d.value("to", nlohmann::json())) : std::nullopt;
        auto t = d.is_object() ? Seconds(d.value("seconds", nlohmann::json())) : std::nullopt;
        if (!from || !to || !t) return R::Failure("\"drag\" needs \"from\", \"to\" and \"seconds\"");
        s.kind = K::Drag;
        s.from = *from;
        s.to = *to;
        s.seconds = *t;
    } else if (o.contains("click")) {
        if (!o["click"].is_string()) return R::Failure("\"click\" needs an object name");
        s.kind = K::Click;
        s.text = o["click"].get<std::string>();
    } else {
        return R::Failure("not a step a replay can play (wait, until, press, move, release, drag, click)");
    }
    return s;
}

}  // namespace

InputPlayback::~InputPlayback() {
    if (listener_ != 0) engine_.GetEvents().RemoveListener(listener_);
}

Result<std::vector<InputPlayback::Step>> InputPlayback::Parse(std::string_view text, std::string_view source) {
    using R = Result<std::vector<Step>>;
    std::vector<Step> steps;
    std::istringstream in{std::string(text)};
    int line = 0;
    for (std::string row; std::getline(in, row);) {
        ++line;
        // The blank test comes first because front() needs a non-empty row. Only a '#' in the
        // first column marks a comment.
        if (row.find_first_not_of(" \t\r") == std::string::npos || row.front() == '#') continue;
        // With exceptions switched off, bad JSON comes back as a discarded value.
        const nlohmann::json o = nlohmann::json::parse(row, nullptr, false);
        if (o.is_discarded()) return R::Failure(std::string(source) + " line " + std::to_string(line) + ": not JSON");
        auto step = ParseLine(o);
        if (!step) return R::Failure(std::string(source) + " line " + std::to_string(line) + ": " + step.error());
        // Skipped lines are counted too, so this matches the line an editor shows.
        step->line = line;
        steps.push_back(std::move(*step));
    }
    if (steps.empty()) return R::Failure(std::string(source) + ": no steps");
    return steps;
}

void InputPlayback::Play(std::vector<Step> steps, float frameSeconds) {
    steps_ = std::move(steps);
    // Begin divides by this, so zero, negative and NaN fall back to a sixtieth of a second.
    frameSeconds_ = frameSeconds > 0.0f ? frameSeconds : 1.0f / 60.0f;
    index_ = 0;
    begun_ = false;
    error_.clear();
    recent_.clear();
    state_ = State::Playing;
    // Playing again over a running replay keeps the existing listener; a second one would record
    // each event twice.
    if (listener_ == 0)
        listener_ = engine_.GetEvents().AddListener([this](std::string_view event, const auto&) {
            if (state_ == State::Playing) recent_.emplace_back(event);
        });
    engine_.GetInput().SetPlayback(true);
}

void InputPlayback::Stop() { Finish(State::Idle); }

void InputPlayback::Finish(State state) {
    state_ = state;
    // Done and Failed leave playback on, so the player's input stays shut out until Stop.
    if (state == State::Idle) engine_.GetInput().SetPlayback(false);
    if (listener_ != 0) engine_.GetEvents().RemoveListener(listener_);
    listener_ = 0;
    recent_.clear();
}

void InputPlayback::Fail(const Step& step, const std::string& what) {
    error_ = "line " + std::to_string(step.line) + ": " + what;
    Finish(State::Failed);
}

void InputPlayback::OnFrameEnd(const Time&) {
    // Advance returns false both at the end and on failure; the second state test keeps a Failed
    // from being overwritten with Done.
    if (state_ == State::Playing && !Advance() && state_ == State::Playing) Finish(State::Done);
}

// Reports its own failure through Fail, so callers only pass the false on. The first locator that
// gives a point wins.
bool InputPlayback::ToScreen(const Step& step, Vector2 point, Vector2& out) {
    if (!step.world) {
        out = point;
        return true;
    }
    bool found = false;
    engine_.ForEachService([&](Service& s) {
        auto* locator = dynamic_cast<ScreenLocator*>(&s);
        if (found || !locator) return;
        if (auto screen = locator->WorldToScreen({point.x, point.y, 0.0f})) {
            out = *screen;
            found = true;
        }
    });
    if (!found) Fail(step, "world points need a main camera, and there is none");
    return found;
}

// The headless runner's frames, step by step: each return with true lets exactly one frame run
// with the input queued here.
bool InputPlayback::Advance() {
    using K = Step::Kind;
    using T = InputEvent::Type;
    Input& input = engine_.GetInput();
    // A step that breaks out of the switch is over, and the next one begins in the same call, so
    // finishing a step costs no extra frame.
    while (index_ < steps_.size()) {
        const Step& s = steps_[index_];
        if (!begun_) {
            if (!Begin(s)) return false;
            begun_ = true;
            frame_ = 0;
        }
        const long f = frame_++;
        switch (s.kind) {
            case K::Wait:
                // With frames_ at 3, f = 0, 1 and 2 each let a frame run, and f = 3 moves on.
                if (f < frames_) return true;
                break;
            case K::Until: {
                // Looked up before the timeout, so an event logged in the very last frame still
                // counts.
                const bool seen = std::find(recent_.begin(), recent_.end(), s.text) != recent_.end();
                if (seen) break;
                // The tiny margin keeps rounding in the clock from adding one more frame.
                if (engine_.GetTime().unscaledTime - started_ + 1e-9 >= s.seconds) {
                    Fail(s, "no \"" + s.text + "\" event within " + std::to_string(s.seconds) + " s");
                    return false;
                }
                return true;
            }
            case K::Press:
            case K::Move:
            case K::Release:
                if (f == 0) {
                    input.PushRecorded(Event(s.kind == K::Press ? T::PointerDown : s.kind == K::Move ? T::PointerMove
                                                                                                     : T::PointerUp,
                                             a_));
                    return true;
                }
                break;
            case K::Drag:
                // Takes frames_ + 2 frames. For 0.1 s at 1/60 s a frame, frames_ is 6: down at f =
                // 0, moves at 1/6 to 6/6 of the way for f = 1 to 6, up at f = 7.
                if (f == 0) input.PushRecorded(Event(T::PointerDown, a_));
                else if (f <= frames_)
                    input.PushRecorded(Event(T::PointerMove, Vector2::Lerp(a_, b_, static_cast<float>(f) / frames_)));
                else if (f == frames_ + 1) input.PushRecorded(Event(T::PointerUp, b_));
                if (f <= frames_ + 1) return true;
                break;
            case K::Click:
                // Down and up go out in separate frames, so the game sees the pointer held in
                // between.
                if (f <= 1) {
                    input.PushRecorded(Event(f == 0 ? T::PointerDown : T::PointerUp, a_));
                    return true;
                }
                break;
        }
        ++index_;
        begun_ = false;
    }
    return false;
}

bool InputPlayback::Begin(const Step& s) {
    using K = Step::Kind;
    // An "until" keeps what was logged during the step before it, so an event set off by a press
    // is not missed when the wait starts a frame later.
    if (s.kind != K::Until) recent_.clear();
    switch (s.kind) {
        // Rounds to the nearest frame: 0.005 s at 1/60 s is 0.3 of a frame, so that wait takes
        // none.
        case K::Wait: frames_ = std::lround(s.seconds / frameSeconds_); return true;
        case K::Until: started_ = engine_.GetTime().unscaledTime; return true;
        case K::Press:
        case K::Move:
        case K::Release: return ToScreen(s, s.from, a_);
        case K::Drag:
            // At least one move, so a drag of 0 seconds still travels to its end point before the
            // release.
            frames_ = std::max(1L, std::lround(s.seconds / frameSeconds_));
            // Both ends are converted once, at the start; a camera that moves during the drag does
            // not bend the path.
            return ToScreen(s, s.from, a_) && ToScreen(s, s.to, b_);
        case K::Click: break;
    }
    std::vector<GameObject*> matches;
    auto consider = [&](GameObject& o) {
        if (!o.ActiveInHierarchy()) return;
        const std::string path = o.Path();
        // A partial path must start at a '/' boundary: "Panel/Play" matches "UI/Panel/Play" but
        // not "UI/MyPanel/Play".
        const bool byPath = path == s.text || (path.size() > s.text.size() && path.ends_with(s.text) &&
                                               path[path.size() - s.text.size() - 1] == '/');
        if (o.Name() == s.text || byPath) matches.push_back(&o);
    };
    if (Scene* scene = engine_.GetScenes().Active()) scene->ForEachObject(consider);
    engine_.GetScenes().Persistent().ForEachObject(consider);
    // None or several matches fail the step, as there would be no telling which object to press.
    if (matches.size() != 1) {
        Fail(s, std::to_string(matches.size()) + " active objects are named \"" + s.text + "\"");
        return false;
    }
    std::optional<Vector2> point;
    engine_.ForEachService([&](Service& service) {
        auto* locator = dynamic_cast<ScreenLocator*>(&service);
        if (!point && locator) point = locator->ScreenPointOf(*matches.front());
    });
    if (!point) {
        Fail(s, "\"" + s.text + "\" has nothing on screen to press");
        return false;
    }
    // Kept for both halves of the click, so the release lands where the press did even if the
    // object moves.
    a_ = *point;
    return true;
}

}  // namespace engine
