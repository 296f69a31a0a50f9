#pragma once

#include <string>
#include <vector>

#include "level/EdgeCollider2DPoints.h"
#include "level/PosicionesAgua.h"
#include "level/PosicionesBloques.h"
#include "level/PosicionesEnemigos.h"
#include "level/PosicionesGlobos.h"
#include "level/PosicionesGrassInteractive.h"
#include "level/PosicionesObjectosExtras.h"
#include "level/PosicionesPersonajes.h"
#include "level/PosicionesSplineShapes.h"
#include "level/PosicionesTanques.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {
class Sprite;
}

// One level layout: where every object of the level goes and how the camera frames it.
// Positions are local to the parent of the pool that builds the object; rotations are degrees
// about z. Loaded with the game and never changed at run time.
class NivelesSo : public engine::DataAsset {
public:
    // The HUD has this many collectible slots, and the saved flags of a level are as many.
    static constexpr int kMaxColeccionables = 5;
    // The most pieces of one kind a level may hold (blocks, enemies, tanks, balloons, grass,
    // terrain edges, shapes, ponds), and the most points of one edge or shape: fifteen times what
    // the largest shipped level uses. Far past it a level only builds out of memory (105,000
    // blocks took 2.7 GB and never finished).
    static constexpr int kMaxPorTipo = 1000;
    static constexpr int kMaxPuntos = 4096;
    static constexpr float kSizeCameraMin = 100.0f;  // sizeCamera of the narrowest view
    static constexpr float kSizeCameraMax = 118.0f;  // and of the widest

    std::vector<PosicionesBloques> posicionesBloques;
    std::vector<PosicionesEnemigos> posicionesEnemigos;  // its length is the level's enemy count
    std::vector<PosicionesTanques> posicionesTanques;
    std::vector<PosicionesGlobos> posicionesGlobos;
    std::vector<PosicionesObjectosExtras> posicionesObjectosExtras;
    std::vector<PosicionesGrassInteractive> posicionesGrassInteractives;
    engine::Vector2 posicionCamara{};  // only x is used: the camera's resting x
    float sizeCamera = 100.0f;         // zoom, 100..118, turned by the camera into its field of view
    engine::Vector3 posicionHonda{};   // world position of the slingshot's parent object
    std::vector<PosicionesPersonajes> posicionesPersonajes;  // in serving order (last one first)
    std::vector<EdgeCollider2DPoints> edgeCollider2DPoints;
    std::vector<PosicionesSplineShapes> posicionesSplineShapes;
    std::string nivelMapa;                           // HUD label of the level
    const engine::Sprite* spriteTutorial = nullptr;  // none: the level has no tutorial
    engine::Vector2 posicionTutorial{};
    engine::Vector2 posicionTutorialMano{};
    std::vector<PosicionesAgua> posicionesAgua;  // the ponds; most levels have none

    void Load(engine::AssetReader& r) override;
    // Faults within the level: more pieces of a kind than kMaxPorTipo (or points than
    // kMaxPuntos), hinges to no block of the level, unequal point arrays of a shape, too many
    // collectibles, unknown character types, ponds that are no rectangle.
    void Validate(std::vector<std::string>& problems) const override;

private:
    void ValidateCantidades(std::vector<std::string>& problems) const;
};
