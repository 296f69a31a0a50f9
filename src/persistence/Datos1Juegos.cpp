#include "persistence/Datos1Juegos.h"

#include "persistence/RecordBinary.h"
#include "persistence/SaveFile.h"
#include "persistence/SavePaths.h"

namespace {
constexpr char kRecord[] = "Data1";
}

void Datos1Juegos::CargarDatos(const std::filesystem::path& dataDir) {
    ResetearValores();
    _pathBinary = SavePath(dataDir, kNombreArchivo);
    CargarArchivo();
}

void Datos1Juegos::CargarArchivo() {
    if (auto stored = SaveFile::Load<::Data1>(kRecord, _pathBinary, &RecordBinary::DecodeData1)) {
        _data1._coins = stored->_coins;
        _data1._diamantes = stored->_diamantes;
    }
}

void Datos1Juegos::GuardarDatos() const {
    SaveFile::Save(kRecord, _pathBinary, RecordBinary::EncodeData1(_data1));
}

void Datos1Juegos::ResetearValores() { _data1 = {}; }
