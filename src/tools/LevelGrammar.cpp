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

// One storey of a tower, two metres wide, resting on `base`; returns the top of its roof.
float Piso(LevelSketch& s, Material m, float x, float base) {
    s.Bloque(m, Forma::Tabla, x + kGrosorTabla / 2, base, true);
    s.Bloque(m, Forma::Tabla, x + 2.0f - kGrosorTabla / 2, base, true);
    s.Bloque(m, Forma::Tabla, x + 1.0f, base + kPlanoLargo);
    return base + kPlanoLargo + kGrosorTabla;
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
    const int pisos = 1 + Crece(rng, def.dificultad, 2);
    float y = base;
    for (int i = 0; i < pisos; ++i) {
        if (i == 0 || rng.Chance(0.5f)) s.Enemigo(def.enemigo, def.radio, x + 1.0f, y, kEscalaDentro);
        y = Piso(s, def.material, x, y);
    }
    if (rng.Chance(0.5f)) {
        s.Bloque(def.material, Forma::Triangulo, x + 0.5f, y);
        s.Bloque(def.material, Forma::Triangulo, x + 1.5f, y);
    } else {
        s.Enemigo(def.enemigo, def.radio, x + 1.0f, y);
    }
    return 2.0f;
}

float LevelGrammar::Piramide(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base) {
    const int filas = 2 + Crece(rng, def.dificultad, 2);
    for (int fila = 0; fila < filas; ++fila) {
        const float izquierda = x + 0.5f * static_cast<float>(fila);
        for (int i = 0; i < filas - fila; ++i)
            s.Bloque(def.material, Forma::Cuadrado, izquierda + 0.5f + static_cast<float>(i),
                     base + static_cast<float>(fila));
    }
    const float ancho = static_cast<float>(filas);
    s.Enemigo(def.enemigo, def.radio, x + ancho / 2, base + ancho);
    if (filas > 2 || rng.Chance(0.5f)) s.Enemigo(def.enemigo, def.radio, x + ancho + 0.7f, base, kEscalaDentro);
    return ancho + 1.4f;
}

float LevelGrammar::Puente(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base) {
    const int alto = 2 + Crece(rng, def.dificultad, 1);
    for (int i = 0; i < alto; ++i) {
        s.Bloque(def.material, Forma::Cuadrado, x + 0.5f, base + static_cast<float>(i));
        s.Bloque(def.material, Forma::Cuadrado, x + 3.5f, base + static_cast<float>(i));
    }
    const float tablero = base + static_cast<float>(alto);
    s.Bloque(def.material, Forma::TablaLarga, x + 2.0f, tablero);
    s.Enemigo(def.enemigo, def.radio, x + 2.0f, base, kEscalaDentro);
    s.Enemigo(def.enemigo, def.radio, x + 2.0f, tablero + kGrosorTabla);
    if (rng.Chance(def.dificultad)) s.Bloque(def.material, Forma::Bola, x + 0.8f, tablero + kGrosorTabla);
    return 4.0f;
}

float LevelGrammar::Bunker(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base) {
    // Bunkers are the tough piece: at least wood, rock once the map is half done.
    const Material m = def.dificultad > 0.5f ? Material::Piedra : std::max(def.material, Material::Madera);
    const int capas = 1 + Crece(rng, def.dificultad, 1);
    for (int i = 0; i < capas; ++i) {
        s.Bloque(m, Forma::Cuadrado, x + 0.5f, base + static_cast<float>(i));
        s.Bloque(m, Forma::Cuadrado, x + 3.5f, base + static_cast<float>(i));
    }
    const float techo = base + static_cast<float>(capas);
    s.Enemigo(def.enemigo, def.radio, x + 2.0f, base, kEscalaDentro);
    s.Bloque(m, Forma::TablaLarga, x + 2.0f, techo);
    s.Bloque(def.material, Forma::Losa, x + 2.0f, techo + kGrosorTabla);
    if (rng.Chance(0.6f))
        s.Bloque(def.material, Forma::Triangulo, x + 2.0f, techo + kGrosorTabla + 0.5f);
    else
        s.Enemigo(def.enemigo, def.radio, x + 2.0f, techo + kGrosorTabla + 0.5f);
    return 4.0f;
}

float LevelGrammar::Estante(LevelSketch& s, LevelRng& rng, const PiezaDef& def, float x, float base) {
    const float altura = 2.5f + rng.Uniform(0.0f, 1.0f + def.dificultad);
    const Medida cornisa = MedidaDe(Piedra::Cornisa);
    s.Fija(Piedra::Cornisa, x + cornisa.ancho / 2, base + altura + cornisa.alto / 2);
    const float arriba = base + altura + cornisa.alto;
    const float pila = Piso(s, def.material, x + 1.0f, arriba);
    s.Enemigo(def.enemigo, def.radio, x + 2.0f, arriba, kEscalaDentro);
    if (rng.Chance(0.5f)) s.Enemigo(def.enemigo, def.radio, x + 2.0f, pila);
    if (rng.Chance(0.5f)) s.Enemigo(def.enemigo, def.radio, x + 2.0f, base, kEscalaDentro);
    return cornisa.ancho;
}
