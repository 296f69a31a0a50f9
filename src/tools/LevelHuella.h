#pragma once

#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

// The fingerprint of a level's layout, to tell two levels that a player would take for the same
// one: what stands where (each block's material and each guard, on a half-metre grid measured
// from the level's first structure, so a layout moved sideways is still the same layout), and
// how many tanks, balloons and ponds it has.
class LevelHuella {
public:
    // Two levels at least this alike (Parecido) are near-identical.
    static constexpr float kCasiIgual = 0.6f;

    explicit LevelHuella(const nlohmann::ordered_json& nivel);

    // 0 (nothing in common) .. 1 (the same layout): the share of placed things that sit in the
    // same cell in both, with the extras (tanks, balloons, ponds) counted as things too.
    float Parecido(const LevelHuella& otra) const;
    bool CasiIgual(const LevelHuella& otra) const { return Parecido(otra) >= kCasiIgual; }

private:
    using Celda = std::tuple<int, int, int>;  // what (material, or a guard), x cell, y cell
    std::vector<Celda> celdas_;               // sorted, repeats kept
    int tanques_ = 0, globos_ = 0, estanques_ = 0;
};
