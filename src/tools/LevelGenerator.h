#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// A designer's "roll again" for one slot: its level comes from another stream of the same seed,
// so a level that plays badly can be replaced without moving any other.
struct LevelReroll {
    int slot = 0;    // 0..41
    int tirada = 0;  // 0 is the seed's own level; 1, 2, ... the rolls after it
};

// What to generate: one map of a game's levels, from a seed.
struct LevelGeneratorDef {
    int variant = 0;         // 0 first game (meadow look), 1 second game (desert look)
    std::uint64_t seed = 1;  // the same seed always gives the same files, byte for byte
    int primero = -1;        // first slot (0..41) to generate; -1: the one after the game's hand-made levels
    std::vector<LevelReroll> tiradas;  // at most one per slot; slots not named keep roll 0
};

struct NivelGenerado {
    std::string archivo;               // "levels/level_012.json", relative to the game's data folder
    nlohmann::ordered_json contenido;  // the level file
};

// Builds the levels of a map from the structure grammar: a level of slot k (0..41) gets harder
// with k (more and taller pieces, tougher materials, tanks and raised ground) and is always
// winnable in principle (every enemy sits where a shot reaches it, and there are characters to spare).
class LevelGenerator {
public:
    static constexpr int kNiveles = 42;

    // Hand-made levels at the start of each game's map, which the generator leaves alone.
    static int HechosAMano(int variant) { return variant == 0 ? 11 : 0; }

    // The levels of slots `primero`..41, in order.
    static std::vector<NivelGenerado> Generar(const LevelGeneratorDef& def);
    // The game's catalogue listing level_000..level_041 of its folder.
    static nlohmann::ordered_json Catalogo(int variant);
    // The generator.json that records how the levels were made, so they can be made again.
    static nlohmann::ordered_json Registro(const LevelGeneratorDef& def);

    // Writes the generated levels, the catalogue and generator.json below `carpeta` (the game's
    // data folder). Returns an empty string, or what could not be written.
    static std::string Escribir(const LevelGeneratorDef& def, const std::filesystem::path& carpeta);

    // The text of a file as written: two-space indents and a final newline.
    static std::string Texto(const nlohmann::ordered_json& json);
};
