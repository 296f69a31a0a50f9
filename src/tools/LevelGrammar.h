#pragma once

#include "tools/LevelRng.h"
#include "tools/LevelSketch.h"

// What a structure is built of and who guards it.
struct PiezaDef {
    Material material = Material::Madera;
    int enemigo = 0;          // enemy kind index
    float radio = 0.5f;       // that kind's collider radius
    float dificultad = 0.0f;  // 0 first level of the map .. 1 the last
};

// The grammar of generated structures. Each piece is built with its left edge at `x` on the
// ground top `base`, puts at least one enemy where a shot can reach it, and returns its width,
// so that pieces are laid out left to right with gaps between them.
class LevelGrammar {
public:
    enum class Tipo { Torre, Piramide, Puente, Bunker, Estante };
    static constexpr int kTipos = 5;

    static float Construir(Tipo tipo, LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base);

    // Storeys of two standing planks under a lying one, an enemy on top and maybe in each storey.
    static float Torre(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base);
    // Rows of squares, one fewer each row, an enemy on the top and at the foot.
    static float Piramide(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base);
    // A long plank across two columns of squares, enemies on it and under it.
    static float Puente(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base);
    // A low roofed shelter of squares with an enemy inside, hard to hit straight on.
    static float Bunker(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base);
    // A fixed stone ledge in the air with a small stack and an enemy on it.
    static float Estante(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base);
};
