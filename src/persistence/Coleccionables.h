#pragma once

#include <optional>
#include <vector>

// The collectible flags of one level: flag k is set once collectible k was collected.
struct Coleccionables {
    std::optional<std::vector<bool>> coleccionables;

    std::optional<std::vector<bool>>& ColeccionablesGetSet() { return coleccionables; }

    bool operator==(const Coleccionables&) const = default;
};
