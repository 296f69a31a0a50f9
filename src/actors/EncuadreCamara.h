#pragma once

#include <optional>

#include "platform/core/Vector2.h"

// The gameplay camera's framing arithmetic: zoom limits that keep the horizontal view fixed on
// any screen, a level's zoom, how far the camera may pan at a zoom, the follow step and the
// launch pulse. Zoom is the vertical field of view in degrees; x values are world units.
class EncuadreCamara {
public:
    // tan of half the horizontal view at the widest and narrowest zoom; on 16:9 these give 100°
    // and 118° vertically (horizontal 129.466° and 129.466° + 13.185104°).
    static constexpr float kTanMedioMin = 2.118674f;
    static constexpr float kTanMedioMax = 2.9587176f;
    static constexpr float kHorizontalMin = 129.466f;      // degrees, at sizeCamera 100
    static constexpr float kHorizontalRango = 13.185104f;  // degrees, from sizeCamera 100 to 118
    static constexpr float kRecorridoIntro = 0.4f;         // travel per degree of zoom-in right after the intro
    static constexpr float kRecorrido = 0.5f;              // travel per degree once the player pans or pinches
    static constexpr float kAdelanto = 10.0f;              // the followed target sits this far left of centre
    static constexpr float kSuavizado = 0.5f;              // follow smoothing time, seconds
    static constexpr float kPulso = 3.0f;                  // degrees the launch pulse zooms in
    static constexpr float kPinch = 0.0001f;               // degrees per squared pixel of finger spread
    static constexpr float kRueda = 2.0f;                  // degrees one wheel notch zooms, as a pinch would
    static constexpr float kSizeMin = 100.0f;              // a level's narrowest zoom
    static constexpr float kSizeMax = 118.0f;              // a level's widest zoom
    static constexpr float kDistancia = 10.0f;             // from the camera to the world plane

    // r is the screen's width / height, > 0.
    static float MinSizeField(float r);
    static float MaxSizeField(float r);
    // The field of view of a level's `sizeCamera` (100 narrowest .. 118 widest) on this screen.
    // A value outside 100..118 is taken as the nearer end, so a faulty level still shows itself.
    static float CampoDeVision(float sizeCamera, float r);

    // Half the width of the world plane (10 in front of the camera) that `sizeCamera` shows, world
    // units. It is the same on every screen, since the zoom fixes the horizontal view.
    static float MedioAncho(float sizeCamera);
    // The smallest `sizeCamera` that shows `medioAncho` either side of the centre; 100 when even
    // the narrowest view shows that much, 118 when no view does.
    static float SizeParaMedioAncho(float medioAncho);

    // Where the view's bottom edge goes with a view `altoVista` tall (world units): at the ground
    // reference `suelo`, or lower when needed to keep at least `fraccion` of the view under the
    // ground line `lineaSuelo`. The interface along the bottom takes the same share of every
    // screen, while a wide zoom or a taller screen (4:3, 3:2) shows more world below as well as
    // above; going lower keeps that interface on the earth instead of over what stands on the
    // ground.
    static float BordeInferior(float suelo, float lineaSuelo, float fraccion, float altoVista);

    struct Limites {
        float minX = 0.0f;
        float maxX = 0.0f;
    };
    // How far either side of the home x the camera may go: `factor` world units per degree the
    // view is narrower than the widest zoom. At the widest zoom it cannot pan at all.
    static Limites LimitesPara(float x0, float factor, float maxSizeField, float campo);

    // A pinch: positive `incremento` zooms in. Always within the limits.
    static float Zoom(float campo, float incremento, float minSizeField, float maxSizeField);
    // The pinch increment from this frame's and the previous frame's finger positions.
    static float IncrementoPinch(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 q0, engine::Vector2 q1);

    // The zoom increment of `muescas` wheel notches (positive away from the player zooms in, as
    // spreading the fingers does): a desktop's pinch, through the same limits.
    static float IncrementoRueda(float muescas);

    // The field of view that keeps the horizontal view of `campo` when the screen's width / height
    // goes from `rAntes` to `rAhora` (both > 0): a resized window shows the same world across.
    static float MismoHorizontal(float campo, float rAntes, float rAhora);

    // Where the launch pulse zooms to, or nothing when the view is already at its narrowest.
    static std::optional<float> ObjetivoPulso(float campo, float minSizeField, float maxSizeField);

    // One follow step towards `objetivoX` (the target's x; the camera aims 10 to its right):
    // smooths with `velocidad` as its state and never goes left nor past `maxX`.
    static float Seguir(float x, float objetivoX, float& velocidad, float dt, float maxX);

    // A critically damped spring towards `objetivo` reaching it in about `tiempo` seconds,
    // with no speed limit; `velocidad` carries over between calls.
    static float SmoothDamp(float actual, float objetivo, float& velocidad, float tiempo, float dt);
};
