#pragma once

#include <array>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

// The predicted flight of the character on the slingshot, as the laser line shows it: 20 points,
// the first on the slingshot's centre, the others where a body launched from the pouch would be
// 0.30 s, 0.45 s .. 3.00 s after the release. The buffer is filled in place on every call, so a
// drag recomputes it each frame without allocating.
class PrediccionTrayectoria {
public:
    static constexpr int kPuntos = 20;
    static constexpr float kPasoTiempo = 0.15f;  // seconds between points

    struct Lanzamiento {
        engine::Vector3 centro;     // world position of the slingshot's centre
        engine::Vector3 cuero;      // world position of the pouch now
        engine::Vector2 direccion;  // unit launch direction (opposite to the pull)
        float force = 0.0f;         // the launch force; the impulse is force / mass
        float masa = 1.0f;          // the character's mass, kg, > 0
        engine::Vector2 gravedad;   // world gravity, m/s^2
        float gravityScale = 1.0f;  // the character's gravity scale
    };

    // The launch velocity the slingshot gives: an impulse of force / mass on a body of that mass.
    static engine::Vector2 Velocidad(const Lanzamiento& l) { return l.direccion * (l.force / (l.masa * l.masa)); }
    // Seconds after the release that point j (1..19) stands for.
    static constexpr float Tiempo(int j) { return static_cast<float>(j + 1) * kPasoTiempo; }

    // Fills and returns the same buffer every time.
    const std::array<engine::Vector3, kPuntos>& Calcular(const Lanzamiento& l);
    const std::array<engine::Vector3, kPuntos>& Puntos() const { return results_; }

    // How many leading points of `puntos` to draw so that the line ends on the ground line
    // `suelo` (world y): the first point under it is moved up to where the flight crosses it and
    // the points after it are left out. All of them when the flight stays above; 0 when it starts
    // below. A flight into the ground does not go on under the earth.
    static int SobreElSuelo(std::array<engine::Vector3, kPuntos>& puntos, float suelo);

private:
    std::array<engine::Vector3, kPuntos> results_{};
};
