/*
 * Finds the missions asset of the selected game and checks the authored list. The game is asked
 * for on each lookup and not remembered, so a change of game takes effect at the next one.
 */
#include "progression/MisionesJuegosSO.h"

#include <cstddef>

#include "core/TipoDeJuego.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/ErrorReport.h"
#include "progression/MisionesSo.h"

void MisionesJuegosSO::Load(engine::AssetReader& r) { r.Field("_misionesJuegosSo", _misionesJuegosSo); }

void MisionesJuegosSO::Validate(std::vector<std::string>& problems) const {
    if (_misionesJuegosSo.size() < 2) problems.push_back("_misionesJuegosSo: one missions asset per game (2)");
    const MisionesSo* primero = _misionesJuegosSo.empty() ? nullptr : _misionesJuegosSo[0];
    for (std::size_t i = 0; i < _misionesJuegosSo.size(); ++i) {
        const MisionesSo* m = _misionesJuegosSo[i];
        if (!m) {
            problems.push_back("_misionesJuegosSo[" + std::to_string(i) + "]: no missions asset");
            continue;
        }
        // The first asset is the reference. Ids are compared place by place, so 1, 2 against 2, 1
        // is reported although both hold the same kinds. When the first asset is null there is
        // nothing to compare with, and only the null entries are reported.
        if (!primero || m == primero) continue;
        bool iguales = m->misionesRequisitos.size() == primero->misionesRequisitos.size();
        for (std::size_t k = 0; iguales && k < m->misionesRequisitos.size(); ++k)
            iguales = m->misionesRequisitos[k].id == primero->misionesRequisitos[k].id;
        if (!iguales)
            problems.push_back("_misionesJuegosSo[" + std::to_string(i) + "]: '" + m->Name() +
                               "' has other mission kinds than '" + primero->Name() +
                               "' (the counted kinds report one index and id to both)");
    }
}

MisionesSo* MisionesJuegosSO::Actual() const {
    const int variante = TipoDeJuego::TipoDeJuegoIndex();
    if (variante >= 0 && variante < static_cast<int>(_misionesJuegosSo.size()) &&
        _misionesJuegosSo[static_cast<std::size_t>(variante)])
        return _misionesJuegosSo[static_cast<std::size_t>(variante)];
    // One flag serves all variants: after the first failed lookup, later ones return null
    // silently, even for another game.
    if (!_faltaReportada)
        engine::ReportError("missions", Name(), "_misionesJuegosSo: no missions for game " + std::to_string(variante));
    _faltaReportada = true;
    return nullptr;
}
