/*
 * Fills the four boxes of a missions page and carries out the claims made from them. Ordering
 * writes a permutation into the `indexOrder` fields: entry p receives the list position of the
 * mission shown at place p, while the list itself is not moved, as the claimed flags are saved by
 * list position. Drawing and claiming both go from box to place to `indexOrder`, so the missions
 * must be ordered before either runs. Init does so once the boxes exist, and a successful claim
 * orders and draws again.
 */
#include "progression/MisionesCasillasInstancias.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "persistence/DatosSO.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/MisionesCasilla.h"
#include "progression/MisionesSo.h"

namespace {

// The key of a finished (or claimed) mission: above any progress, so those come first.
constexpr int kClaveTerminada = static_cast<int>(Cantidades::x500) + 1;

void Mostrar(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

int MisionesCasillasInstancias::Misiones() const {
    return _misionesSo ? static_cast<int>(_misionesSo->listaMisionesSo.size()) : 0;
}

// `_misionesSo` must be set before this call, or nothing is ordered and the boxes made here are
// hidden. Without a template no box is made, yet the missions are still ordered. A slot left
// without its box component stays null, and drawing skips it.
void MisionesCasillasInstancias::Init(engine::Behaviour& dueno) {
    for (int s = 0; s < kCasillas; ++s) {
        if (!_prefapMisionesCasilla) break;
        engine::GameObject* o = dueno.GetEngine().Instantiate(*_prefapMisionesCasilla, _parentMisionesCasillas);
        if (!o) continue;
        o->SetName("Mision" + std::to_string(s + 1));
        MisionesCasilla* c = o->GetComponentInChildren<MisionesCasilla>(true);
        _misionesCasillas[static_cast<std::size_t>(s)] = c;
        // The handler keeps the slot and not a mission, since the same box serves other missions
        // after a page turn or a new ordering. It also holds `this`, which must not move or die
        // while the handler lives.
        if (c && c->boton) c->boton->AddListener(dueno, [this, s] { BotonReclamar(s); });
    }
    OrdenarIndexArrayMisiones();
    ActualizarMisionesCasillas();
}

void MisionesCasillasInstancias::OrdenarIndexArrayMisiones() {
    if (!_misionesSo) return;
    auto& lista = _misionesSo->listaMisionesSo;
    _orden.clear();
    for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
        const ListaMisionesSo& m = lista[static_cast<std::size_t>(i)];
        const int objetivo = static_cast<int>(m.CantidadAlcanzar());
        const int progreso = std::min(MisionesSo::Progreso(m.TipoDeMisiones()), objetivo);
        // A claimed mission counts as finished even when its saved progress is below the target.
        const bool fuera = progreso >= objetivo || MisionesSo::Reclamada(i);
        _orden.emplace_back(fuera ? kClaveTerminada : progreso, i);
    }
    // Largest key first; equal keys by descending list position.
    std::sort(_orden.begin(), _orden.end());
    // With missions 0 and 2 finished and mission 1 at 20, the reversed pairs carry positions 2, 0,
    // 1, and entries 0, 1, 2 receive these as `indexOrder`.
    std::reverse(_orden.begin(), _orden.end());
    for (std::size_t p = 0; p < _orden.size(); ++p) lista[p].indexOrder = _orden[p].second;
}

void MisionesCasillasInstancias::ActualizarMisionesCasillas() {
    const int total = Misiones();
    for (int s = 0; s < kCasillas; ++s) {
        MisionesCasilla* c = _misionesCasillas[static_cast<std::size_t>(s)];
        if (!c) continue;
        // Page position 4 and box 2 give place 6. Without a missions asset the total is 0, so the
        // loop moves on before `_misionesSo` is read.
        const int p = _indexPagina + s;
        c->gameObject().SetActive(p < total);
        if (p >= total) continue;
        const int m = _misionesSo->listaMisionesSo[static_cast<std::size_t>(p)].indexOrder;
        const ListaMisionesSo& mision = _misionesSo->listaMisionesSo[static_cast<std::size_t>(m)];
        const int objetivo = static_cast<int>(mision.CantidadAlcanzar());
        // Progress is looked up by mission kind but the claimed flag by list position: two
        // missions of one kind share a counter and are claimed separately.
        const int progreso = MisionesSo::Progreso(mision.TipoDeMisiones());
        const bool reclamada = MisionesSo::Reclamada(m);
        const bool terminada = progreso >= objetivo;
        const std::string nombre = NombreCantidad(mision.CantidadRecompensa());

        if (c->misionRequerida) c->misionRequerida->SetSprite(_misionesSo->SpriteRequisito(mision.TipoDeMisiones()));
        if (c->recompensa) c->recompensa->SetSprite(_misionesSo->SpriteRecompensa(mision.TipoDeRecompensas()));
        if (c->textoCantidadRecompensa) c->textoCantidadRecompensa->SetText(nombre);
        if (c->textoTituloRequisito) c->textoTituloRequisito->SetText(mision.textoRequisito);
        // Claimed wins over finished, so exactly one of the three groups is asked to show. The
        // background goes off only for a reward waiting to be claimed.
        Mostrar(c->reclamado, reclamada);
        Mostrar(c->misionEnProgreso, !reclamada && !terminada);
        Mostrar(c->misionAReclamar, !reclamada && terminada);
        Mostrar(c->fondoMisiones, reclamada || !terminada);
        if (c->boton) c->boton->SetInteractable(!reclamada && terminada);
        if (reclamada) continue;
        if (!terminada) {
            if (c->sliderEnProgreso) {
                // The range is set before the value, so the value meets this mission's target and
                // not that of the mission shown before. Progress 20 of 50 gives a maximum of 50, a
                // value of 20 and the text "20/50".
                c->sliderEnProgreso->SetWholeNumbers(true);
                c->sliderEnProgreso->SetMinValue(0.0f);
                c->sliderEnProgreso->SetMaxValue(static_cast<float>(objetivo));
                c->sliderEnProgreso->SetValue(static_cast<float>(progreso));
            }
            if (c->textoCantidadMision)
                c->textoCantidadMision->SetText(std::to_string(progreso) + "/" + std::to_string(objetivo));
            continue;
        }
        if (c->recompensaAReclamar)
            c->recompensaAReclamar->SetSprite(_misionesSo->SpriteRecompensa(mision.TipoDeRecompensas()));
        if (c->textoCantidadAReclamar) c->textoCantidadAReclamar->SetText(nombre);
    }
}

bool MisionesCasillasInstancias::BotonReclamar(int index) {
    if (!_misionesSo || index < 0 || index >= kCasillas) return false;
    const int p = index + _indexPagina;
    if (p >= Misiones()) return false;
    const int m = _misionesSo->listaMisionesSo[static_cast<std::size_t>(p)].indexOrder;
    auto& quest = DatosSO::Datos2Juegos().Data2().Misiones();
    // Tested again here, not left to the button: only a finished mission not yet claimed grants.
    if (!quest || !quest->misionesReclamadas || m < 0 || m >= static_cast<int>(quest->misionesReclamadas->size()))
        return false;
    if ((*quest->misionesReclamadas)[static_cast<std::size_t>(m)] || !_misionesSo->Terminada(m)) return false;

    (*quest->misionesReclamadas)[static_cast<std::size_t>(m)] = true;
    _misionesSo->ObtenerRecompensa(m);
    // Both saves come after the flag and the reward; saving earlier could store a claimed mission
    // without what it granted.
    DatosSO::GuardarDatos1();
    DatosSO::GuardarDatos2();
    const ListaMisionesSo& mision = _misionesSo->listaMisionesSo[static_cast<std::size_t>(m)];
    const int tipo = mision.TipoDeRecompensas();
    const bool conTipo = tipo >= 0 && tipo < static_cast<int>(_misionesSo->eventosRecompensas.size());
    engine::LogEvent(
        "claim",
        {{"what", "mision"},
         {"index", m},
         {"reward", conTipo ? _misionesSo->eventosRecompensas[static_cast<std::size_t>(tipo)].nombreRecompensa : ""},
         {"amount", static_cast<int>(mision.CantidadRecompensa())}});
    // The claimed mission keeps the key it had as finished, so the claim alone does not move it;
    // the redraw switches its box to the claimed group and disables the button.
    OrdenarIndexArrayMisiones();
    ActualizarMisionesCasillas();
    return true;
}
