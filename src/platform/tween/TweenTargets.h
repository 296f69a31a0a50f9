#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

// What a type must offer for the typed tweens of TweenService. Renderers, UI widgets, cameras
// and audio types meet these by their own accessors; the tween facility needs none of their
// headers.

// Plain getters and setters for the tweens that take them.
template <class F, class V>
concept GetterOf = std::is_invocable_r_v<V, F&>;
template <class F, class V>
concept SetterOf = std::is_invocable_v<F&, V>;
// The values besides float that such a tween can move, every component at once.
template <class V>
concept VectorValue = std::same_as<V, Vector2> || std::same_as<V, Vector3> || std::same_as<V, Color>;

// Sprite renderers, UI images and texts: colour and alpha tweens.
template <class T>
concept ColorTarget = requires(T& t, const T& c, Color color) {
    { c.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(color);
};

// Canvas groups: an alpha of their own, 0..1, over everything below them.
template <class T>
concept AlphaTarget = requires(T& t, const T& c, float a) {
    { c.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

// UI rectangles.
template <class T>
concept AnchoredTarget = requires(T& t, const T& c, Vector2 p) {
    { c.AnchoredPosition() } -> std::convertible_to<Vector2>;
    t.SetAnchoredPosition(p);
};

// Sliders.
template <class T>
concept SliderTarget = requires(T& t, const T& c, float v) {
    { c.Value() } -> std::convertible_to<float>;
    t.SetValue(v);
};

// Cameras: vertical field of view in degrees.
template <class T>
concept FieldOfViewTarget = requires(T& t, const T& c, float v) {
    { c.FieldOfView() } -> std::convertible_to<float>;
    t.SetFieldOfView(v);
};

// Audio sources: volume 0..1.
template <class T>
concept VolumeTarget = requires(T& t, const T& c, float v) {
    { c.Volume() } -> std::convertible_to<float>;
    t.SetVolume(v);
};

// Audio mixers: exposed float parameters by name.
template <class T>
concept MixerTarget = requires(T& t, const T& c, std::string_view name, float v, float& out) {
    { c.GetFloat(name, out) } -> std::convertible_to<bool>;
    { t.SetFloat(name, v) } -> std::convertible_to<bool>;
};

}  // namespace engine
