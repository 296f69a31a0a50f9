/*
 * Samples the launch parabola into a reused buffer and trims a line of points at the ground.
 * Trimming rewrites its argument, so callers pass a copy of the read-only result.
 */
#include "actors/PrediccionTrayectoria.h"

using engine::Vector2;
using engine::Vector3;

const std::array<Vector3, PrediccionTrayectoria::kPuntos>& PrediccionTrayectoria::Calcular(const Lanzamiento& l) {
    const Vector2 v = Velocidad(l);
    const Vector2 g = l.gravedad * l.gravityScale;
    results_[0] = l.centro;
    for (int j = 1; j < kPuntos; ++j) {
        const float t = Tiempo(j);
        results_[static_cast<size_t>(j)] =
            Vector3(l.cuero.x + v.x * t + 0.5f * g.x * t * t, l.cuero.y + v.y * t + 0.5f * g.y * t * t, 0.0f);
    }
    return results_;
}

int PrediccionTrayectoria::SobreElSuelo(std::array<Vector3, kPuntos>& puntos, float suelo) {
    if (puntos[0].y < suelo) return 0;
    for (size_t j = 1; j < puntos.size(); ++j) {
        if (puntos[j].y >= suelo) continue;
        const Vector3 antes = puntos[j - 1];
        // The divisor is positive, as the previous point is not below the ground and this one is.
        // Heights 2 and -1 over ground 0 give t = 2/3.
        const float t = (antes.y - suelo) / (antes.y - puntos[j].y);
        puntos[j] = antes + (puntos[j] - antes) * t;
        return static_cast<int>(j) + 1;
    }
    return kPuntos;
}
