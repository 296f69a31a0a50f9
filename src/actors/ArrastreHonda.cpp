/*
 * Turns the pointer into a pouch position, a frame lean and a launch force. Each step clamps the
 * pouch with the radius left by the step before, then lets the angle choose the radius for the
 * next.
 */
#include "actors/ArrastreHonda.h"

#include <cmath>

#include "platform/core/Mathf.h"

using engine::Vector2;
using engine::Vector3;

ArrastreHonda::Paso ArrastreHonda::Arrastrar(Vector3 centro, Vector2 puntero, Vector3 cueroAntes, float forceMax) {
    mousePos_ = puntero;
    direction_ = puntero - centro.XY();
    angle_ = AnguloDe(direction_);
    size_ = (cueroAntes.XY() - centro.XY()).SqrMagnitude();

    Paso paso;
    if (direction_.SqrMagnitude() >= radio_ * radio_) {
        const float rad = angle_ * engine::mathf::kDeg2Rad;
        paso.cuero = centro + Vector3(std::cos(rad), std::sin(rad), 0.0f) * radio_;
    } else {
        paso.cuero = Vector3(puntero, 0.0f);
    }
    // The force and the release use this distance, taken after the clamp; the lean and the pouch's
    // turn use `size_`, taken before it.
    sizeSuelta_ = (paso.cuero.XY() - centro.XY()).SqrMagnitude();

    if (EnRangoBloqueado(angle_)) {
        radio_ = kRadioBloqueado;
        paso.bloqueado = true;
        force_ = kFuerzaCentro;
        return paso;
    }
    radio_ = kRadioLibre;
    if (angle_ > kAnguloInclinar && direction_.x < -1.0f) paso.inclinacion = size_ * kInclinacionPorSize;
    if (size_ > kSizeGirarCuero) {
        paso.girarCuero = true;
        paso.rotacionCuero = angle_ - 180.0f;
    }
    force_ = FuerzaPara(sizeSuelta_, radio_, forceMax);
    return paso;
}

// Grows with the squared distance: `radio` 2.7 and `forceMax` 20 give 8.75 at half the radius (s =
// 1.8225) and 20 at the edge.
float ArrastreHonda::FuerzaPara(float s, float radio, float forceMax) {
    return kFuerzaCentro - (kFuerzaCentro - forceMax) / (radio * radio) * s;
}

float ArrastreHonda::AnguloDe(Vector2 d) {
    float a = std::atan2(d.y, d.x) * engine::mathf::kRad2Deg;
    if (a < 0.0f) a += 360.0f;
    // atan2 of a tiny negative y gives -0.0000001 which folds to exactly 360.
    return a >= 360.0f ? 0.0f : a;
}
