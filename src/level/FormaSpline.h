#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

// A visible terrain shape: a closed spline of control points filled with its profile. The
// engine has no spline-shape renderer yet; this keeps the spline exactly as a controller would
// (points, tangent modes, tangents, edge sprites, profile, drawing order) and rebuilds its
// outline on demand, so the terrain pool is written and tested against the real contract.
class FormaSpline : public engine::Behaviour {
public:
    enum class ModoTangente { Lineal = 0, Continuo = 1, Roto = 2 };

    struct Punto {
        engine::Vector3 posicion{};
        ModoTangente modo = ModoTangente::Lineal;
        engine::Vector3 izquierda{};
        engine::Vector3 derecha{};
        int sprite = 0;
    };

    // Removes every point (capacity kept, so a rebuild allocates nothing once grown).
    void Clear() { puntos_.clear(); }
    void InsertPointAt(int index, engine::Vector3 posicion);
    void SetTangentMode(int index, ModoTangente modo) { puntos_[static_cast<size_t>(index)].modo = modo; }
    void SetLeftTangent(int index, engine::Vector3 t) { puntos_[static_cast<size_t>(index)].izquierda = t; }
    void SetRightTangent(int index, engine::Vector3 t) { puntos_[static_cast<size_t>(index)].derecha = t; }
    void SetSpriteIndex(int index, int sprite) { puntos_[static_cast<size_t>(index)].sprite = sprite; }
    int GetPointCount() const { return static_cast<int>(puntos_.size()); }
    const Punto& GetPoint(int index) const { return puntos_[static_cast<size_t>(index)]; }

    const std::string& Perfil() const { return perfil_; }
    void SetPerfil(const std::string& perfil) { perfil_ = perfil; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Rebuilds the geometry now rather than at the next frame.
    void BakeMesh() { ++generacion_; }
    // How many times the geometry was rebuilt.
    int Generacion() const { return generacion_; }

private:
    std::vector<Punto> puntos_;
    std::string perfil_;
    int sortingOrder_ = 0;
    int generacion_ = 0;
};
