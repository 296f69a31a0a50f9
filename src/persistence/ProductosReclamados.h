#pragma once

#include <optional>
#include <vector>

// Claimed battle-pass rewards: flag i of a track is set once reward i of it was claimed. The
// first track's length sizes both.
struct ProductosReclamados {
    std::optional<std::vector<bool>> productosReclamadosGratis;
    std::optional<std::vector<bool>> productosReclamadosPago;

    std::optional<std::vector<bool>>& ProductsReclamadosGratis() { return productosReclamadosGratis; }
    std::optional<std::vector<bool>>& ProductsReclamadosPago() { return productosReclamadosPago; }

    bool operator==(const ProductosReclamados&) const = default;
};
