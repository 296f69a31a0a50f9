#pragma once

#include <string>
#include <vector>

#include "persistence/Data2.h"
#include "platform/assets/DataAsset.h"

// The holder of one variant's Data2 (powers, upgrades, battle pass, missions) and of its
// binary file.
//
// The record in memory has the shape of the current content: 5 power counts, one level per
// character type of the roster, one claimed flag per battle-pass reward and per mission, one
// counter per mission requirement. A file made for other content is read element by element
// into that shape. A missing roster, battle pass or missions asset leaves its part absent.
class Datos2Juegos : public engine::DataAsset {
public:
    static constexpr int kCantidadPoderes = 5;

    // Authored. The three content assets must implement IRosterLength, IBattlePassLength and
    // IMissionsLength; each may be left out.
    const engine::DataAsset* _personajes = nullptr;
    const engine::DataAsset* _paseDeBatallaSo = nullptr;
    const engine::DataAsset* _misionesSo = nullptr;
    std::string _nombreArchivo;
    int _juegoIndex = 0;  // informational

    void Load(engine::AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    ::Data2& Data2() { return _data2; }
    const std::string& NombreArchivo() const { return _nombreArchivo; }
    const std::string& PathBinary() const { return _pathBinary; }

    // New-save values, then the file if there is one. Needs a current engine (the data folder).
    void CargarDatos();
    // New-save values for the current content.
    void ResetearValores();
    // Reads the file over the record; a damaged file leaves the record as it was.
    void CargarArchivo();
    // Replaces the file with the record.
    void GuardarDatos() const;

private:
    void CopyFrom(const ::Data2& stored);

    ::Data2 _data2;
    std::string _pathBinary;
};
