#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "persistence/ProductosReclamados.h"
#include "persistence/Quest.h"

// The per-variant record of powers, upgrades, battle pass and missions. Members in file order.
// An absent array or nested record stands for content the holder does not have (no roster, no
// battle pass, no missions) and is stored as a null.
//
// Default-constructed, everything is absent or 0: that is the shape of a record just read;
// Datos2Juegos::ResetearValores gives the new-save values.
struct Data2 {
    std::optional<std::vector<std::int32_t>> _cantidadPoderes;    // owned count of each of the 5 powers
    std::optional<std::vector<std::int32_t>> _nivelesPersonajes;  // upgrade level by character type
    std::int32_t _nivelHonda = 0;                                  // slingshot upgrade level
    std::int32_t _nivel = 0;                                       // battle-pass level
    std::int32_t _expActual = 0;                                   // battle-pass experience
    std::optional<::ProductosReclamados> _articulosReclamados;
    std::optional<::Quest> _misionesReclamadas;

    std::optional<std::vector<std::int32_t>>& CantidadPoderes() { return _cantidadPoderes; }
    std::optional<std::vector<std::int32_t>>& NivelesPersonajes() { return _nivelesPersonajes; }
    std::int32_t& NivelHonda() { return _nivelHonda; }
    std::int32_t& Nivel() { return _nivel; }
    std::int32_t& ExpActual() { return _expActual; }
    std::optional<::ProductosReclamados>& ProductosReclamados() { return _articulosReclamados; }
    std::optional<::Quest>& Misiones() { return _misionesReclamadas; }

    bool operator==(const Data2&) const = default;
};
