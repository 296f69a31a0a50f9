/*
 * Shows the battle pass level and experience and adds what a win earns. ActualizarFillImage works
 * out the final level and experience and saves them first, then replays the change on the meter:
 * Llenar runs one stretch, SubirNivel raises the shown number, and Siguiente picks the next
 * stretch until no level-up is pending. _nivelMostrado, _subidasPendientes, _expFinal and
 * _segmento carry that replay from one callback to the next, apart from the saved data.
 */
#include "progression/HudPaseDeBatalla.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "menus/ContenedorDatos.h"
#include "persistence/DatosSO.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/DemostracionNivel.h"
#include "play/ScoreSO.h"
#include "progression/PaseDeBatallaSo.h"

// Both bounds are inclusive: 50000 earns 25, 49999 earns 15 and 39999 earns 7.
int HudPaseDeBatalla::Puntos(int score) {
    if (score >= 50000) return 25;
    if (score >= 40000) return 15;
    return 7;
}

int HudPaseDeBatalla::NivelLeido(std::int32_t guardado, int nivelMaximo) {
    // The inner max keeps the upper bound at 1 or more; std::clamp is undefined when its bounds
    // cross, as an empty list would make them. A saved 0 reads as level 1.
    return std::clamp<int>(guardado, 1, std::max(nivelMaximo, 1));
}

int HudPaseDeBatalla::ExperienciaLeida(std::int32_t guardada) {
    return std::clamp<int>(guardada, 0, kExperienciaMaxima);
}

// Two seconds for the whole run of a single level-up (two segments); more level-ups share a
// little more time, so that each still reads.
float HudPaseDeBatalla::DuracionSegmento(int subidas) {
    return subidas <= 1 ? 2.0f / static_cast<float>(subidas + 1) : 2.0f / static_cast<float>(subidas + 3);
}

void HudPaseDeBatalla::Start() {
    if (_paseDeBatallaSo) _nivelMaximo = _paseDeBatallaSo->LengthListaPaseDeBatallaGratis();
    if (_fillNivelPaseDeBatalla) {
        _fillNivelPaseDeBatalla->SetMinValue(0.0f);
        _fillNivelPaseDeBatalla->SetMaxValue(static_cast<float>(kExperienciaMaxima));
        _fillNivelPaseDeBatalla->SetWholeNumbers(true);
    }
    ActualizarDatosExp();
}

void HudPaseDeBatalla::ActualizarDatosExp() {
    Data2& d = DatosSO::Datos2Juegos().Data2();
    const int nivel = NivelLeido(d.Nivel(), _nivelMaximo);
    // At the last level the meter reads full, whatever remainder is saved.
    const int exp = nivel < _nivelMaximo ? ExperienciaLeida(d.ExpActual()) : kExperienciaMaxima;
    MostrarNivel(nivel);
    if (_fillNivelPaseDeBatalla) _fillNivelPaseDeBatalla->SetValue(static_cast<float>(exp));
    MostrarExperiencia(static_cast<float>(exp));
}

void HudPaseDeBatalla::ActualizarFillImage() {
    // A shown recording's win is not the player's: it earns no experience.
    if (DemostracionNivel::EnCurso()) return;
    Data2& d = DatosSO::Datos2Juegos().Data2();
    const int inicial = NivelLeido(d.Nivel(), _nivelMaximo);
    // At the last level a win earns nothing more, and nothing is saved or animated.
    if (inicial >= _nivelMaximo) return;
    const int puntos = Puntos(ScoreSO::Score());
    const int antes = ExperienciaLeida(d.ExpActual());
    int exp = antes + puntos;
    int nivel = inicial;
    // Starting 4 short of the maximum, 7 points give one level and leave 3. At the last level the
    // loop stops even if the rest would fill another.
    while (exp >= kExperienciaMaxima && nivel < _nivelMaximo) {
        ++nivel;
        exp -= kExperienciaMaxima;
    }
    // Saved before the meter moves: leaving the panel at once loses nothing.
    d.Nivel() = nivel;
    d.ExpActual() = exp;
    DatosSO::GuardarDatos2();
    engine::LogEvent("battle_pass", {{"points", puntos}, {"nivel", nivel}, {"exp", exp}});

    // The meter starts from the values before this win, whatever an interrupted run left.
    if (auto* tweens = engine::TweenService::Of(gameObject())) tweens->KillByTarget(*this);
    MostrarNivel(inicial);
    if (_fillNivelPaseDeBatalla) _fillNivelPaseDeBatalla->SetValue(static_cast<float>(antes));
    MostrarExperiencia(static_cast<float>(antes));
    // Set before Llenar, which without a meter or tweens runs through Siguiente at once and reads
    // them.
    _expFinal = exp;
    _subidasPendientes = nivel - inicial;
    if (_subidasPendientes == 0) {
        Llenar(static_cast<float>(exp), kDuracionLlenado, false);
        return;
    }
    _segmento = DuracionSegmento(_subidasPendientes);
    Llenar(static_cast<float>(kExperienciaMaxima), _segmento, true);
}

void HudPaseDeBatalla::Llenar(float hasta, float segundos, bool subirAlFinal) {
    engine::Slider* meter = _fillNivelPaseDeBatalla;
    auto* tweens = engine::TweenService::Of(gameObject());
    if (!meter || !tweens) {
        // Nothing to animate: the end state at once.
        if (subirAlFinal) {
            // Siguiente calls Llenar again, so the remaining level-ups are worked off by
            // recursion; each turn lowers the pending count, so it ends.
            SubirNivel();
            Siguiente();
        } else {
            MostrarExperiencia(hasta);
        }
        return;
    }
    engine::TweenDef def{.duration = segundos, .target = this};
    // The text follows the meter's own value on each update, so the two agree while it moves.
    def.onUpdate = [this, meter] { MostrarExperiencia(meter->Value()); };
    if (subirAlFinal)
        def.onComplete = [this] {
            SubirNivel();
            Siguiente();
        };
    tweens->SliderValue(*meter, hasta, def);
}

// After a level-up: fill again for the next one, or to the rest, or stay full at the last level.
void HudPaseDeBatalla::Siguiente() {
    --_subidasPendientes;
    const bool ultimo = _nivelMostrado >= _nivelMaximo;
    // The meter is emptied for the next level, but at the last one it is left full.
    if (!ultimo && _fillNivelPaseDeBatalla) _fillNivelPaseDeBatalla->SetValue(0.0f);
    if (ultimo) {
        Llenar(static_cast<float>(kExperienciaMaxima), _segmento, false);
        return;
    }
    if (_subidasPendientes > 0) {
        Llenar(static_cast<float>(kExperienciaMaxima), _segmento, true);
        return;
    }
    Llenar(static_cast<float>(_expFinal), _segmento, false);
}

void HudPaseDeBatalla::SubirNivel() {
    MostrarNivel(_nivelMostrado + 1);
    AudioManagerSO::AudiosUI(kSonidoNivel);
    auto* tweens = engine::TweenService::Of(gameObject());
    if (!_textoNivelPaseDeBatalla || !tweens) return;
    engine::Transform& t = _textoNivelPaseDeBatalla->transform();
    // A pop cut short leaves the text enlarged, so each one starts from normal size. Its two yoyo
    // loops go out and back.
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    tweens->Scale(t, kEscalaPop,
                  {.duration = kDuracionPop, .loops = 2, .loopType = engine::LoopType::Yoyo, .target = this});
}

void HudPaseDeBatalla::MostrarNivel(int nivel) {
    // Stored even without a text, since SubirNivel and Siguiente count on it.
    _nivelMostrado = nivel;
    if (!_textoNivelPaseDeBatalla) return;
    _textoNivelPaseDeBatalla->SetText(_contenedorDatos ? _contenedorDatos->Numero(nivel) : std::to_string(nivel));
}

void HudPaseDeBatalla::MostrarExperiencia(float valor) {
    if (!_textoExperiencia) return;
    // The fraction is dropped while the meter moves: 12.9 shows as 12.
    const int x = std::clamp(static_cast<int>(valor), 0, kExperienciaMaxima);
    _textoExperiencia->SetText(_contenedorDatos ? _contenedorDatos->ExpPaseDeBatalla(x)
                                                : std::to_string(x) + "/" + std::to_string(kExperienciaMaxima));
}
