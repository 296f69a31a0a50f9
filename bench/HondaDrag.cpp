// One frame of a slingshot pull with the laser on: the drag step and the 20-point preview
// that the line renderer is given. It runs every frame of every pull, so it must not allocate.

#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocationCounter.h"
#include "actors/ArrastreHonda.h"
#include "actors/PrediccionTrayectoria.h"

namespace {

using engine::Vector2;
using engine::Vector3;

void BM_PullFrameWithPreview(benchmark::State& state) {
    ArrastreHonda arrastre;
    PrediccionTrayectoria prediccion;
    const Vector3 centro{0.0f, 4.0f, 0.0f};
    Vector3 cuero = centro;
    float angulo = 250.0f;
    const long long antes = bench::allocations.load();
    for (auto _ : state) {
        // The pointer sweeps through the free range and past full stretch, as a player's does.
        angulo = angulo > 355.0f ? 245.0f : angulo + 0.5f;
        const float rad = angulo * 0.0174532925f;
        const Vector2 puntero = centro.XY() + Vector2(std::cos(rad), std::sin(rad)) * 3.5f;
        const ArrastreHonda::Paso paso = arrastre.Arrastrar(centro, puntero, cuero, 28.0f);
        cuero = paso.cuero;
        PrediccionTrayectoria::Lanzamiento l;
        l.centro = centro;
        l.cuero = cuero;
        l.direccion = arrastre.DireccionLanzamiento();
        l.force = arrastre.Force();
        l.gravedad = {0.0f, -9.81f};
        l.gravityScale = 1.5f;
        benchmark::DoNotOptimize(prediccion.Calcular(l).data());
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::allocations.load() - antes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PullFrameWithPreview);

}  // namespace
