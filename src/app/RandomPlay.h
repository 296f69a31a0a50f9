#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Vector2.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// Random input over whatever the scenes hold now, for the soak (a script's "random" step):
// presses on interface buttons, presses and drags on world objects (the slingshot, the level's
// pieces), taps, pans, pinches, wheel turns, keys and pauses of every length. The controls are
// found again before every action from the live scenes, so screens and buttons added later are
// played without a list to keep up to date; world objects are chosen by kind first (objects with
// the same components are one kind, and half the time only one-of-a-kind objects count), so the
// one slingshot is pulled far more often than any single block.
//
// A watchdog fails the step on a stuck state: a scene transition that has not loaded within 10 s,
// or a level (built, restarted, moved on, or after a launch with characters left) whose next
// character has not reached the slingshot within 10 s of game time. An error reported by game
// code ends the step at once. The draws follow from the seed only, so a run repeats exactly.
class RandomPlay {
public:
    // `frame` runs one frame and returns false once the run must end; `screen` is in pixels.
    RandomPlay(engine::Engine& engine, std::uint64_t seed, engine::Vector2 screen, std::function<bool()> frame);
    ~RandomPlay();
    RandomPlay(const RandomPlay&) = delete;
    RandomPlay& operator=(const RandomPlay&) = delete;

    // Plays for `seconds` of unscaled time. Empty when nothing went wrong, else what did.
    std::string Play(float seconds);
    int Actions() const { return actions_; }

    // The longest a transition may take to load (unscaled s) and a level or the next character
    // to reach the slingshot (scaled s); both far beyond the game's own 0.3 s and 3.6 s.
    static constexpr double kCargaMaxima = 10.0;
    static constexpr double kListoMaximo = 10.0;

private:
    bool Step();  // one frame; false when the run ended or the watchdog fired
    bool Frames(int n);
    void Act();
    void ClickButton();
    void DragObject();
    void Tap();
    void Pan();
    void Pinch();
    void Wheel();
    void PressKey();
    void Hold();
    bool Gesture(engine::Vector2 from, engine::Vector2 to, int frames, int touch);
    std::vector<engine::GameObject*> Objects(bool buttons) const;
    engine::Vector2 RandomPoint();
    engine::Vector2 Near(engine::Vector2 p, float pixels);
    void Heard(const std::string& event, double scaled, double unscaled, int count);

    engine::Engine& engine_;
    engine::Random random_;
    engine::Vector2 screen_;
    std::function<bool()> frame_;
    int listener_ = 0;
    int actions_ = 0;
    std::string fault_;
    // Watchdog deadlines; negative: nothing awaited.
    double cargaHasta_ = -1.0;  // unscaled
    double listoHasta_ = -1.0;  // scaled
    std::string esperando_;
};
