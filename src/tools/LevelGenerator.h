#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/LevelManagerSO.h"

// A designer's "roll again" for one slot: its level comes from another stream of the same seed,
// so a level that plays badly can be replaced without moving any other.
struct LevelReroll {
    int slot = 0;    // 0..41
    int tirada = 0;  // 0 is the seed's own level; 1, 2, ... the rolls after it
};

// What to generate: one map of a game's levels, from a seed.
struct LevelGeneratorDef {
    int variant = 0;         // 0 first game (meadow family), 1 second game (desert family)
    std::uint64_t seed = 1;  // the same seed always gives the same files, byte for byte
    int primero = -1;        // first slot (0..41) to write; -1: the first one not made by hand
    std::vector<LevelReroll> tiradas;  // at most one per slot; slots not named keep roll 0
    int mapa = 0;                      // 0..kMapas − 1
};

struct NivelGenerado {
    std::string archivo;               // "levels/level_054.json", relative to the game's data folder
    nlohmann::ordered_json contenido;  // the level file
};

// Builds the levels of a map: its first slots are the map's lessons, designed by hand to show
// what the map brings (a structure, a material, water, balloons, tanks, a character type), and
// the rest come from the structure grammar with the map's own parameters, harder along the map
// and from map to map (more structures, better sheltered guards, fewer spare characters), each
// one unlike every level before it on its map. Every level is winnable in principle: every
// enemy sits where a shot (or what it knocks down) reaches it, with characters to spare.
class LevelGenerator {
public:
    static constexpr int kNiveles = LevelManagerSO::kNivelesPorMapa;
    static constexpr int kMapas = 7;

    // Level files at the start of a map made by hand in an editor, which the generator never
    // writes: the first game's first map opens with eleven of them.
    static int HechosAMano(int variant, int mapa);
    // Lessons the generator writes at the start of a map (after the hand-made files, if any).
    static int Lecciones(int variant, int mapa);

    // The levels of slots `primero`..41 of the map, in order.
    static std::vector<NivelGenerado> Generar(const LevelGeneratorDef& def);
    // The game's catalogue: the maps' scenery and terrain lists of `actual` (the catalogue as it
    // is, owned by the art) kept as they are, and every level of every map they list.
    static nlohmann::ordered_json Catalogo(int variant, const nlohmann::ordered_json& actual);
    // generator.json with this map's entry (how its levels were made, so they can be made again)
    // put in place of the one in `actual`, the other maps' entries kept.
    static nlohmann::ordered_json Registro(const LevelGeneratorDef& def, const nlohmann::ordered_json& actual = {});
    // The definitions recorded in a generator.json, one per map.
    static std::vector<LevelGeneratorDef> Definiciones(const nlohmann::ordered_json& registro);

    // Writes the map's generated levels, the catalogue and generator.json below `carpeta` (the
    // game's data folder). Returns an empty string, or what could not be read or written.
    static std::string Escribir(const LevelGeneratorDef& def, const std::filesystem::path& carpeta);

    // The text of a file as written: two-space indents and a final newline.
    static std::string Texto(const nlohmann::ordered_json& json);
    // "level_054": the file stem of a level index.
    static std::string Archivo(int indice);
};
