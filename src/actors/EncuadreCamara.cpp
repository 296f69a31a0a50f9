/*
 * Pure arithmetic that moves a zoom between the level scale, degrees of horizontal view and the
 * vertical field of view. Screen conversions go through the tangent of the half angle, because
 * width / height scales tangents, not angles. The caller keeps the zoom, limits and velocity and
 * passes them in, so limits computed for one screen shape must be computed again for another. Only
 * the follow step and its spring write to a caller's variable, the velocity.
 */
#include "actors/EncuadreCamara.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

using engine::mathf::Clamp;
using engine::mathf::kDeg2Rad;
using engine::mathf::kRad2Deg;

float EncuadreCamara::MinSizeField(float r) { return 2.0f * std::atan(kTanMedioMin / r) * kRad2Deg; }

float EncuadreCamara::MaxSizeField(float r) { return 2.0f * std::atan(kTanMedioMax / r) * kRad2Deg; }

namespace {

// Degrees of horizontal view of a level zoom, the scale both game camera and level tools share.
float Horizontal(float sizeCamera) {
    const float s = Clamp(sizeCamera, EncuadreCamara::kSizeMin, EncuadreCamara::kSizeMax);
    // Linear between the ends: 109 is halfway, so 129.466 + 9 * 13.185104 / 18 = about 136.06
    // degrees.
    return EncuadreCamara::kHorizontalMin + (s - EncuadreCamara::kSizeMin) * EncuadreCamara::kHorizontalRango /
                                                (EncuadreCamara::kSizeMax - EncuadreCamara::kSizeMin);
}

}  // namespace

float EncuadreCamara::CampoDeVision(float sizeCamera, float r) {
    return 2.0f * std::atan(std::tan(Horizontal(sizeCamera) * 0.5f * kDeg2Rad) / r) * kRad2Deg;
}

float EncuadreCamara::MedioAncho(float sizeCamera) {
    return kDistancia * std::tan(Horizontal(sizeCamera) * 0.5f * kDeg2Rad);
}

float EncuadreCamara::SizeParaMedioAncho(float medioAncho) {
    // Inverse of MedioAncho: 25 units either side give about 136.4 degrees, which is about 109.5
    // on the level scale.
    const float horizontal = 2.0f * std::atan(medioAncho / kDistancia) * kRad2Deg;
    const float s = kSizeMin + (horizontal - kHorizontalMin) * (kSizeMax - kSizeMin) / kHorizontalRango;
    return Clamp(s, kSizeMin, kSizeMax);
}

float EncuadreCamara::BordeInferior(float suelo, float lineaSuelo, float fraccion, float altoVista) {
    return std::min(suelo, lineaSuelo - fraccion * altoVista);
}

EncuadreCamara::Limites EncuadreCamara::LimitesPara(float x0, float factor, float maxSizeField, float campo) {
    // With factor 0.5, a widest zoom of 118 and a view of 108, the camera may go 5 units each way.
    // A `campo` above `maxSizeField` would swap the two limits.
    const float recorrido = factor * (maxSizeField - campo);
    return {x0 - recorrido, x0 + recorrido};
}

float EncuadreCamara::Zoom(float campo, float incremento, float minSizeField, float maxSizeField) {
    return Clamp(campo - incremento, minSizeField, maxSizeField);
}

float EncuadreCamara::IncrementoPinch(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 q0, engine::Vector2 q1) {
    // Squared distances make the same finger movement count more when the fingers are far apart:
    // 200 to 300 pixels gives 5 degrees, 400 to 500 gives 9.
    return ((p0 - p1).SqrMagnitude() - (q0 - q1).SqrMagnitude()) * kPinch;
}

float EncuadreCamara::IncrementoRueda(float muescas) { return muescas * kRueda; }

float EncuadreCamara::MismoHorizontal(float campo, float rAntes, float rAhora) {
    return 2.0f * std::atan(std::tan(campo * 0.5f * kDeg2Rad) * rAntes / rAhora) * kRad2Deg;
}

std::optional<float> EncuadreCamara::ObjetivoPulso(float campo, float minSizeField, float maxSizeField) {
    if (campo == minSizeField) return std::nullopt;
    return Clamp(campo - kPulso, minSizeField, maxSizeField);
}

float EncuadreCamara::Seguir(float x, float objetivoX, float& velocidad, float dt, float maxX) {
    const float siguiente = SmoothDamp(x, objetivoX + kAdelanto, velocidad, kSuavizado, dt);
    // The position holds, but `velocidad` has already been updated by the spring.
    if (siguiente < x) return x;
    return std::min(siguiente, maxX);
}

float EncuadreCamara::SmoothDamp(float actual, float objetivo, float& velocidad, float tiempo, float dt) {
    // The usual closed-form approximation of a critically damped spring; overshoot is cut so
    // the camera never passes the point it is heading for.
    tiempo = std::max(0.0001f, tiempo);
    const float omega = 2.0f / tiempo;
    const float x = omega * dt;
    // Approximates e^-x and stays between 0 and 1 for any x >= 0, so a long frame cannot make the
    // spring diverge.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float cambio = actual - objetivo;
    const float temp = (velocidad + omega * cambio) * dt;
    velocidad = (velocidad - omega * temp) * exp;
    float salida = objetivo + (cambio + temp) * exp;
    if ((objetivo - actual > 0.0f) == (salida > objetivo)) {
        salida = objetivo;
        // `salida` is already the target, so this leaves 0; the test avoids 0 / 0 when dt is 0.
        velocidad = dt > 0.0f ? (salida - objetivo) / dt : 0.0f;
    }
    return salida;
}
