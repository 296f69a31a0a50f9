#pragma once

#include <array>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

// The slingshot's drag arithmetic, one frame at a time, free of scene objects so that every
// rule of the pull can be checked on numbers alone. The slingshot feeds it the centre, the
// pointer and where the pouch was, and applies what comes back to its pouch and frame.
//
// Angles are degrees, counter-clockwise from +x, 0 <= angle < 360. Distances are world units;
// `Size()` and the thresholds on it are squared distances.
class ArrastreHonda {
public:
    static constexpr float kRadioLibre = 2.7f;      // full stretch outside the blocked range
    static constexpr float kRadioBloqueado = 0.3f;  // how far the pouch moves inside it
    static constexpr float kFuerzaCentro = 5.0f;    // force with the pouch on the centre
    static constexpr float kSizeLanzar = 2.0f;      // a pull longer than sqrt(2) launches
    static constexpr float kSizeGirarCuero = 0.1f;  // below this the pouch keeps its rotation
    static constexpr float kAnguloInclinar = 120.0f;
    static constexpr float kInclinacionPorSize = 1.5f;  // frame lean, degrees per squared unit

    // What one drag step asks of the slingshot's objects.
    struct Paso {
        engine::Vector3 cuero;     // the pouch's new world position
        bool bloqueado = false;    // the angle is in the blocked range: pouch and frame unrotated
        float inclinacion = 0.0f;  // the frame's local z rotation, degrees
        bool girarCuero = false;   // turn the pouch to `rotacionCuero` (world z, degrees)
        float rotacionCuero = 0.0f;
    };

    // The blocked range [rotacionMin, rotacionMax] in degrees; the defaults block 0..240.
    explicit ArrastreHonda(float rotacionMin = -295.0f, float rotacionMax = 240.0f)
        : rotacionMin_(rotacionMin), rotacionMax_(rotacionMax) {}

    // One frame of a drag. `cueroAntes` is the pouch's world position before this step; the
    // clamp radius is the one decided by the previous step, so entering or leaving the blocked
    // range changes how far the pouch goes only from the next frame on.
    Paso Arrastrar(engine::Vector3 centro, engine::Vector2 puntero, engine::Vector3 cueroAntes, float forceMax);

    // A release launches when the pull as this frame's step left it is long enough. Judging it
    // by where the pouch was when the frame began would launch a finger that snapped back to
    // the seat and let go in one frame: opposite to a zero pull, so with no direction at all.
    bool Lanza() const { return sizeSuelta_ > kSizeLanzar; }
    // The trajectory line is shown only during a long enough pull.
    bool MostrarLaser() const { return size_ > kSizeLanzar; }

    float Radio() const { return radio_; }
    float Force() const { return force_; }
    float Angle() const { return angle_; }
    float Size() const { return size_; }
    // Squared distance from the centre to the pouch after this frame's step: the pull a release
    // in this frame lets go of.
    float SizeSuelta() const { return sizeSuelta_; }
    engine::Vector2 Direction() const { return direction_; }
    engine::Vector2 MousePos() const { return mousePos_; }
    // The launch direction: the unit vector opposite to the pull.
    engine::Vector2 DireccionLanzamiento() const { return -direction_.Normalized(); }
    bool EnRangoBloqueado(float angle) const { return rotacionMin_ <= angle && angle <= rotacionMax_; }

    // Force for a pouch at squared distance `s` from the centre: 5 on the centre, `forceMax`
    // at `radio`, linear in between.
    static float FuerzaPara(float s, float radio, float forceMax);
    // atan2 in degrees, folded into 0 <= angle < 360.
    static float AnguloDe(engine::Vector2 d);

private:
    float rotacionMin_;
    float rotacionMax_;
    float radio_ = kRadioLibre;  // decided each step for the next one; never reset otherwise
    float force_ = 0.0f;
    float angle_ = 0.0f;
    float size_ = 0.0f;
    float sizeSuelta_ = 0.0f;
    engine::Vector2 direction_{};
    engine::Vector2 mousePos_{};
};
