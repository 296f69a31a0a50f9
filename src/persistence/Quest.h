#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Claimed missions (one flag per mission) and the progress of each mission requirement.
struct Quest {
    std::optional<std::vector<bool>> misionesReclamadas;
    std::optional<std::vector<std::int32_t>> progresoQuest;

    std::optional<std::vector<bool>>& MisionesReclamadas() { return misionesReclamadas; }
    std::optional<std::vector<std::int32_t>>& ProgresoQuest() { return progresoQuest; }

    bool operator==(const Quest&) const = default;
};
