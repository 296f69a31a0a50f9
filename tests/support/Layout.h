#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Interface rectangles read from a script's `snapshot` event, to check a screen's layout.
struct Caja {
    std::string nombre;
    float izquierda, abajo, derecha, arriba;  // canvas units, y up
};

// The rectangle of the one active element of that name; empty when there is none or several.
inline std::optional<Caja> CajaDe(const nlohmann::json& snapshot, const std::string& nombre) {
    std::optional<Caja> caja;
    for (const nlohmann::json& o : snapshot["objects"]) {
        if (o["name"] != nombre || !o["active"].get<bool>() || !o.contains("rect")) continue;
        if (caja) return std::nullopt;
        const auto& r = o["rect"];
        caja = Caja{nombre, r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    }
    return caja;
}

inline bool Solapan(const Caja& a, const Caja& b) {
    return a.izquierda < b.derecha && b.izquierda < a.derecha && a.abajo < b.arriba && b.abajo < a.arriba;
}
