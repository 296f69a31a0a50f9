/*
 * Plays a script by queueing input events and running engine frames of one fixed length. For each
 * step Run decides whether its frames are drawn, then Execute hands it to the method for its kind.
 * Frames are run through Frame, which sets ended_ at a quit or the time limit; a method cut short
 * that way may still return Continue, as Run checks ended_ itself. Fail stores the exit code and
 * message and gives Stop. The event listener fills recent_ while frames run, and Until searches
 * it.
 */
#include "app/ScriptRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/RandomPlay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/ScreenLocator.h"
#include "platform/input/Input.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"

namespace {

// Counts the moves of a drag or pinch. The minimum of 1 keeps the division by the count valid and
// sends the final position even for a step of 0 seconds: at 1/60, 0.5 s gives 30 and 0.001 s gives
// 1.
int FramesFor(float seconds, float frame) { return std::max(1, static_cast<int>(std::lround(seconds / frame))); }

// What a reviewer checks of an interface element besides its rectangle: its label, whether it
// can be pressed or dragged, a slider's range and value, a picture's sprite and colour.
void AddWidgets(const engine::GameObject& o, nlohmann::json& object) {
    if (const auto* text = o.GetComponent<engine::Text>()) object["text"] = text->GetText();
    if (const auto* button = o.GetComponent<engine::Button>()) object["interactable"] = button->Interactable();
    // Button and Slider share the "interactable" key, so on an object with both the slider's
    // answer stands.
    if (const auto* slider = o.GetComponent<engine::Slider>()) {
        object["interactable"] = slider->Interactable();
        object["slider"] = {{"value", slider->Value()}, {"min", slider->MinValue()}, {"max", slider->MaxValue()}};
    }
    if (const auto* image = o.GetComponent<engine::Image>()) {
        const engine::Color c = image->GetColor();
        // An image without a sprite is written as null, so the key is there for every image.
        object["sprite"] = image->GetSprite() ? nlohmann::json(image->GetSprite()->Name()) : nlohmann::json();
        object["color"] = {c.r, c.g, c.b, c.a};
    }
}

// Pointer events keep touch 0; a pinch passes 1 and 2 to tell its fingers apart.
engine::InputEvent Event(engine::InputEvent::Type type, engine::Vector2 at, int touch = 0) {
    engine::InputEvent e;
    e.type = type;
    e.position = at;
    e.touchId = touch;
    return e;
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Engine& engine, engine::Window* window, std::vector<ScriptStep> steps,
                           float frameSeconds, double maxSeconds)
    : engine_(engine), window_(window), steps_(std::move(steps)), frameSeconds_(frameSeconds), maxSeconds_(maxSeconds) {
    // The callback holds `this`, so the runner must stay where it is until the destructor removes
    // the listener. Each name is copied into a string, as the view may not outlive the call.
    listener_ = engine_.GetEvents().AddListener([this](std::string_view event, const auto&) {
        recent_.emplace_back(event);
    });
}

// The engine is held by reference and used here, so it must outlive the runner.
ScriptRunner::~ScriptRunner() { engine_.GetEvents().RemoveListener(listener_); }

int ScriptRunner::Run() {
    if (steps_.empty()) {
        // No script: play until the time limit or a quit.
        while (Frame()) {}
        // Still kDone: Frame sets no code, so neither a quit nor the time limit counts as a
        // failure.
        return code_;
    }
    for (size_t i = 0; i < steps_.size(); ++i) {
        // Must come before Execute, which runs the step's frames.
        DrawFramesOfStep(i);
        // Stop covers failures and the quit step; ended_ covers a step whose frames were cut short
        // although it returned Continue.
        if (Execute(steps_[i]) == Flow::Stop || ended_) break;
    }
    return code_;
}

void ScriptRunner::DrawFramesOfStep(size_t index) {
    // Drawing in software is most of a headless frame's cost, and only a screenshot looks at it:
    // frames are drawn during the step before a screenshot (and the screenshot's own), so the
    // picture is the last frame drawn, exactly as a player would have seen it.
    auto* render = engine_.GetService<engine::RenderSystem>();
    if (!render) return;
    // Snapshots and screenshots run no frames of their own, so a screenshot after a snapshot
    // needs the frames of the step before that drawn.
    auto sinFrames = [&](size_t i) {
        return steps_[i].kind == ScriptStep::Kind::Screenshot || steps_[i].kind == ScriptStep::Kind::Snapshot;
    };
    // Looks ahead from this step, past steps that run no frames, to the next screenshot. For wait,
    // snapshot, screenshot the wait is drawn; for wait, wait, screenshot the first wait is not,
    // because the second one ends the search.
    bool dibujar = false;
    for (size_t i = index; i < steps_.size() && !dibujar; ++i) {
        dibujar = steps_[i].kind == ScriptStep::Kind::Screenshot;
        if (i > index && !sinFrames(i)) break;
    }
    render->SetDrawing(dibujar);
}

bool ScriptRunner::Frame() {
    if (ended_) return false;
    // The limit is tested before a frame starts, and a limit of 0 or less means none. The 1e-9
    // absorbs rounding in the summed time, so a total just short of the limit does not buy one
    // more frame.
    if (engine_.QuitRequested() || (maxSeconds_ > 0 && engine_.GetTime().unscaledTime + 1e-9 >= maxSeconds_)) {
        ended_ = true;
        return false;
    }
    engine_.Frame(frameSeconds_);
    return true;
}

bool ScriptRunner::Frames(float seconds) {
    // A wait of S seconds runs round(S / frame) frames: "wait 1" at 1/60 is exactly 60 frames.
    const long n = std::lround(seconds / frameSeconds_);
    // Unlike FramesFor this has no minimum, so a wait of 0 runs no frame.
    for (long i = 0; i < n; ++i)
        if (!Frame()) return false;
    return true;
}

// Returns Stop so that a step can end with `return Fail(...)`. ToScreen and Unico call it too and
// report failure by their own result, so their callers return Stop without failing again.
ScriptRunner::Flow ScriptRunner::Fail(const ScriptStep& step, int code, const std::string& what) {
    code_ = code;
    error_ = "script line " + std::to_string(step.line) + ": " + what;
    return Flow::Stop;
}

ScriptRunner::Flow ScriptRunner::Execute(const ScriptStep& step) {
    using K = ScriptStep::Kind;
    // Cleared before the step acts, so what its own frames log is kept for the `until` after it.
    // Several in a row search the same growing list, so they may name events in a different order
    // from the one they were logged in.
    if (step.kind != K::Until) recent_.clear();
    switch (step.kind) {
        case K::Wait: Frames(step.seconds); return Flow::Continue;
        case K::Until: return Until(step);
        case K::Press:
        case K::Move:
        case K::Release: return Pointer(step);
        case K::Drag: return Drag(step);
        case K::Pinch: return Pinch(step);
        case K::Click: return Click(step);
        case K::Key: return Key(step);
        case K::Hide: return Hide(step);
        case K::Screenshot: return Screenshot(step);
        case K::Snapshot: Snapshot(); return Flow::Continue;
        case K::Random: return Random(step);
        case K::Quit: ended_ = true; return Flow::Stop;
    }
    return Flow::Continue;
}

ScriptRunner::Flow ScriptRunner::Until(const ScriptStep& step) {
    // The whole event name must match, not a part of it.
    auto seen = [&] { return std::find(recent_.begin(), recent_.end(), step.text) != recent_.end(); };
    const double start = engine_.GetTime().unscaledTime;
    // The order of the tests matters: an event already seen costs no frame, and Frame comes last
    // so that none runs after the timeout. A timeout of 0 only looks at what is already in
    // recent_.
    while (!seen() && engine_.GetTime().unscaledTime - start + 1e-9 < step.seconds && Frame()) {}
    // A run that ended while waiting is not a timeout: the code is left alone and Run stops on
    // ended_.
    if (seen() || ended_) return Flow::Continue;
    return Fail(step, kTimedOut, fmt::format("no \"{}\" event within {:g} s", step.text, step.seconds));
}

bool ScriptRunner::ToScreen(const ScriptStep& step, engine::Vector2 point, engine::Vector2& out) {
    if (!step.world) {
        out = point;
        return true;
    }
    // The services are asked in turn and the first that can place the point wins; the visit cannot
    // be broken off, so `found` makes the rest do nothing. World points are taken at z = 0. When
    // this returns false the step has already failed and `out` is unset.
    bool found = false;
    engine_.ForEachService([&](engine::Service& s) {
        auto* locator = dynamic_cast<engine::ScreenLocator*>(&s);
        if (found || !locator) return;
        if (auto screen = locator->WorldToScreen({point.x, point.y, 0.0f})) {
            out = *screen;
            found = true;
        }
    });
    if (!found) Fail(step, kBadScript, "world coordinates need a main camera, and there is none");
    return found;
}

ScriptRunner::Flow ScriptRunner::Pointer(const ScriptStep& step) {
    using T = engine::InputEvent::Type;
    engine::Vector2 at;
    if (!ToScreen(step, step.from, at)) return Flow::Stop;
    const T type = step.kind == ScriptStep::Kind::Press ? T::PointerDown
                   : step.kind == ScriptStep::Kind::Move ? T::PointerMove
                                                         : T::PointerUp;
    // Queued before the frame runs, so that this frame handles it.
    engine_.GetInput().Push(Event(type, at));
    Frame();
    return Flow::Continue;
}

ScriptRunner::Flow ScriptRunner::Drag(const ScriptStep& step) {
    using T = engine::InputEvent::Type;
    engine::Vector2 from, to;
    // Both ends are converted before anything is pressed, so a failure leaves no pointer down.
    // They are not converted again, so a camera that moves during the drag does not shift the
    // path.
    if (!ToScreen(step, step.from, from) || !ToScreen(step, step.to, to)) return Flow::Stop;
    engine_.GetInput().Push(Event(T::PointerDown, from));
    if (!Frame()) return Flow::Continue;
    const int n = FramesFor(step.seconds, frameSeconds_);
    for (int i = 1; i <= n; ++i) {
        // Counting from 1 puts the last move at the end point: with n = 4 the fractions are 0.25,
        // 0.5, 0.75 and 1. The press and the release take a frame each besides, n + 2 in all.
        engine_.GetInput().Push(Event(T::PointerMove, engine::Vector2::Lerp(from, to, static_cast<float>(i) / n)));
        if (!Frame()) return Flow::Continue;
    }
    engine_.GetInput().Push(Event(T::PointerUp, to));
    Frame();
    return Flow::Continue;
}

ScriptRunner::Flow ScriptRunner::Pinch(const ScriptStep& step) {
    using T = engine::InputEvent::Type;
    // The fingers lie level, half the distance to each side of the centre: a centre at x = 100 and
    // a distance of 40 put them at 80 and 120. Both events go into the same frame, and the ids
    // stay the same from down to up so that each finger is one continuous touch.
    auto touch = [&](T type, float distance) {
        engine_.GetInput().Push(Event(type, step.from - engine::Vector2{distance / 2, 0}, 1));
        engine_.GetInput().Push(Event(type, step.from + engine::Vector2{distance / 2, 0}, 2));
    };
    touch(T::TouchDown, step.distanceFrom);
    if (!Frame()) return Flow::Continue;
    const int n = FramesFor(step.seconds, frameSeconds_);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        // The distance changes evenly: from 100 to 200 in 4 moves it is 125, 150, 175, 200. It
        // shrinks when distanceTo is the smaller.
        touch(T::TouchMove, step.distanceFrom + (step.distanceTo - step.distanceFrom) * t);
        if (!Frame()) return Flow::Continue;
    }
    touch(T::TouchUp, step.distanceTo);
    Frame();
    return Flow::Continue;
}

engine::GameObject* ScriptRunner::Unico(const ScriptStep& step) {
    std::vector<engine::GameObject*> matches;
    auto consider = [&](engine::GameObject& o) {
        // Inactive objects are passed over, so a hidden namesake does not make the name ambiguous.
        if (!o.ActiveInHierarchy()) return;
        const std::string path = o.Path();
        // A tail counts only from a '/' on: "Panel/Ok" matches "Menu/Panel/Ok" but not
        // "Menu/BigPanel/Ok". The size test comes first and keeps the index of that '/' from going
        // below 0.
        const bool byPath = path == step.text || (path.size() > step.text.size() &&
                                                  path.ends_with(step.text) &&
                                                  path[path.size() - step.text.size() - 1] == '/');
        if (o.Name() == step.text || byPath) matches.push_back(&o);
    };
    // There may be no active scene; the persistent objects are searched either way, and matches
    // from both count together.
    if (engine::Scene* scene = engine_.GetScenes().Active()) scene->ForEachObject(consider);
    engine_.GetScenes().Persistent().ForEachObject(consider);
    if (matches.empty()) {
        Fail(step, kBadScript, "no active object is named \"" + step.text + "\"");
        return nullptr;
    }
    if (matches.size() > 1) {
        std::string list;
        for (auto* m : matches) list += (list.empty() ? "" : ", ") + m->Path();
        Fail(step, kBadScript, std::to_string(matches.size()) + " active objects match \"" + step.text + "\": " + list +
                                   "; give a longer path");
        return nullptr;
    }
    return matches.front();
}

ScriptRunner::Flow ScriptRunner::Click(const ScriptStep& step) {
    engine::GameObject* objeto = Unico(step);
    if (!objeto) return Flow::Stop;
    std::optional<engine::Vector2> point;
    engine_.ForEachService([&](engine::Service& s) {
        auto* locator = dynamic_cast<engine::ScreenLocator*>(&s);
        // The first locator that returns a point is used. The point is taken once, before the
        // press, and serves for the release too, even if the object moves in between.
        if (!point && locator) point = locator->ScreenPointOf(*objeto);
    });
    if (!point) {
        // Appended, not "\"" + ...: GCC 12 warns falsely (-Wrestrict) on a literal before a string.
        std::string why = "\"";
        why.append(objeto->Path()).append("\" has nothing on screen to press");
        return Fail(step, kBadScript, why);
    }
    using T = engine::InputEvent::Type;
    engine_.GetInput().Push(Event(T::PointerDown, *point));
    // Press and release go into separate frames, so the game sees the pointer held down before it
    // is let go.
    if (!Frame()) return Flow::Continue;
    engine_.GetInput().Push(Event(T::PointerUp, *point));
    Frame();
    return Flow::Continue;
}

// For pictures of the world alone (the level sheets hide the interface): the object is switched
// off, and one frame runs so that the next screenshot shows it gone.
ScriptRunner::Flow ScriptRunner::Hide(const ScriptStep& step) {
    engine::GameObject* objeto = Unico(step);
    if (!objeto) return Flow::Stop;
    // Unico skips inactive objects, so later steps cannot click or hide this one by name unless
    // something switches it on again.
    objeto->SetActive(false);
    Frame();
    return Flow::Continue;
}

ScriptRunner::Flow ScriptRunner::Key(const ScriptStep& step) {
    auto key = engine::KeyFromName(step.text);
    // An unknown name fails before any event is queued, so no key is left down.
    if (!key) return Fail(step, kBadScript, "unknown key \"" + step.text + "\"");
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::KeyDown;
    e.key = *key;
    engine_.GetInput().Push(e);
    if (!Frame()) return Flow::Continue;
    e.type = engine::InputEvent::Type::KeyUp;
    engine_.GetInput().Push(e);
    Frame();
    return Flow::Continue;
}

ScriptRunner::Flow ScriptRunner::Screenshot(const ScriptStep& step) {
    if (!window_) return Fail(step, kBadScript, "screenshots need the headless screen");
    // A script may open with a screenshot, and the frame run here gives it a picture;
    // DrawFramesOfStep has already turned drawing on for this step.
    if (engine_.GetTime().frameCount == 0) Frame();  // nothing drawn yet
    engine::Status saved = window_->SaveScreenshot(step.text);
    // A file that cannot be saved gives kFailure, unlike the faults of the script itself, which
    // give kBadScript.
    if (!saved) return Fail(step, kFailure, saved.error());
    engine_.GetEvents().Log("screenshot", {{"file", step.text}});
    return Flow::Continue;
}

void ScriptRunner::Snapshot() {
    // Where the interface is on the screen: a frame nobody draws lays nothing out, so the
    // canvases are laid out here as a drawn frame would.
    if (auto* render = engine_.GetService<engine::RenderSystem>()) {
        const engine::Input& input = engine_.GetInput();
        render->ForEachOverlay([&](engine::Overlay& o) { o.LayoutOverlay(input.ScreenWidth(), input.ScreenHeight()); });
    }
    nlohmann::json objects = nlohmann::json::array();
    // Inactive objects are listed too, with "active" telling them apart.
    auto add = [&](engine::GameObject& o) {
        const engine::Vector3 p = o.transform().Position();
        const engine::Vector3 s = o.transform().LossyScale();
        nlohmann::json object = {{"name", o.Name()}, {"path", o.Path()}, {"position", {p.x, p.y, p.z}},
                                 {"scale", {s.x, s.y, s.z}}, {"active", o.ActiveInHierarchy()}};
        // An interface element's rectangle, so a layout can be checked for overlaps.
        if (const auto* rect = o.GetComponent<engine::RectTransform>()) {
            const engine::Vector2 local = rect->LocalMin(), lado = rect->Size();
            // The local corner and the size are scaled and set off from the position: position
            // 100, local minimum -50, size 100 and scale 2 give 0 to 200. Rotation does not enter
            // into it.
            const engine::Vector2 min{p.x + local.x * s.x, p.y + local.y * s.y}, size{lado.x * s.x, lado.y * s.y};
            object["rect"] = {min.x, min.y, min.x + size.x, min.y + size.y};
            AddWidgets(o, object);
        }
        objects.push_back(std::move(object));
    };
    if (engine::Scene* scene = engine_.GetScenes().Active()) scene->ForEachObject(add);
    engine_.GetScenes().Persistent().ForEachObject(add);
    engine_.GetEvents().Log("snapshot", {{"objects", objects}});
}

ScriptRunner::Flow ScriptRunner::Random(const ScriptStep& step) {
    // Without a window there is no size to ask for, so 1280 by 720 is assumed.
    const engine::Vector2 screen = window_ ? engine::Vector2(static_cast<float>(window_->Width()),
                                                             static_cast<float>(window_->Height()))
                                           : engine::Vector2(1280.0f, 720.0f);
    // Random play gets this runner's Frame as its way to run frames, so the time limit and a quit
    // hold for it as well.
    RandomPlay play(engine_, step.seed.value_or(engine_.Def().seed), screen, [this] { return Frame(); });
    const std::string fault = play.Play(step.seconds);
    // Logged before the fault is examined, so a failed play also leaves its count of actions in
    // the log.
    engine_.GetEvents().Log("random_done", {{"actions", play.Actions()}, {"fault", fault}});
    if (!fault.empty()) return Fail(step, kFailure, "random: " + fault);
    return Flow::Continue;
}
