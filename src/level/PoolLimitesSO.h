#pragma once

#include <array>

#include "core/IListenerClear.h"
#include "core/IListenerReset.h"
#include "core/IListenerStart.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/Vector2.h"

namespace engine {
class BoxCollider2D;
}

class LevelManagerSO;
class NivelesSo;

// The level's outer bounds: four sensor boxes tagged "Limites" (left and right beyond the ends
// of the ground, a floor well under its bottom and a ceiling far above any shot), on one static
// object at the world origin. Whatever enters one has left the level: a character is hidden, a
// block vanishes, an enemy is defeated, a tank or a thrown object is switched off. The boxes
// are made once at the scene's start and placed again from each level's ground on every build.
class PoolLimitesSO : public engine::DataAsset, public IListenerStart, public IListenerReset, public IListenerClear {
public:
    static constexpr const char* kNombre = "Limites";
    // Metres of open air between the end of the ground and a side box: a thing that slides off
    // the end is gone as soon as it falls past it, and nothing on the ground's top reaches it.
    static constexpr float kMargenLados = 2.0f;
    // Metres from the ground's lowest point down to the floor box.
    static constexpr float kMargenSuelo = 10.0f;
    // Metres from the ground's highest point up to the ceiling box. A full pull straight up
    // peaks about 42 m up, or about 210 m with the low-gravity power (35 m/s at 0.3 of 9.81),
    // so the ceiling only catches what an ability flings out of the world.
    static constexpr float kMargenTecho = 250.0f;
    // Thickness of every box: far more than anything travels in one physics step.
    static constexpr float kGrosor = 100.0f;
    // Half the ground a level without terrain is taken to have around the camera's home.
    static constexpr float kMedioSueloSinTerreno = 34.0f;

    // One sensor box, world coordinates.
    struct Zona {
        engine::Vector2 centro;
        engine::Vector2 tamano;  // full width and height
    };
    enum Lado { kIzquierda, kDerecha, kSuelo, kTecho, kLados };
    // The boxes around `nivel`: its ground's extent from the terrain outlines and shapes (or
    // the camera's home when it has neither).
    static std::array<Zona, kLados> Zonas(const NivelesSo& nivel);

    LevelManagerSO* _levelManagerSO = nullptr;  // authored: the catalogue of the levels placed

    void Load(engine::AssetReader& r) override;

    // Creates the bounds object and places it around the current level.
    void IStart() override;
    // Places the boxes around the current level (a restart or the next level).
    void IReset() override { Colocar(); }
    // Forgets the boxes (the scene owns them).
    void Clear() override;

    const std::array<engine::BoxCollider2D*, kLados>& Cajas() const { return _cajas; }

private:
    void Colocar();
    std::array<engine::BoxCollider2D*, kLados> _cajas{};
};
