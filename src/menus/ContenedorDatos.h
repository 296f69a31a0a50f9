#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace engine {
class AssetReader;
class Sprite;
}  // namespace engine

// The texts for k collectibles eaten in a level that has c of them: entry k, 0..c.
struct NumerosTextosCollecionables {
    std::vector<std::string> numerosTextosCollecionables;

    void Load(engine::AssetReader& reader);
};

// Ready-made number texts and shield sprites, looked up by the menus instead of formatting
// numbers while a screen fills. Written by scripts/data/contenedor_datos.py; every field is
// authored and none is written by code.
//
// The lookups are checked: an index the tables do not cover is reported once (naming the
// table and the index) and answered with the number formatted, so a screen still reads right.
// The references they return stay valid for the asset's life. Frame thread only.
class ContenedorDatos : public engine::DataAsset {
public:
    // What the content asks of the tables; the load-time check compares against it.
    struct Requisitos {
        int nivelesPorMapa = 42;    // level numbers 1..this within a map
        int largoPase = 0;          // battle-pass levels shown as numbers 1..this
        int cantidades = 21;        // one text per value of Cantidades
        int maxColeccionables = 0;  // the largest collectible count of any level
        int experienciaPase = 200;  // experience read-outs 0..this
    };

    std::vector<const engine::Sprite*> spritesEscudos;                     // not read by the game
    std::vector<const engine::Sprite*> spritesEscudosNiveles;              // 0: level reached, 1: level ahead
    std::vector<const engine::Sprite*> spritesFill;                        // not read by the game
    std::vector<std::string> numeros;                                      // index n: the text of n
    std::vector<std::string> numerosExpPaseDeBatalla;                      // index x: "x/200"
    std::vector<std::string> _textoCantidad;                               // one per Cantidades value, ascending
    std::vector<NumerosTextosCollecionables> numerosTextosColeccionables;  // index c: table for c collectibles

    void Load(engine::AssetReader& reader) override;
    // The tables' own shape: 21 amounts, a collectibles table of c + 1 texts for each c.
    void Validate(std::vector<std::string>& problems) const override;
    // What the tables lack for `requisitos`, one line each ("field: what").
    void Validar(const Requisitos& requisitos, std::vector<std::string>& problems) const;

    // The text of the number n (level numbers, battle-pass levels, upgrade levels).
    const std::string& Numero(int n) const;
    // The read-out of x experience points out of 200.
    const std::string& ExpPaseDeBatalla(int x) const;
    // The text of the amount at position `index` of Cantidades (0 for x1 .. 20 for x500).
    const std::string& TextoCantidad(int index) const;
    // The text for k collectibles eaten out of c.
    const std::string& Coleccionables(int c, int k) const;
    // Shield of a battle-pass level: 0 reached, 1 still ahead; null (reported) when absent.
    const engine::Sprite* EscudoNivel(int index) const;

private:
    // The stand-in for a missing entry, made and reported the first time it is asked for.
    const std::string& Respaldo(const char* tabla, int a, int b, std::string texto) const;

    mutable std::map<std::tuple<std::string, int, int>, std::string> _respaldos;
};
