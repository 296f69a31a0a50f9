#pragma once

#include "tools/LevelRng.h"
#include "tools/LevelSketch.h"

// What a structure is built of and who guards it.
struct PiezaDef {
    Material material = Material::Madera;
    int enemigo = 0;          // enemy kind index
    float radio = 0.5f;       // that kind's collider radius
    float dificultad = 0.0f;  // 0 first level of the map .. 1 the last
    float refugio = 0.0f;     // 0 .. 1: how much later maps shelter their guards (roofs, rock footings)
};

// The grammar of generated structures. Each piece is built with its left edge at `x` on the
// ground top `base`, shelters its enemies inside and on top where a shot (or what it knocks
// down) still reaches them, stands still at rest, and returns its width, so that pieces are
// laid out left to right with gaps between them. Pieces are sized for the phone's view: four
// to eight metres wide and up to about nine high at the end of a map.
class LevelGrammar {
public:
    enum class Tipo { Torre, Piramide, Puente, Bunker, Estante };
    static constexpr int kTipos = 5;

    static float Construir(Tipo tipo, LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base);

    // Storeys of two standing planks under a long lying one, each with its guard, crowned by a
    // small storey, a roof of triangles or an enemy in the open.
    static float Torre(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base);
    // Rows of squares, one fewer each row, enemies on the top, on the steps and at the foot.
    static float Piramide(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base);
    // Long planks across columns of squares (two spans later in the map), a hut on the deck and
    // enemies on it and under it.
    static float Puente(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base);
    // Roofed rooms of thick walls with enemies inside, hard to hit straight on; a second room
    // later in the map.
    static float Bunker(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base);
    // A fixed stone shelf on a stone pillar, a storey with its guard on the shelf and enemies
    // hiding under it.
    static float Estante(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base);
};
