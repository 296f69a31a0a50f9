#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "persistence/Coleccionables.h"

// The per-variant record of level progress, one entry per level of the catalogue. Any array,
// and any entry of listaColeccionables, may be absent in a file.
struct Data3 {
    std::optional<std::vector<bool>> nivelesDesbloqueado;  // level i unlocked by winning level i - 1
    std::optional<std::vector<std::int32_t>> score;        // best score of level i
    std::optional<std::vector<std::optional<Coleccionables>>> listaColeccionables;

    std::optional<std::vector<bool>>& NivelesDesbloqueados() { return nivelesDesbloqueado; }
    std::optional<std::vector<std::int32_t>>& Score() { return score; }
    std::optional<std::vector<std::optional<Coleccionables>>>& ListaColeccionables() { return listaColeccionables; }

    bool operator==(const Data3&) const = default;
};
