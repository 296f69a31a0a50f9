#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace engine {
class Behaviour;
class Template;
class Transform;
}  // namespace engine

class ContenedorDatos;
class PaseDeBatallaCasilla;
class PaseDeBatallaSo;
struct ListaPaseDeBatalla;

// The ten boxes of a battle-pass page: five levels, one box of each track per level. Built once
// from the templates; a page turn fills them again from reward `_indexPagina` on.
//
// A claim tests its box again whatever its button shows: a reward not yet reached, already
// claimed or past the end of the pass grants nothing.
class PaseDeBatallaCasillasInstancias {
public:
    static constexpr int kCasillas = 5;

    std::array<PaseDeBatallaCasilla*, kCasillas> _paseDeBatallaCasillasGratis{};
    std::array<PaseDeBatallaCasilla*, kCasillas> _paseDeBatallaCasillasPago{};
    // Authored.
    const engine::Template* _prefapCasillasGratis = nullptr;
    const engine::Template* _prefapCasillasPago = nullptr;
    engine::Transform* _parentCasillasGratis = nullptr;
    engine::Transform* _parentCasillasPago = nullptr;
    PaseDeBatallaSo* _paseDeBatallaSo = nullptr;
    const ContenedorDatos* _contenedorDatos = nullptr;
    engine::Color _colorNormal{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _colorGris{0.7f, 0.7f, 0.7f, 1.0f};
    int _indexPagina = 0;  // reward index of the page's first box: 0, 5, 10, ...

    // Clones the boxes ("CasillaGratis1".."5", "CasillaPago1".."5") and wires their claim
    // buttons; `dueno` owns the handlers.
    void Init(engine::Behaviour& dueno);
    void ActualizarPaseDeBatallaGratis();
    void ActualizarPaseDeBatallaPago();
    // Whether the level of box `index` of page `indexPagina` has been reached (the saved level
    // read as the pass reads it).
    bool CheckNivel(int index, int indexPagina) const;
    // The claims of box `index` (0..4) of the page; true when something was granted.
    bool ActivarRecompensaGratis(int index);
    bool ActivarRecompensaPago(int index);

    // The pass's length, or 0 without a pass.
    int Niveles() const;
    // The saved battle-pass level as the pass reads it (1..length).
    static int NivelActual(int niveles);
    // Claimed flag `k` of a track, or null when the record holds none for it.
    static std::vector<bool>* Reclamados(bool pago);

private:
    void ActualizarFila(bool pago);
    bool Activar(bool pago, int index);
};
