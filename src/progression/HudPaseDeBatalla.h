#pragma once

#include <cstdint>

#include "core/IListenerButtonNext.h"
#include "platform/core/Behaviour.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class ContenedorDatos;
class PaseDeBatallaSo;

// The battle-pass meter of the result panel. A won level (not a shown recording) adds experience
// by its score (25 from 50000, 15 from 40000, else 7); every 200 points raise the battle-pass
// level by one, up to the pass's length. The new level and experience are saved at once, before the meter animates:
// it fills, pops the level number with a sound at each level-up, and fills again to the rest.
//
// The saved values are read as play would read them: a level above the pass's length (after the
// content shrank) as the last level, below 1 as 1, an experience outside 0..200 clamped. At the
// last level nothing is added and the meter shows "200/200".
class HudPaseDeBatalla : public engine::Behaviour, public IListenerButtonNext {
public:
    static constexpr int kExperienciaMaxima = 200;
    static constexpr int kNivelMaximoPorDefecto = 25;
    static constexpr int kSonidoNivel = 7;
    static constexpr float kDuracionLlenado = 1.0f;  // seconds: without a level-up
    static constexpr float kEscalaPop = 1.2f;
    static constexpr float kDuracionPop = 0.15f;

    // Authored.
    engine::Text* _textoNivelPaseDeBatalla = nullptr;
    engine::Text* _textoExperiencia = nullptr;
    engine::Slider* _fillNivelPaseDeBatalla = nullptr;
    const ContenedorDatos* _contenedorDatos = nullptr;
    const PaseDeBatallaSo* _paseDeBatallaSo = nullptr;
    int _nivelMaximo = kNivelMaximoPorDefecto;  // the pass's length once the first frame comes

    // The won level's experience (the fan-out of the result panel).
    void ButtonNext() override { ActualizarFillImage(); }
    void ActualizarFillImage();
    // The saved level and experience, as they stand.
    void ActualizarDatosExp();

    // Points a won level with `score` gives.
    static int Puntos(int score);
    // A saved level and experience as the pass shows them (see the class comment).
    static int NivelLeido(std::int32_t guardado, int nivelMaximo);
    static int ExperienciaLeida(std::int32_t guardada);
    // Seconds of one segment of the meter's run for `subidas` level-ups (1 or more).
    static float DuracionSegmento(int subidas);

    // The level number shown (it counts up as the meter fills).
    int NivelMostrado() const { return _nivelMostrado; }

protected:
    void Start() override;

private:
    void Llenar(float hasta, float segundos, bool subirAlFinal);
    void SubirNivel();
    void Siguiente();
    void MostrarNivel(int nivel);
    void MostrarExperiencia(float valor);

    int _nivelMostrado = 1;
    int _subidasPendientes = 0;  // level-ups still to show
    int _expFinal = 0;
    float _segmento = 1.0f;
};
