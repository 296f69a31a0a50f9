#pragma once

#include <memory>
#include <vector>

#include "persistence/Datos1Juegos.h"
#include "persistence/Datos2Juegos.h"
#include "persistence/Datos3Juegos.h"
#include "platform/assets/DataAsset.h"

// The owner of all saved data, published through statics so any part of the game can read and
// change a record and then ask for its save:
//
//     DatosSO::Datos1Juegos().Data1().Coins() += 50;
//     DatosSO::GuardarDatos1();
//
// The shared record is loaded at start-up (CargarDatos); a variant's records the first time
// that variant is chosen in the run (CargarDatos2Datos3). Reading Datos2Juegos() or
// Datos3Juegos() before then gives records with their new-save values, or default ones before
// any load at all; the menus choose a variant first.
class DatosSO : public engine::DataAsset {
public:
    // Authored: one holder per variant, indexed by TipoDeJuegoEnum.
    std::vector<::Datos2Juegos*> _datos2Juegos;
    std::vector<::Datos3Juegos*> _datos3Juegos;

    DatosSO() = default;
    // Unpublishes its holders if they are the published ones, so no static outlives them.
    ~DatosSO() override;

    void Load(engine::AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    // Start-up: the same as CargarDatos1.
    void CargarDatos();
    // Clears the loaded-once flags, loads the shared record and publishes the holders.
    void CargarDatos1();

    // Loads the selected variant's Data2 and Data3 unless this run has loaded them already:
    // after the first time the records in memory are kept, and the files are not read again.
    static void CargarDatos2Datos3();

    static void GuardarDatos1();
    static void GuardarDatos2();
    // Unlocks the level after the current one (LevelManagerSO::nivel, the level just won) and
    // writes the variant's Data3.
    static void GuardarDatos3();
    // As above, also adding the collectible flags set in `coleccionables` to the current level.
    static void GuardarDatos3(const std::vector<bool>& coleccionables);

    // The published holders; the per-variant ones are those of the selected variant. Calling
    // them before CargarDatos1 (or with an unknown variant) throws std::logic_error.
    static ::Datos1Juegos& Datos1Juegos();
    static ::Datos2Juegos& Datos2Juegos();
    static ::Datos3Juegos& Datos3Juegos();
    static bool CargadoPrimeraVez(int variante);

    // Tests: forget the published holders and the loaded-once flags, as in a fresh process.
    static void ResetStatics();

private:
    std::unique_ptr<::Datos1Juegos> _datos1Juegos;

    static inline ::Datos1Juegos* datos1Juegos = nullptr;
    static inline std::vector<::Datos2Juegos*>* datos2Juegos = nullptr;
    static inline std::vector<::Datos3Juegos*>* datos3Juegos = nullptr;
    static inline std::vector<bool> _cargasPrimeraVez;
};
