#pragma once

#include <filesystem>
#include <string>

#include "persistence/Data1.h"

// The holder of the shared record (coins and diamonds) and of its binary file, "Datos1.json"
// in the data folder (the name is historical: the content is binary).
class Datos1Juegos {
public:
    static constexpr char kNombreArchivo[] = "Datos1.json";

    ::Data1& Data1() { return _data1; }
    const std::string& PathBinary() const { return _pathBinary; }

    // New-save values, then the file in `dataDir` (the persistent data folder) if there is one.
    void CargarDatos(const std::filesystem::path& dataDir);
    // Reads the file over the record; a damaged file leaves the record as it was.
    void CargarArchivo();
    // Replaces the file with the record.
    void GuardarDatos() const;
    // Both currencies to 0.
    void ResetearValores();

private:
    ::Data1 _data1;
    std::string _pathBinary;
};
