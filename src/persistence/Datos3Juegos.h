#pragma once

#include <string>
#include <vector>

#include "persistence/Data3.h"
#include "platform/assets/DataAsset.h"

class LevelManagerSO;

// The holder of one variant's level progress (Data3) and of its JSON file.
//
// The record in memory always has the shape of the current catalogue: L levels, each with as
// many collectible flags as it has extra-object positions. A file made for another catalogue
// is read element by element into that shape (extra entries dropped, missing ones left at
// their new-save values).
class Datos3Juegos : public engine::DataAsset {
public:
    // Authored.
    std::string _nombreArchivo;
    int _juegoIndex = 0;  // informational
    // The variant's level catalogue. Without one the variant has no levels, and its record is
    // empty.
    ::LevelManagerSO* _levelManagerSO = nullptr;
    bool _guardarScore = true;
    bool _guardarColeccionables = true;

    void Load(engine::AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    ::Data3& Data3() { return _data3; }
    const std::string& NombreArchivo() const { return _nombreArchivo; }
    int JuegoIndex() const { return _juegoIndex; }
    ::LevelManagerSO* LevelManagerSO() const { return _levelManagerSO; }
    const std::string& Path() const { return _path; }

    // New-save values, then the file if there is one. Needs a current engine (the data folder).
    void CargarDatos();
    // New-save values for the current catalogue.
    void ResetearValores();
    // Unlocks the level after the current one (LevelManagerSO::nivel; nothing after the last
    // level), then writes the file. The best score is the level flow's to write first.
    void GuardaNivelesDatos();
    // As above, and also sets every collectible flag of the current level that is set in
    // `coleccionables`; flags are only ever added, never cleared.
    void GuardaNivelesDatos(const std::vector<bool>& coleccionables);

private:
    int LevelCount() const;
    int ExtraObjectCount(int nivel) const;
    void CopyFrom(const ::Data3& stored);
    void Desbloquear(int nivel);
    void Guardar() const;

    ::Data3 _data3;
    std::string _path;
};
