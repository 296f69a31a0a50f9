/*
 * Builds and keeps one variant's record in memory, sized by the current content and filled from
 * its binary file. CargarDatos fixes the order: ResetearValores creates the shape from the content
 * assets, the path is set, then CargarArchivo decodes the file and CopyFrom pours it into that
 * shape. GuardarDatos encodes the record to the same path, so it relies on CargarDatos having run
 * first.
 */
#include "persistence/Datos2Juegos.h"

#include <algorithm>

#include "core/ArrayExtension.h"
#include "persistence/IBattlePassLength.h"
#include "persistence/IMissionsLength.h"
#include "persistence/IRosterLength.h"
#include "persistence/RecordBinary.h"
#include "persistence/SaveFile.h"
#include "persistence/SavePaths.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"

namespace {

constexpr char kData2Record[] = "Data2";

// A negative length counts as 0. Unclamped, -1 would turn into a huge unsigned size and the
// allocation would fail.
template <class T>
std::vector<T> Filled(int length, T value) {
    return std::vector<T>(static_cast<std::size_t>(std::max(length, 0)), value);
}

// The authored field is a plain DataAsset pointer, so only a run-time cast can tell whether it
// offers the interface. A null asset passes, because each content asset may be left out.
template <class I>
void CheckImplements(const engine::DataAsset* asset, const char* field, const char* what,
                     std::vector<std::string>& problems) {
    if (asset && !dynamic_cast<const I*>(asset))
        problems.push_back(std::string(field) + ": '" + asset->Name() + "' is not " + what);
}

}  // namespace

void Datos2Juegos::Load(engine::AssetReader& reader) {
    reader.Optional("_personajes", _personajes);
    reader.Optional("_paseDeBatallaSo", _paseDeBatallaSo);
    reader.Optional("_misionesSo", _misionesSo);
    reader.Field("_nombreArchivo", _nombreArchivo);
    reader.Optional("_juegoIndex", _juegoIndex);
}

void Datos2Juegos::Validate(std::vector<std::string>& problems) const {
    if (_nombreArchivo.empty()) problems.push_back("_nombreArchivo: empty");
    CheckImplements<IRosterLength>(_personajes, "_personajes", "a character roster", problems);
    CheckImplements<IBattlePassLength>(_paseDeBatallaSo, "_paseDeBatallaSo", "a battle pass", problems);
    CheckImplements<IMissionsLength>(_misionesSo, "_misionesSo", "a missions asset", problems);
}

void Datos2Juegos::CargarDatos() {
    ResetearValores();
    _pathBinary = SavePath(GetEngine()->Def().dataDir, _nombreArchivo);
    CargarArchivo();
}

void Datos2Juegos::ResetearValores() {
    _data2 = {};
    _data2._cantidadPoderes = Filled<std::int32_t>(kCantidadPoderes, 0);
    // The cast gives null both for an absent asset and for one of another kind; either way this
    // part stays absent. Character levels start at 1, unlike the power counts, which start at 0.
    if (auto* roster = dynamic_cast<const IRosterLength*>(_personajes))
        _data2._nivelesPersonajes = Filled<std::int32_t>(roster->PersonajeLength(), 1);
    _data2._nivelHonda = 1;
    _data2._nivel = 1;
    _data2._expActual = 0;
    if (auto* pass = dynamic_cast<const IBattlePassLength*>(_paseDeBatallaSo)) {
        // The one length sizes both tracks: 30 rewards give 30 flags for each.
        const int n = pass->LengthListaPaseDeBatallaGratis();
        _data2._articulosReclamados = ProductosReclamados{Filled(n, false), Filled(n, false)};
    }
    if (auto* missions = dynamic_cast<const IMissionsLength*>(_misionesSo)) {
        _data2._misionesReclamadas = Quest{Filled(missions->LengthListaMisiones(), false),
                                           Filled<std::int32_t>(missions->LengthMisionesRequisitos(), 0)};
    }
}

void Datos2Juegos::CargarArchivo() {
    if (auto stored = SaveFile::Load<::Data2>(kData2Record, _pathBinary, &RecordBinary::DecodeData2)) CopyFrom(*stored);
}

// Copies values, never the shape. With 5 character types, a file holding 7 levels gives its first
// 5, and one holding 3 leaves the last two at 1. The plain numbers are taken as they are. A part
// that is absent in memory is not taken from the file, so the next save writes it as null.
void Datos2Juegos::CopyFrom(const ::Data2& stored) {
    ArrayExtension::AssignArray(_data2._cantidadPoderes, stored._cantidadPoderes);
    ArrayExtension::AssignArray(_data2._nivelesPersonajes, stored._nivelesPersonajes);
    _data2._nivelHonda = stored._nivelHonda;
    _data2._nivel = stored._nivel;
    _data2._expActual = stored._expActual;
    // The in-memory part exists exactly when its content asset is there.
    if (_data2._articulosReclamados && stored._articulosReclamados) {
        ArrayExtension::AssignArray(_data2._articulosReclamados->productosReclamadosGratis,
                                    stored._articulosReclamados->productosReclamadosGratis);
        ArrayExtension::AssignArray(_data2._articulosReclamados->productosReclamadosPago,
                                    stored._articulosReclamados->productosReclamadosPago);
    }
    // Both sides are tested because the arrays are reached through the optionals; a null in the
    // file leaves the new-save flags and counters.
    if (_data2._misionesReclamadas && stored._misionesReclamadas) {
        ArrayExtension::AssignArray(_data2._misionesReclamadas->misionesReclamadas,
                                    stored._misionesReclamadas->misionesReclamadas);
        ArrayExtension::AssignArray(_data2._misionesReclamadas->progresoQuest, stored._misionesReclamadas->progresoQuest);
    }
}

void Datos2Juegos::GuardarDatos() const {
    // A failed write is reported (event and warning) and the file keeps its old content;
    // play goes on with the record in memory, which the next save tries again.
    static_cast<void>(SaveFile::Save(kData2Record, _pathBinary, RecordBinary::EncodeData2(_data2)));
}
