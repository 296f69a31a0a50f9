/*
 * Keeps one variant's level progress in memory, shaped by the level catalogue, and mirrors it to a
 * JSON file. CargarDatos builds the empty shape, sets the path and lays the stored values over it.
 * After a won level, either GuardaNivelesDatos changes the record in memory and passes it to
 * Guardar, which rewrites the whole file. The level just played comes from the static
 * LevelManagerSO::nivel, so that must still name it when the call is made.
 */
#include "persistence/Datos3Juegos.h"

#include <algorithm>

#include "core/ArrayExtension.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "persistence/RecordJson.h"
#include "persistence/SaveFile.h"
#include "persistence/SavePaths.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"

namespace {
constexpr char kData3Record[] = "Data3";
}

void Datos3Juegos::Load(engine::AssetReader& reader) {
    reader.Field("_nombreArchivo", _nombreArchivo);
    reader.Optional("_juegoIndex", _juegoIndex);
    reader.Optional("_levelManagerSO", _levelManagerSO);
    reader.Optional("_guardarScore", _guardarScore);
    reader.Optional("_guardarColeccionables", _guardarColeccionables);
}

void Datos3Juegos::Validate(std::vector<std::string>& problems) const {
    if (_nombreArchivo.empty()) problems.push_back("_nombreArchivo: empty");
    // The level flow, the HUD and the menus read scores and collectibles without asking.
    if (!_guardarScore) problems.push_back("_guardarScore: must be on");
    if (!_guardarColeccionables) problems.push_back("_guardarColeccionables: must be on");
}

// Without a catalogue the count is 0, so ResetearValores makes arrays that are present but empty.
int Datos3Juegos::LevelCount() const {
    return _levelManagerSO ? static_cast<int>(_levelManagerSO->nivelesSo.size()) : 0;
}

// A missing catalogue or a null level counts as having no positions, which gives that level an
// empty flag list.
int Datos3Juegos::ExtraObjectCount(int nivel) const {
    const NivelesSo* level = _levelManagerSO ? _levelManagerSO->Nivel(nivel) : nullptr;
    return level ? static_cast<int>(level->posicionesObjectosExtras.size()) : 0;
}

void Datos3Juegos::CargarDatos() {
    ResetearValores();
    _path = SavePath(GetEngine()->Def().dataDir, _nombreArchivo);
    if (auto stored = SaveFile::Load<::Data3>(kData3Record, _path, &RecordJson::DecodeData3)) CopyFrom(*stored);
}

// For three levels with 2, 0 and 4 extra-object positions this gives 3 unlock flags, 3 scores and
// flag lists of length 2, 0 and 4. Every unlock flag starts false, level 0's included. A part
// whose switch is off stays absent instead of empty.
void Datos3Juegos::ResetearValores() {
    const int levels = LevelCount();
    _data3 = {};
    _data3.nivelesDesbloqueado = std::vector<bool>(static_cast<std::size_t>(levels), false);
    if (_guardarScore) _data3.score = std::vector<std::int32_t>(static_cast<std::size_t>(levels), 0);
    if (_guardarColeccionables) {
        auto& lista = _data3.listaColeccionables.emplace();
        lista.reserve(static_cast<std::size_t>(levels));
        for (int i = 0; i < levels; ++i)
            lista.push_back(Coleccionables{std::vector<bool>(static_cast<std::size_t>(ExtraObjectCount(i)), false)});
    }
}

void Datos3Juegos::CopyFrom(const ::Data3& stored) {
    ArrayExtension::AssignArray(_data3.nivelesDesbloqueado, stored.nivelesDesbloqueado);
    if (_guardarScore) ArrayExtension::AssignArray(_data3.score, stored.score);
    if (!_guardarColeccionables || !stored.listaColeccionables || !_data3.listaColeccionables) return;
    auto& mine = *_data3.listaColeccionables;
    const auto& theirs = *stored.listaColeccionables;
    // Levels are matched by index, up to the shorter list. With 10 levels in memory and 12 in the
    // file, the last two are ignored; with 8 in the file, levels 8 and 9 keep their cleared flags.
    for (std::size_t i = 0; i < std::min(mine.size(), theirs.size()); ++i) {
        if (mine[i] && theirs[i]) ArrayExtension::AssignArray(mine[i]->coleccionables, theirs[i]->coleccionables);
    }
}

// Takes the level won and sets the flag after it. With 10 levels, winning level 3 sets flag 4,
// while winning level 9 gives 10, which is out of range and changes nothing.
void Datos3Juegos::Desbloquear(int nivel) {
    auto& unlocked = _data3.nivelesDesbloqueado;
    // Widened before adding, so the largest int cannot overflow.
    const long long next = static_cast<long long>(nivel) + 1;
    if (unlocked && next >= 0 && next < static_cast<long long>(unlocked->size()))
        (*unlocked)[static_cast<std::size_t>(next)] = true;
}

void Datos3Juegos::GuardaNivelesDatos() {
    Desbloquear(::LevelManagerSO::nivel);
    Guardar();
}

void Datos3Juegos::GuardaNivelesDatos(const std::vector<bool>& coleccionables) {
    const int nivel = ::LevelManagerSO::nivel;
    Desbloquear(nivel);
    auto& lista = _data3.listaColeccionables;
    // The level index is a static shared with the level flow, so it is checked against this list
    // before use.
    if (_guardarColeccionables && lista && nivel >= 0 && static_cast<std::size_t>(nivel) < lista->size()) {
        auto& entry = (*lista)[static_cast<std::size_t>(nivel)];
        if (entry && entry->coleccionables) {
            auto& flags = *entry->coleccionables;
            // Bounded by every array involved: a caller's array sized for another layout must
            // not write past the stored flags.
            const std::size_t n = std::min({static_cast<std::size_t>(ExtraObjectCount(nivel)), flags.size(),
                                            coleccionables.size()});
            for (std::size_t k = 0; k < n; ++k) {
                // Merges by OR: stored 1,0,0 with a run's 0,1,0 becomes 1,1,0, so replaying a
                // level without its collectibles loses nothing.
                if (!flags[k] && coleccionables[k]) flags[k] = true;
            }
        }
    }
    // Runs even when the collectibles were skipped, because the unlock above still has to reach
    // the file.
    Guardar();
}

void Datos3Juegos::Guardar() const {
    const std::string text = RecordJson::EncodeData3(_data3);
    // A failed write is reported (event and warning) and the file keeps its old content;
    // play goes on with the record in memory, which the next save tries again.
    static_cast<void>(SaveFile::Save(kData3Record, _path, std::string_view(text)));
}
