#include "persistence/Datos1Juegos.h"

#include "persistence/RecordBinary.h"
#include "persistence/SaveFile.h"
#include "persistence/SavePaths.h"

namespace {
constexpr char kData1Record[] = "Data1";
}

void Datos1Juegos::CargarDatos(const std::filesystem::path& dataDir) {
    ResetearValores();
    _pathBinary = SavePath(dataDir, kNombreArchivo);
    CargarArchivo();
}

void Datos1Juegos::CargarArchivo() {
    if (auto stored = SaveFile::Load<::Data1>(kData1Record, _pathBinary, &RecordBinary::DecodeData1)) {
        _data1._coins = stored->_coins;
        _data1._diamantes = stored->_diamantes;
    }
}

void Datos1Juegos::GuardarDatos() const {
    // A failed write is reported (event and warning) and the file keeps its old content;
    // play goes on with the record in memory, which the next save tries again.
    static_cast<void>(SaveFile::Save(kData1Record, _pathBinary, RecordBinary::EncodeData1(_data1)));
}

void Datos1Juegos::ResetearValores() { _data1 = {}; }
