/*
 * Gives the whole game static access to the saved records and decides when each is read.
 * CargarDatos1 must come first: it loads the shared record and publishes the holders through
 * static pointers. CargarDatos2Datos3 then loads the records of the variant that TipoDeJuego
 * currently selects, once per run. The accessors and save calls look that variant up again each
 * time, so changing the selection redirects them at once.
 */
#include "persistence/DatosSO.h"

#include <stdexcept>
#include <string>

#include "core/TipoDeJuego.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"

namespace {

// Picks the holder at the selected variant's index. Unpublished holders, an index out of range and
// a null entry all end in the same exception, so callers get a usable reference or none.
template <class H>
H& Selected(std::vector<H*>* holders, const char* what) {
    const int g = TipoDeJuego::TipoDeJuegoIndex();
    if (!holders || g < 0 || static_cast<std::size_t>(g) >= holders->size() || !(*holders)[static_cast<std::size_t>(g)])
        throw std::logic_error(std::string("DatosSO: no ") + what + " holder for variant " + std::to_string(g));
    return *(*holders)[static_cast<std::size_t>(g)];
}

}  // namespace

// The statics point into this object. If another DatosSO has published since, the pointers differ
// and its statics are left alone.
DatosSO::~DatosSO() {
    if (datos1Juegos && datos1Juegos == _datos1Juegos.get()) ResetStatics();
}

void DatosSO::Load(engine::AssetReader& reader) {
    reader.Field("_datos2Juegos", _datos2Juegos);
    reader.Field("_datos3Juegos", _datos3Juegos);
}

// The two lists must match in length because one variant index selects from both, and the
// loaded-once flags are sized from the first alone.
void DatosSO::Validate(std::vector<std::string>& problems) const {
    if (_datos2Juegos.size() != _datos3Juegos.size())
        problems.push_back("_datos2Juegos and _datos3Juegos: one holder of each per variant");
    for (std::size_t i = 0; i < _datos2Juegos.size(); ++i)
        if (!_datos2Juegos[i]) problems.push_back("_datos2Juegos[" + std::to_string(i) + "]: missing");
    for (std::size_t i = 0; i < _datos3Juegos.size(); ++i)
        if (!_datos3Juegos[i]) problems.push_back("_datos3Juegos[" + std::to_string(i) + "]: missing");
}

void DatosSO::CargarDatos() { CargarDatos1(); }

// Calling this again clears the flags, so the next CargarDatos2Datos3 reads the variant's files
// anew over whatever was in memory.
void DatosSO::CargarDatos1() {
    _cargasPrimeraVez.assign(_datos2Juegos.size(), false);
    _datos1Juegos = std::make_unique<::Datos1Juegos>();
    _datos1Juegos->CargarDatos(GetEngine()->Def().dataDir);
    datos1Juegos = _datos1Juegos.get();
    datos2Juegos = &_datos2Juegos;
    datos3Juegos = &_datos3Juegos;
}

void DatosSO::CargarDatos2Datos3() {
    const int g = TipoDeJuego::TipoDeJuegoIndex();
    if (g < 0 || static_cast<std::size_t>(g) >= _cargasPrimeraVez.size())
        throw std::logic_error("DatosSO: variant " + std::to_string(g) + " has no saved data");
    // A second read would overwrite progress held in memory but not yet saved.
    if (_cargasPrimeraVez[static_cast<std::size_t>(g)]) return;
    _cargasPrimeraVez[static_cast<std::size_t>(g)] = true;
    Datos2Juegos().CargarDatos();
    Datos3Juegos().CargarDatos();
}

void DatosSO::GuardarDatos1() { Datos1Juegos().GuardarDatos(); }
void DatosSO::GuardarDatos2() { Datos2Juegos().GuardarDatos(); }
// Not a plain write: it also unlocks the level after the current one, so it belongs after a win.
void DatosSO::GuardarDatos3() { Datos3Juegos().GuardaNivelesDatos(); }
void DatosSO::GuardarDatos3(const std::vector<bool>& coleccionables) {
    Datos3Juegos().GuardaNivelesDatos(coleccionables);
}

::Datos1Juegos& DatosSO::Datos1Juegos() {
    if (!datos1Juegos) throw std::logic_error("DatosSO: the shared record is not loaded yet");
    return *datos1Juegos;
}
::Datos2Juegos& DatosSO::Datos2Juegos() { return Selected(datos2Juegos, "Data2"); }
::Datos3Juegos& DatosSO::Datos3Juegos() { return Selected(datos3Juegos, "Data3"); }

// An unknown variant gives false here instead of the exception thrown by CargarDatos2Datos3.
bool DatosSO::CargadoPrimeraVez(int variante) {
    return variante >= 0 && static_cast<std::size_t>(variante) < _cargasPrimeraVez.size() &&
           _cargasPrimeraVez[static_cast<std::size_t>(variante)];
}

// Emptying the flags also makes CargarDatos2Datos3 throw for every variant until CargarDatos1
// sizes them again.
void DatosSO::ResetStatics() {
    datos1Juegos = nullptr;
    datos2Juegos = nullptr;
    datos3Juegos = nullptr;
    _cargasPrimeraVez.clear();
}
