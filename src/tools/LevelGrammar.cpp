#include "tools/LevelGrammar.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPlanoLargo = 2.0f;  // a plank stood on end
constexpr float kGrosorTabla = 0.25f;
constexpr float kEscalaDentro = 0.8f;  // enemies inside a structure are a little smaller, so they fit

// More storeys, rows and layers as the map goes on: 0 at the start, up to `extra` at the end.
int Crece(LevelRng& rng, float dificultad, int extra) {
    return static_cast<int>(std::floor(dificultad * static_cast<float>(extra) + rng.Uniform(0.0f, 0.99f)));
}

// One storey resting on `base`: two standing planks under a lying one of width `ancho` (2 or 4);
// returns the top of its roof.
float Piso(LevelSketch& s, Material m, float x, float base, float ancho) {
    s.Bloque(m, Forma::Tabla, x + kGrosorTabla / 2, base, true);
    s.Bloque(m, Forma::Tabla, x + ancho - kGrosorTabla / 2, base, true);
    s.Bloque(m, ancho > 2.0f ? Forma::TablaLarga : Forma::Tabla, x + ancho / 2, base + kPlanoLargo);
    return base + kPlanoLargo + kGrosorTabla;
}

// A guard that is not needed for the piece to have one: more of them as the map goes on.
void Guardia(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base, float escala) {
    if (rng.Chance(0.1f + 0.2f * def.dificultad)) s.Enemigo(def.enemigo, def.radio, x, base, escala);
}

// The top of a piece: a pair of triangles where the top is wide enough to carry them, or its
// guard standing in the open.
void Remate(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float centro, float y, float ancho = 2.0f) {
    // Later maps roof their tops more often than they leave a guard standing in the open.
    if (ancho >= 2.0f && rng.Chance(0.5f + 0.4f * def.refugio)) {
        s.Bloque(def.material, Forma::Triangulo, centro - 0.5f, y);
        s.Bloque(def.material, Forma::Triangulo, centro + 0.5f, y);
    } else {
        Guardia(s, rng, def, centro, y, 1.0f);
    }
}

// Glass gives way to something tougher as the map goes on, for the parts that carry the rest.
Material Cimiento(const PiezaDef& def) {
    // Later maps set their pieces on rock sooner.
    if (def.dificultad > 0.6f - 0.3f * def.refugio) return Material::Piedra;
    return std::max(def.material, Material::Madera);
}

// A column of `alto` squares with its bottom at `base`.
void Columna(LevelSketch& s, Material m, float centro, float base, int alto) {
    for (int i = 0; i < alto; ++i) s.Bloque(m, Forma::Cuadrado, centro, base + static_cast<float>(i));
}

}  // namespace

float LevelGrammar::Construir(Tipo tipo, LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base) {
    switch (tipo) {
        case Tipo::Torre:
            return Torre(s, rng, def, x, base);
        case Tipo::Piramide:
            return Piramide(s, rng, def, x, base);
        case Tipo::Puente:
            return Puente(s, rng, def, x, base);
        case Tipo::Bunker:
            return Bunker(s, rng, def, x, base);
        case Tipo::Estante:
            return Estante(s, rng, def, x, base);
    }
    return 0.0f;
}

float LevelGrammar::Torre(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base) {
    constexpr float kAncho = 4.0f;
    const int pisos = 2 + Crece(rng, def.dificultad, 3);
    float y = base;
    for (int i = 0; i < pisos; ++i) {
        // The lowest storey carries the others: late in the map it is built of something sturdier.
        const Material m = i == 0 && pisos > 2 ? Cimiento(def) : def.material;
        if (i == 0)
            s.Enemigo(def.enemigo, def.radio, x + kAncho / 2, y, kEscalaDentro);
        else
            Guardia(s, rng, def, x + kAncho / 2, y, kEscalaDentro);
        y = Piso(s, m, x, y, kAncho);
    }
    if (rng.Chance(0.5f)) {
        Guardia(s, rng, def, x + kAncho / 2, y, kEscalaDentro);
        y = Piso(s, def.material, x + 1.0f, y, 2.0f);
    }
    Remate(s, rng, def, x + kAncho / 2, y);
    return kAncho;
}

float LevelGrammar::Piramide(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base) {
    const int filas = 3 + Crece(rng, def.dificultad, 3);
    // Big pyramids stop at a top two squares wide, which carries a lookout with its own guard.
    const bool mirador = filas > 3;
    const int hechas = mirador ? filas - 1 : filas;
    const Material abajo = Cimiento(def);
    for (int fila = 0; fila < hechas; ++fila) {
        const float izquierda = x + 0.5f * static_cast<float>(fila);
        const Material m = fila < filas / 2 ? abajo : def.material;
        for (int i = 0; i < filas - fila; ++i)
            s.Bloque(m, Forma::Cuadrado, izquierda + 0.5f + static_cast<float>(i), base + static_cast<float>(fila));
    }
    const float ancho = static_cast<float>(filas);
    float cima = base + static_cast<float>(hechas);
    // The guard of the top: inside the lookout, or standing on the point.
    s.Enemigo(def.enemigo, def.radio, x + ancho / 2, cima, kEscalaDentro);
    if (mirador) {
        cima = Piso(s, def.material, x + ancho / 2 - 1.0f, cima, 2.0f);
        Remate(s, rng, def, x + ancho / 2, cima);
    }
    Guardia(s, rng, def, x + ancho + 0.7f, base, kEscalaDentro);
    return ancho + 1.4f;
}

float LevelGrammar::Puente(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base) {
    const int alto = 2 + Crece(rng, def.dificultad, 2);
    const bool dosVanos = def.dificultad > 0.35f && rng.Chance(0.6f);
    const Material pilas = Cimiento(def);
    const float ancho = dosVanos ? 8.0f : 4.0f;
    // Columns under the ends of the 4 m planks; two spans share a double middle column.
    Columna(s, pilas, x + 0.5f, base, alto);
    Columna(s, pilas, x + 3.5f, base, alto);
    if (dosVanos) {
        Columna(s, pilas, x + 4.5f, base, alto);
        Columna(s, pilas, x + 7.5f, base, alto);
    }
    const float tablero = base + static_cast<float>(alto);
    const int vanos = dosVanos ? 2 : 1;
    for (int v = 0; v < vanos; ++v) {
        const float izquierda = x + 4.0f * static_cast<float>(v);
        s.Bloque(def.material, Forma::TablaLarga, izquierda + 2.0f, tablero);
        Guardia(s, rng, def, izquierda + 2.0f, base, kEscalaDentro);
    }
    // A hut on the deck of the first span, its guard inside and another on its roof.
    const float deck = tablero + kGrosorTabla;
    s.Enemigo(def.enemigo, def.radio, x + 2.0f, deck, kEscalaDentro);
    const float techo = Piso(s, def.material, x + 1.0f, deck, 2.0f);
    Remate(s, rng, def, x + 2.0f, techo);
    if (dosVanos) Guardia(s, rng, def, x + 6.0f, deck, 1.0f);
    return ancho;
}

float LevelGrammar::Bunker(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base) {
    // Bunkers are the tough piece: at least wood, rock once the map is half done.
    const Material m = def.dificultad > 0.5f ? Material::Piedra : std::max(def.material, Material::Madera);
    const int capas = 2 + Crece(rng, def.dificultad, 1);
    const int cuartos = def.dificultad > 0.3f && rng.Chance(0.65f) ? 2 : 1;
    for (int c = 0; c < cuartos; ++c) {
        const float izquierda = x + 4.0f * static_cast<float>(c);
        Columna(s, m, izquierda + 0.5f, base, capas);
        Columna(s, m, izquierda + 3.5f, base, capas);
        if (c == 0)
            s.Enemigo(def.enemigo, def.radio, izquierda + 2.0f, base, kEscalaDentro);
        else
            Guardia(s, rng, def, izquierda + 2.0f, base, kEscalaDentro);
        const float techo = base + static_cast<float>(capas);
        s.Bloque(m, Forma::TablaLarga, izquierda + 2.0f, techo);
        s.Bloque(def.material, Forma::Losa, izquierda + 2.0f, techo + kGrosorTabla);
        float arriba = techo + kGrosorTabla + 0.5f;
        // A lookout on the roof of some rooms, which a shot over the walls knocks down onto it.
        if (rng.Chance(0.25f + 0.4f * def.dificultad)) {
            Guardia(s, rng, def, izquierda + 2.0f, arriba, kEscalaDentro);
            arriba = Piso(s, def.material, izquierda + 1.0f, arriba, 2.0f);
        }
        Remate(s, rng, def, izquierda + 2.0f, arriba);
    }
    return 4.0f * static_cast<float>(cuartos);
}

float LevelGrammar::Estante(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base) {
    // The shelf stands on a stone pillar, 2 m or (later) 4 m high, with room under it either side.
    const bool alto = rng.Chance(0.3f + 0.5f * def.dificultad);
    const Piedra pilar = alto ? Piedra::PilarAlto : Piedra::Pilar;
    const Medida mp = MedidaDe(pilar);
    const Medida cornisa = MedidaDe(Piedra::CornisaLarga);
    const float centro = x + cornisa.ancho / 2;
    s.Fija(pilar, centro, base + mp.alto / 2);
    s.Fija(Piedra::CornisaLarga, centro, base + mp.alto + cornisa.alto / 2);
    const float arriba = base + mp.alto + cornisa.alto;
    s.Enemigo(def.enemigo, def.radio, centro, arriba, kEscalaDentro);
    float techo = Piso(s, def.material, x + 1.0f, arriba, 4.0f);
    if (rng.Chance(0.3f + 0.5f * def.dificultad)) {
        Guardia(s, rng, def, centro, techo, kEscalaDentro);
        techo = Piso(s, def.material, centro - 1.0f, techo, 2.0f);
    }
    Remate(s, rng, def, centro, techo);
    Guardia(s, rng, def, x + 1.2f, base, kEscalaDentro);
    Guardia(s, rng, def, x + 4.8f, base, kEscalaDentro);
    return cornisa.ancho;
}
