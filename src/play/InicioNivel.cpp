#include "play/InicioNivel.h"

#include "platform/core/Engine.h"
#include "platform/tween/TweenService.h"

namespace {

// Tweens a level started from the command line has made before its scene is built (the first
// scene's one): each took a shake seed, so the level's own tweens start from the next.
constexpr std::uint64_t kTweensAntesDelNivel = 1;

}  // namespace

double InicioNivel::FaseComoInicio() {
    // As the frame loop adds it up: frame times are floats, the sum a double.
    const double frame = static_cast<double>(1.0f / 60.0f);
    return frame + frame - static_cast<double>(0.02f);
}

void InicioNivel::Guardar(engine::Engine& engine) {
    azar_ = engine.GetRandom();
    fase_ = engine.FixedStepPhase();
    if (auto* tweens = engine.GetService<engine::TweenService>()) semillasTween_ = tweens->SeedState();
}

void InicioNivel::AlConstruir(engine::Engine& engine) {
    auto* tweens = engine.GetService<engine::TweenService>();
    const Pedido pedido = pedido_;
    pedido_ = Pedido::Ninguno;
    reconstruccion_ = pedido == Pedido::Reinicio;
    switch (pedido) {
        case Pedido::Ninguno: Guardar(engine); break;
        case Pedido::Reinicio:
            if (azar_) engine.GetRandom() = *azar_;
            engine.SetFixedStepPhase(fase_);
            if (tweens) tweens->SetSeedState(semillasTween_);
            break;
        case Pedido::ComoInicio:
            engine.GetRandom().Seed(semilla_);
            engine.SetFixedStepPhase(FaseComoInicio());
            if (tweens) tweens->SetSeedState(engine::TweenService::SeedStateAfter(semilla_, kTweensAntesDelNivel));
            // A level that opened with a showing (levels watch) restarts from where it began.
            if (!azar_) Guardar(engine);
            break;
    }
}

void InicioNivel::PedirReinicio() { pedido_ = Pedido::Reinicio; }

void InicioNivel::PedirComoInicio(std::uint64_t seed) {
    pedido_ = Pedido::ComoInicio;
    semilla_ = seed;
}

void InicioNivel::ResetStatics() {
    pedido_ = Pedido::Ninguno;
    semilla_ = 0;
    azar_.reset();
    fase_ = 0.0;
    semillasTween_ = 0;
    reconstruccion_ = false;
}
