/*
 * Counts mission events during a level, adds them to the saved progress on a win and grants
 * mission rewards. The counts sit in `_datos`, one per mission kind, and `_length` opens and
 * closes the counting: IStart sets both, Clear empties both. ButtonNext is the one step that
 * carries counts into the save. Saved progress and claimed flags are read by static methods from
 * the selected game's record, so the answer does not depend on the asset asked. A reward passes
 * through ObtenerRecompensa, which stores the amount that the reward operations then read.
 */
#include "progression/MisionesSo.h"

#include <algorithm>

#include "persistence/DatosSO.h"
#include "platform/assets/AssetReader.h"
#include "platform/render/Sprite.h"
#include "play/DemostracionNivel.h"
#include "progression/MenuUIPoderesJuegosSO.h"
#include "progression/MisionesJuegosSO.h"
#include "progression/Recompensas.h"

void MisionesRequisitos::Load(engine::AssetReader& r) {
    r.Optional("objecto", objecto);
    r.Optional("spriteRequisito", spriteRequisito);
    r.Field("id", id);
    r.Optional("textoTituloRequisito", textoTituloRequisito);
}

void ListaMisionesSo::Load(engine::AssetReader& r) {
    r.Field("_tipoDeRecompensa", _tipoDeRecompensa);
    r.Field("_cantidadRecompensa", _cantidadRecompensa);
    r.Field("_tipoDeMision", _tipoDeMision);
    r.Field("_cantidadAlcanzar", _cantidadAlcanzar);
    r.Optional("textoRequisito", textoRequisito);
}

void MisionesSo::IStart() {
    _length = static_cast<int>(misionesRequisitos.size());
    // Sized once per level start; the counting itself never allocates.
    _datos.assign(static_cast<size_t>(_length), 0);
    _cantidadMaxima = static_cast<int>(kCantidades.back());
}

void MisionesSo::MisionSumar(int index, int id) {
    // This test does two jobs: it keeps the index inside `_datos`, and it drops reports outside a
    // level, when `_length` is 0.
    if (index < 0 || index >= _length) return;
    // An object authored with the wrong index is ignored here instead of raising another kind's
    // count.
    if (misionesRequisitos[static_cast<size_t>(index)].id != id) return;
    ++_datos[static_cast<size_t>(index)];
}

void MisionesSo::MisionSumar(int index) {
    if (index < 0 || index >= _length) return;
    ++_datos[static_cast<size_t>(index)];
}

// A per-game asset is first replaced by the selected game's missions. If that lookup gives null,
// or `misiones` was null from the start, the second cast also gives null and the event is dropped.
void MisionesSo::Contar(engine::DataAsset* misiones, int index, int id) {
    if (auto* juegos = dynamic_cast<MisionesJuegosSO*>(misiones)) misiones = juegos->Actual();
    if (auto* m = dynamic_cast<MisionesSo*>(misiones)) m->MisionSumar(index, id);
}

void MisionesSo::IReset() { std::fill(_datos.begin(), _datos.end(), 0); }

// The counts are zeroed after being added, so a second call with no new events adds nothing. They
// are dropped as well when the record has no missions to add them to.
void MisionesSo::ButtonNext() {
    auto& quest = DatosSO::Datos2Juegos().Data2().Misiones();
    // A shown recording's win is not the player's: what it broke counts for nothing.
    if (DemostracionNivel::EnCurso()) {
        std::fill(_datos.begin(), _datos.end(), 0);
        return;
    }
    if (quest && quest->ProgresoQuest()) {
        auto& progreso = *quest->ProgresoQuest();
        // The saved record is sized by the kinds when the save is made; a shorter one (content
        // grew since) keeps what it has rather than writing past its end.
        const int kinds = std::min(_length, static_cast<int>(progreso.size()));
        for (int i = 0; i < kinds; ++i) {
            // The sum is made in 64 bits so that a very large saved value cannot overflow before
            // it is clamped. With a maximum of 500, a saved 495 and 12 counted events make 507,
            // stored as 500.
            const long long suma =
                static_cast<long long>(progreso[static_cast<size_t>(i)]) + _datos[static_cast<size_t>(i)];
            // `_cantidadMaxima` is 0 until the first IStart, but `_length` is 0 then too, so the
            // loop does not run and no saved progress is cut down to 0.
            progreso[static_cast<size_t>(i)] =
                static_cast<std::int32_t>(std::clamp<long long>(suma, 0, _cantidadMaxima));
        }
    }
    std::fill(_datos.begin(), _datos.end(), 0);
    DatosSO::GuardarDatos2();
}

// With `_length` at 0, a late report is refused before it can index the emptied `_datos`.
void MisionesSo::Clear() {
    _datos.clear();
    _length = 0;
}

// --- claims ----------------------------------------------------------------------------

void MisionesSo::ObtenerRecompensa(int index) {
    if (index < 0 || index >= static_cast<int>(listaMisionesSo.size())) return;
    const ListaMisionesSo& mision = listaMisionesSo[static_cast<size_t>(index)];
    const int tipo = mision.TipoDeRecompensas();
    if (tipo < 0 || tipo >= static_cast<int>(eventosRecompensas.size())) return;
    // The amount must be stored before the event is invoked: the operations below take no amount
    // and read it from this field, so the other order would pay out the previous reward's amount.
    _cantidadRecompensa = static_cast<int>(mision.CantidadRecompensa());
    eventosRecompensas[static_cast<size_t>(tipo)].Invocar(*this);
}

void MisionesSo::RecompensaCoins() { Recompensas::Coins(_cantidadRecompensa); }

void MisionesSo::RecompensaDiamantes() { Recompensas::Diamantes(_cantidadRecompensa); }

void MisionesSo::RecompensaPack(int index) { Recompensas::Pack(index, _cantidadRecompensa, _menuUIPoderesJuegosSO); }

void MisionesSo::Resetear() {
    auto& quest = DatosSO::Datos2Juegos().Data2().Misiones();
    if (!quest) return;
    // Flags and progress may each be absent on their own. Only the values are cleared; the vectors
    // keep their sizes, so the bounds tests in Progreso and Reclamada accept the same indexes as
    // before.
    if (auto& flags = quest->MisionesReclamadas()) std::fill(flags->begin(), flags->end(), false);
    if (auto& progreso = quest->ProgresoQuest()) std::fill(progreso->begin(), progreso->end(), 0);
    DatosSO::GuardarDatos2();
}

int MisionesSo::Progreso(int kind) {
    const auto& quest = DatosSO::Datos2Juegos().Data2().Misiones();
    if (!quest || !quest->progresoQuest || kind < 0 || kind >= static_cast<int>(quest->progresoQuest->size())) return 0;
    // An edited save may hold anything; what is shown and compared stays in the counted range.
    return std::clamp<int>((*quest->progresoQuest)[static_cast<size_t>(kind)], 0, static_cast<int>(kCantidades.back()));
}

bool MisionesSo::Reclamada(int index) {
    const auto& quest = DatosSO::Datos2Juegos().Data2().Misiones();
    if (!quest || !quest->misionesReclamadas || index < 0 ||
        index >= static_cast<int>(quest->misionesReclamadas->size()))
        return false;
    return (*quest->misionesReclamadas)[static_cast<size_t>(index)];
}

// `index` is a list position, which leads to the mission's kind and from there to the saved
// counter. Whether the reward was already claimed plays no part here; a caller that grants must
// test Reclamada or the flag itself.
bool MisionesSo::Terminada(int index) const {
    if (index < 0 || index >= static_cast<int>(listaMisionesSo.size())) return false;
    const ListaMisionesSo& m = listaMisionesSo[static_cast<size_t>(index)];
    return Progreso(m.TipoDeMisiones()) >= static_cast<int>(m.CantidadAlcanzar());
}

const engine::Sprite* MisionesSo::SpriteRecompensa(int tipo) const {
    if (tipo < 0 || tipo >= static_cast<int>(eventosRecompensas.size())) return nullptr;
    return eventosRecompensas[static_cast<size_t>(tipo)].spriteRecompensa;
}

const engine::Sprite* MisionesSo::SpriteRequisito(int kind) const {
    if (kind < 0 || kind >= static_cast<int>(misionesRequisitos.size())) return nullptr;
    return misionesRequisitos[static_cast<size_t>(kind)].spriteRequisito;
}

void MisionesSo::Load(engine::AssetReader& r) {
    r.Optional("listaMisionesSo", listaMisionesSo);
    r.Optional("eventosRecompensas", eventosRecompensas);
    r.Field("misionesRequisitos", misionesRequisitos);
    r.Optional("_menuUIPoderesJuegosSO", _menuUIPoderesJuegosSO);
}

void MisionesSo::Validate(std::vector<std::string>& problems) const {
    // An empty list passes, as 0 is a multiple of 4; a list of 10 is reported.
    if (listaMisionesSo.size() % 4 != 0)
        problems.push_back("listaMisionesSo: " + std::to_string(listaMisionesSo.size()) +
                           " missions do not fill pages of 4");
    // Problems are gathered without stopping, so one bad mission does not hide those after it.
    for (size_t i = 0; i < listaMisionesSo.size(); ++i) {
        const int kind = listaMisionesSo[i]._tipoDeMision;
        if (kind < 0 || kind >= static_cast<int>(misionesRequisitos.size()))
            problems.push_back("listaMisionesSo[" + std::to_string(i) + "]._tipoDeMision: " + std::to_string(kind) +
                               " is not a mission kind (0.." + std::to_string(misionesRequisitos.size()) + ")");
        const std::string base = "listaMisionesSo[" + std::to_string(i) + "]";
        Recompensas::ValidarTipo(base + "._tipoDeRecompensa", listaMisionesSo[i].TipoDeRecompensas(),
                                 eventosRecompensas, problems);
        Recompensas::ValidarCantidad(base + "._cantidadRecompensa", listaMisionesSo[i].CantidadRecompensa(), problems);
        Recompensas::ValidarCantidad(base + "._cantidadAlcanzar", listaMisionesSo[i].CantidadAlcanzar(), problems);
    }
    Recompensas::ValidarTipos(eventosRecompensas, problems);
}
