/*
 * Drives a running game with drawn input until the time is up, the run ends or something goes
 * wrong. Play repeats Act, which picks an action by weight; the actions push input events and run
 * their frames through Step, the one place that calls the frame callback and checks for faults.
 * Events from the game reach Heard through a listener, and it sets or clears the two deadlines
 * that Step compares with the engine's clocks. Once a fault is stored Step refuses to go on, and
 * its false return unwinds the action in progress. All draws share one generator, so an added or
 * removed draw shifts those after it.
 */
#include "app/RandomPlay.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/ScreenLocator.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Button.h"

namespace {

using engine::InputEvent;
using engine::Vector2;

InputEvent Pointer(InputEvent::Type type, Vector2 at, int touch = 0) {
    InputEvent e;
    e.type = type;
    e.position = at;
    e.touchId = touch;
    return e;
}

// Objects with the same components are one kind: the slingshot, a block, an enemy. Half the time
// only one-of-a-kind objects are drawn from: a scene has few of them and they are its controls
// (the slingshot is one), while blocks and pieces of scenery come by the dozen.
std::string KindOf(const engine::GameObject& o) {
    // The type names serve purely as a key. Component order counts, so the same components in
    // another order make another kind.
    std::string kind;
    for (const auto& c : o.Components()) kind += typeid(*c).name();
    return kind;
}

// Where a finger would press the object (its interface rectangle or its collider), if on screen.
std::optional<Vector2> ScreenPointOf(engine::Engine& engine, engine::GameObject& object) {
    // The first locator that gives a point wins; the visit goes on through the other services, but
    // they are no longer asked.
    std::optional<Vector2> point;
    engine.ForEachService([&](engine::Service& s) {
        auto* locator = dynamic_cast<engine::ScreenLocator*>(&s);
        if (!point && locator) point = locator->ScreenPointOf(object);
    });
    return point;
}

// Repeats are weights: Escape fills 6 of the 13 places, so it comes up in nearly half the key
// presses.
constexpr std::array kKeys{"Escape", "Escape",    "Escape", "Escape", "Escape", "Escape", "Space",
                           "Return", "Backspace", "Left",   "Right",  "Up",     "Down"};

}  // namespace

RandomPlay::RandomPlay(engine::Engine& engine, std::uint64_t seed, Vector2 screen, std::function<bool()> frame)
    : engine_(engine), random_(seed), screen_(screen), frame_(std::move(frame)) {
    listener_ = engine_.GetEvents().AddListener([this](std::string_view event, const nlohmann::json& line) {
        // A count that is absent or not an integer reads as 0, which Heard treats as a launch with
        // a character still to come.
        const int count = line.contains("count") && line["count"].is_number_integer() ? line["count"].get<int>() : 0;
        Heard(std::string(event), line.value("t", 0.0), line.value("rt", 0.0), count);
    });
}

// The listener holds `this`, so it must not outlive the object.
RandomPlay::~RandomPlay() { engine_.GetEvents().RemoveListener(listener_); }

// --- the watchdog ----------------------------------------------------------------------------

void RandomPlay::Heard(const std::string& event, double scaled, double unscaled, int count) {
    auto esperar = [&](double extra, std::string what) {
        // Measured on the scaled clock: a restart at t=20 allows until 20 + 10 + 5 = 35, and a
        // level_built at t=22 then replaces that with 32.
        listoHasta_ = scaled + kListoMaximo + extra;
        esperando_ = fmt::format("{} at t={:.2f}", what, scaled);
    };
    if (event == "transition") {
        // Leaving a scene swaps one wait for the other: no character is due while the next scene
        // loads. Loading is timed unscaled, so it runs out even if game time stands still.
        cargaHasta_ = unscaled + kCargaMaxima;
        listoHasta_ = -1.0;
    } else if (event == "scene_loaded") {
        cargaHasta_ = -1.0;
    } else if (event == "level_built") {
        esperar(0.0, "the level built");
    } else if (event == "restart" || event == "next_level") {
        // The rebuild's own delays come first; its level_built restarts the wait.
        esperar(5.0, "the " + event);
    } else if (event == "launch" && count >= 0) {
        // A launch with a negative count never gets here and leaves the deadline as it was.
        esperar(0.0, "the launch");
    } else if (event == "slingshot_ready" || event == "result" || event == "leave") {
        // The character has arrived, or none is expected any more.
        listoHasta_ = -1.0;
    }
}

bool RandomPlay::Step() {
    // A false from the frame callback leaves fault_ empty, so the end of a run is not taken for a
    // failure.
    if (!fault_.empty() || !frame_()) return false;
    if (engine::ReportedErrorCount() > 0) {
        fault_ = "the game reported an error (see the log)";
        return false;
    }
    const engine::Time& time = engine_.GetTime();
    // Deadlines are checked after the frame has run, and a negative one is skipped as nothing
    // awaited.
    if (cargaHasta_ >= 0.0 && time.unscaledTime > cargaHasta_)
        fault_ = fmt::format("stuck: a scene transition has not loaded within {:g} s", kCargaMaxima);
    else if (listoHasta_ >= 0.0 && time.time > listoHasta_)
        fault_ = fmt::format("stuck: after {}, no character reached the slingshot within {:g} s of game time",
                             esperando_, kListoMaximo);
    return fault_.empty();
}

bool RandomPlay::Frames(int n) {
    for (int i = 0; i < n; ++i)
        if (!Step()) return false;
    return true;
}

// --- the actions -----------------------------------------------------------------------------

std::string RandomPlay::Play(float seconds) {
    // The time is looked at between actions, so the last one may run past the end.
    const double end = engine_.GetTime().unscaledTime + seconds;
    bool running = true;
    while (running && fault_.empty() && engine_.GetTime().unscaledTime < end) {
        const int before = engine_.GetTime().frameCount;
        Act();
        ++actions_;
        // An action that ran no frame means the run has ended (max seconds, a quit).
        running = engine_.GetTime().frameCount != before;
    }
    return fault_;
}

void RandomPlay::Act() {
    // Out of 100 draws on average: 24 clicks, 36 drags, 10 taps, 5 pans, 4 pinches, 3 wheel turns,
    // 6 keys and 12 pauses. A draw of 58 drags, one of 90 holds.
    const int draw = random_.Range(0, 100);
    if (draw < 24) return ClickButton();
    if (draw < 60) return DragObject();
    if (draw < 70) return Tap();
    if (draw < 75) return Pan();
    if (draw < 79) return Pinch();
    if (draw < 82) return Wheel();
    if (draw < 88) return PressKey();
    Hold();
}

// The pointers are good until the next frame, which may destroy objects; callers work out a screen
// point from them before any Step.
std::vector<engine::GameObject*> RandomPlay::Objects(bool buttons) const {
    std::vector<engine::GameObject*> found;
    auto consider = [&](engine::GameObject& o) {
        if (!o.ActiveInHierarchy()) return;
        const bool wanted =
            buttons ? o.GetComponent<engine::Button>() != nullptr : o.GetComponent<engine::Collider2D>() != nullptr;
        if (wanted) found.push_back(&o);
    };
    if (engine::Scene* scene = engine_.GetScenes().Active()) scene->ForEachObject(consider);
    // Persistent objects live outside the active scene, so they need a visit of their own.
    engine_.GetScenes().Persistent().ForEachObject(consider);
    return found;
}

Vector2 RandomPlay::RandomPoint() { return {random_.Range(0.0f, screen_.x), random_.Range(0.0f, screen_.y)}; }

// The point may lie up to 50 pixels off screen, so drags can leave the window: x = 10 moved by
// -400 is held at -50.
Vector2 RandomPlay::Near(Vector2 p, float pixels) {
    return {std::clamp(p.x + random_.Range(-pixels, pixels), -50.0f, screen_.x + 50.0f),
            std::clamp(p.y + random_.Range(-pixels, pixels), -50.0f, screen_.y + 50.0f)};
}

// A press at `from`, moves to `to` over `frames`, and a release there; touch 0 is the pointer.
bool RandomPlay::Gesture(Vector2 from, Vector2 to, int frames, int touch) {
    const auto down = touch == 0 ? InputEvent::Type::PointerDown : InputEvent::Type::TouchDown;
    const auto move = touch == 0 ? InputEvent::Type::PointerMove : InputEvent::Type::TouchMove;
    const auto up = touch == 0 ? InputEvent::Type::PointerUp : InputEvent::Type::TouchUp;
    engine_.GetInput().Push(Pointer(down, from, touch));
    if (!Step()) return false;
    for (int i = 1; i <= frames; ++i) {
        // With 10 frames the third move is 0.3 of the way and the last lands on `to`. With 0
        // frames the loop is skipped, so nothing is divided by zero.
        engine_.GetInput().Push(Pointer(move, Vector2::Lerp(from, to, static_cast<float>(i) / frames), touch));
        // Now and then the game is paused or left in the middle of a pull.
        if (random_.Range(0, 400) == 0) PressKey();
        if (!Step()) return false;
    }
    // One time in three the press is held still for some frames before the release.
    if (!Frames(random_.Range(0, 3) == 0 ? random_.Range(1, 40) : 0)) return false;
    engine_.GetInput().Push(Pointer(up, to, touch));
    // One more frame lets the game take in the release.
    return Step();
}

void RandomPlay::ClickButton() {
    const std::vector<engine::GameObject*> buttons = Objects(true);
    // Without a target the action becomes a tap, which still runs a frame as Play expects.
    if (buttons.empty()) return Tap();
    engine::GameObject& button = *buttons[static_cast<size_t>(random_.Range(0, static_cast<int>(buttons.size())))];
    const std::optional<Vector2> at = ScreenPointOf(engine_, button);
    if (!at) return Tap();
    // Sometimes twice in a row, as an impatient finger does.
    const int clicks = random_.Range(0, 8) == 0 ? 2 : 1;
    // The point is not looked up again, so a second click lands there even if the first one closed
    // the screen.
    for (int i = 0; i < clicks; ++i)
        if (!Gesture(*at, *at, 0, 0) || !Frames(random_.Range(0, 3))) return;
}

void RandomPlay::DragObject() {
    const std::vector<engine::GameObject*> objects = Objects(false);
    std::map<std::string, std::vector<engine::GameObject*>> kinds;
    for (engine::GameObject* o : objects) kinds[KindOf(*o)].push_back(o);
    if (kinds.empty()) return Tap();
    std::vector<const std::vector<engine::GameObject*>*> choices;
    for (const auto& [name, members] : kinds)
        if (members.size() == 1) choices.push_back(&members);
    // With one slingshot and 30 like blocks, the narrow half always picks the slingshot and the
    // wide half picks it one time in two, so it gets 3/4 of the drags.
    if (choices.empty() || random_.Range(0, 2) == 0) {
        choices.clear();
        for (const auto& [name, members] : kinds) choices.push_back(&members);
    }
    const auto& kind = *choices[static_cast<size_t>(random_.Range(0, static_cast<int>(choices.size())))];
    // Kind first, then member: a crowd of blocks weighs no more than a single object of another
    // kind.
    engine::GameObject& o = *kind[static_cast<size_t>(random_.Range(0, static_cast<int>(kind.size())))];
    const std::optional<Vector2> from = ScreenPointOf(engine_, o);
    if (!from) return Tap();
    Gesture(*from, Near(*from, random_.Range(0.0f, 400.0f)), random_.Range(1, 70), 0);
}

void RandomPlay::Tap() {
    const Vector2 p = RandomPoint();
    Gesture(p, p, 0, 0);
}

void RandomPlay::Pan() {
    const Vector2 p = RandomPoint();
    Gesture(p, Near(p, screen_.x / 2.0f), random_.Range(2, 60), 0);
}

void RandomPlay::Pinch() {
    const Vector2 centre = RandomPoint();
    const float from = random_.Range(10.0f, 600.0f), to = random_.Range(10.0f, 600.0f);
    const int frames = random_.Range(2, 40);
    // Both fingers move in the same frame, `d` apart around the centre, with ids 1 and 2 because 0
    // is the pointer. From 100 to 300 over 4 frames, the first move is 150 apart, 75 to each side.
    auto touches = [&](InputEvent::Type type, float d) {
        engine_.GetInput().Push(Pointer(type, centre - Vector2{d / 2.0f, 0.0f}, 1));
        engine_.GetInput().Push(Pointer(type, centre + Vector2{d / 2.0f, 0.0f}, 2));
    };
    touches(InputEvent::Type::TouchDown, from);
    if (!Step()) return;
    for (int i = 1; i <= frames; ++i) {
        touches(InputEvent::Type::TouchMove, from + (to - from) * static_cast<float>(i) / frames);
        if (!Step()) return;
    }
    touches(InputEvent::Type::TouchUp, to);
    Step();
}

void RandomPlay::Wheel() {
    InputEvent e = Pointer(InputEvent::Type::Wheel, RandomPoint());
    e.wheel = random_.Range(-3.0f, 3.0f);
    engine_.GetInput().Push(e);
    Step();
}

void RandomPlay::PressKey() {
    const auto key = engine::KeyFromName(kKeys[static_cast<size_t>(random_.Range(0, static_cast<int>(kKeys.size())))]);
    // This path runs no frame, which Play would take for the end of the run, so names in kKeys
    // must be ones KeyFromName knows.
    if (!key) return;
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = *key;
    engine_.GetInput().Push(e);
    // Down and up go into separate frames, so the key is held for one frame.
    if (!Step()) return;
    e.type = InputEvent::Type::KeyUp;
    engine_.GetInput().Push(e);
    Step();
}

void RandomPlay::Hold() {
    // Mostly short breaths; now and then long enough for a level to play out.
    const float seconds = random_.Range(0, 12) == 0 ? random_.Range(3.0f, 9.0f) : random_.Range(0.0f, 1.2f);
    const double end = engine_.GetTime().unscaledTime + seconds;
    // Step comes first in the test, so even a pause of 0 s runs one frame.
    while (Step() && engine_.GetTime().unscaledTime < end) {
    }
}
