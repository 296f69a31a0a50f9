/*
 * Counts mission events in memory during a level and merges them into the saved progress when
 * ButtonNext runs. IStart has to come first: it sizes _datos and sets _length, the bound that both
 * MisionSumar overloads test. Contar is the way in for callers that hold only a DataAsset pointer.
 */
#include "progression/MisionesSo.h"

#include <algorithm>

#include "persistence/DatosSO.h"
#include "platform/assets/AssetReader.h"
#include "platform/render/Sprite.h"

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
    // _length must stay equal to the size of _datos, since the counting methods test the one
    // before indexing the other.
    _length = static_cast<int>(misionesRequisitos.size());
    // Sized once per level start; the counting itself never allocates.
    _datos.assign(static_cast<size_t>(_length), 0);
    // Relies on kCantidades being in ascending order: the last entry is the largest, 500.
    _cantidadMaxima = static_cast<int>(kCantidades.back());
}

void MisionesSo::MisionSumar(int index, int id) {
    if (index < 0 || index >= _length) return;
    if (misionesRequisitos[static_cast<size_t>(index)].id != id) return;
    ++_datos[static_cast<size_t>(index)];
}

void MisionesSo::MisionSumar(int index) {
    if (index < 0 || index >= _length) return;
    ++_datos[static_cast<size_t>(index)];
}

void MisionesSo::Contar(engine::DataAsset* misiones, int index, int id) {
    // The cast gives null both for a null pointer and for another asset type, so one test covers
    // the two.
    if (auto* m = dynamic_cast<MisionesSo*>(misiones)) m->MisionSumar(index, id);
}

// Zeroes in place and keeps the size, so counting can go on without another IStart.
void MisionesSo::IReset() { std::fill(_datos.begin(), _datos.end(), 0); }

void MisionesSo::ButtonNext() {
    auto& quest = DatosSO::Datos2Juegos().Data2().Misiones();
    if (quest && quest->ProgresoQuest()) {
        auto& progreso = *quest->ProgresoQuest();
        // The saved record is sized by the kinds when the save is made; a shorter one (content
        // grew since) keeps what it has rather than writing past its end.
        const int kinds = std::min(_length, static_cast<int>(progreso.size()));
        for (int i = 0; i < kinds; ++i) {
            // Added in 64 bits so that the sum cannot overflow before the clamp: 490 saved plus 25
            // counted makes 515, stored as 500.
            const long long suma =
                static_cast<long long>(progreso[static_cast<size_t>(i)]) + _datos[static_cast<size_t>(i)];
            progreso[static_cast<size_t>(i)] =
                static_cast<std::int32_t>(std::clamp<long long>(suma, 0, _cantidadMaxima));
        }
    }
    // Runs even without a quest record. After it, a second call adds 0 unless new events were
    // counted.
    std::fill(_datos.begin(), _datos.end(), 0);
    DatosSO::GuardarDatos2();
}

void MisionesSo::Clear() {
    _datos.clear();
    // A zero length is what makes later MisionSumar calls return early.
    _length = 0;
}

void MisionesSo::Load(engine::AssetReader& r) {
    r.Optional("listaMisionesSo", listaMisionesSo);
    r.Field("misionesRequisitos", misionesRequisitos);
}

void MisionesSo::Validate(std::vector<std::string>& problems) const {
    if (listaMisionesSo.size() % 4 != 0)
        problems.push_back("listaMisionesSo: " + std::to_string(listaMisionesSo.size()) +
                           " missions do not fill pages of 4");
    for (size_t i = 0; i < listaMisionesSo.size(); ++i) {
        const int kind = listaMisionesSo[i]._tipoDeMision;
        if (kind < 0 || kind >= static_cast<int>(misionesRequisitos.size()))
            problems.push_back("listaMisionesSo[" + std::to_string(i) + "]._tipoDeMision: " + std::to_string(kind) +
                               " is not a mission kind (0.." + std::to_string(misionesRequisitos.size()) + ")");
    }
}
