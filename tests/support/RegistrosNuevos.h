#pragma once

#include "persistence/Datos2Juegos.h"
#include "persistence/Datos3Juegos.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetDatabase.h"

// The save records of the first game as fixtures make them by hand: the holder and the
// game's two records, with their file names in the engine's data folder. Nothing is read yet:
// a fixture fills in what its records point to (a roster, the missions, a catalogue), then
// calls Cargar().
struct RegistrosNuevos {
    explicit RegistrosNuevos(engine::AssetDatabase& assets)
        : datos(assets.Create<DatosSO>("DatosSO")),
          d2(assets.Create<Datos2Juegos>("Datos2Juego1")),
          d3(assets.Create<Datos3Juegos>("Datos3Juego1")) {
        d2._nombreArchivo = "Juego1Data2.dat";
        d3._nombreArchivo = "Juego1Data3.json";
        datos._datos2Juegos.push_back(&d2);
        datos._datos3Juegos.push_back(&d3);
    }

    // Reads the shared record and the first game's, as choosing the game does.
    void Cargar() {
        datos.CargarDatos();
        DatosSO::CargarDatos2Datos3();
    }

    DatosSO& datos;
    Datos2Juegos& d2;
    Datos3Juegos& d3;
};
