#include "tools/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>

#include "tools/LevelGrammar.h"
#include "tools/LevelHuella.h"
#include "tools/LevelRng.h"
#include "tools/LevelSketch.h"

namespace {

struct Enemigo {
    int tipo;
    float radio;
};

// What makes each map look and play like itself. The first game's maps are meadows, woods,
// snow, beach, autumn, a volcano and the night; the second game's stay dry: sand, dunes, a
// canyon, a salt flat, an oasis, the badlands and a mesa at night.
struct Estilo {
    std::string perfil;             // the map's terrain profile (its catalogue's splineShapes entry)
    std::vector<Enemigo> enemigos;  // kind indices of the game's enemy pool and their radii
    float terrazas;                 // chance of raised ground under a piece, at the end of the map
    float dificultadInicial;        // where the map's difficulty starts ..
    float dificultadFinal;          // .. and where it ends
    // How often each piece of the grammar is chosen (Torre, Piramide, Puente, Bunker, Estante):
    // the meadow grows towers and bridges, the desert pyramids, bunkers and stone shelves; a map
    // that has not met a piece yet gives it no weight.
    float pesos[LevelGrammar::kTipos];
    float vidrio;   // share of glass at the start of the map; the desert builds with less of it
    float agua;     // chance of a pond in a level
    float piedra;   // extra share of rock over the map's whole length
    float tanques;  // chance of a tank beside a piece at the start of the map (a half more at its end)
    float globos;   // chance of a balloon in the gap after a piece
    int piezasMin, piezasMax;       // structures in a level: the minimum early on, the most late
    int sobrantes, sobrantesFinal;  // characters to spare early in the map and later
    float cambio;                   // the difficulty from which the later number holds
    float refugio;                  // how well guards are sheltered (LevelGrammar)
    std::vector<int> personajes;    // the character types the map's rosters draw from
};

const std::vector<int> kTodos{0, 1, 2, 3, 4, 5, 6};

// clang-format off
const Estilo kEstilos[2][LevelGenerator::kMapas] = {
    {
        // The first map is what shipped first, with its replays: keep every value as it is.
        {"juego1/terreno/Pradera", {{0, 0.5f}, {1, 0.45f}, {2, 0.4f}}, 0.4f, 0.15f, 1.0f, {3.0f, 1.0f, 2.5f, 1.0f, 1.5f}, 0.5f, 0.35f, 0.0f, 0.2f, 0.35f, 2, 3, 2, 1, 0.5f, 0.0f, kTodos},
        // Woods: ponds everywhere, towers and bridges at their edges.
        {"juego1/terreno/Bosque", {{2, 0.4f}}, 0.3f, 0.25f, 1.0f, {3.0f, 0.5f, 3.0f, 0.5f, 0.5f}, 0.5f, 0.8f, 0.0f, 0.15f, 0.3f, 2, 3, 2, 1, 0.6f, 0.15f, kTodos},
        // Snow: ice (glass) on rock, and balloons hanging over it all.
        {"juego1/terreno/Nieve", {{3, 0.45f}}, 0.3f, 0.3f, 1.0f, {2.5f, 1.5f, 1.5f, 1.0f, 1.0f}, 0.8f, 0.2f, 0.1f, 0.2f, 0.8f, 2, 3, 2, 1, 0.65f, 0.3f, kTodos},
        // Beach: tanks beside nearly every piece.
        {"juego1/terreno/Playa", {{4, 0.45f}}, 0.3f, 0.35f, 1.0f, {2.0f, 1.5f, 2.0f, 1.5f, 1.0f}, 0.5f, 0.4f, 0.1f, 0.6f, 0.35f, 2, 3, 1, 1, 0.65f, 0.4f, kTodos},
        // Autumn: stone shelves and raised ground, three pieces a level.
        {"juego1/terreno/Otono", {{5, 0.4f}}, 0.9f, 0.4f, 1.0f, {1.5f, 1.0f, 1.0f, 1.0f, 3.0f}, 0.4f, 0.3f, 0.1f, 0.3f, 0.35f, 3, 3, 1, 1, 0.7f, 0.5f, kTodos},
        // The volcano: rock bunkers.
        {"juego1/terreno/Volcan", {{6, 0.5f}}, 0.6f, 0.5f, 1.0f, {1.5f, 1.0f, 1.0f, 3.0f, 1.5f}, 0.2f, 0.2f, 0.3f, 0.35f, 0.3f, 3, 3, 1, 1, 0.75f, 0.65f, kTodos},
        // The night: everything the maps before brought, best sheltered.
        {"juego1/terreno/Noche", {{7, 0.5f}}, 0.6f, 0.6f, 1.0f, {2.0f, 2.0f, 2.0f, 2.0f, 2.0f}, 0.3f, 0.4f, 0.2f, 0.4f, 0.35f, 3, 3, 1, 1, 0.8f, 0.8f, kTodos},
    },
    {
        // Sand: pyramids and towers of wood, the yellow and the horse only.
        {"juego2/terreno/Arena", {{1, 0.6f}}, 0.3f, 0.0f, 0.8f, {1.5f, 3.0f, 0.0f, 0.0f, 0.0f}, 0.3f, 0.0f, 0.0f, 0.1f, 0.3f, 2, 3, 2, 1, 0.4f, 0.0f, {0, 1}},
        // Dunes: bunkers, and the hen's bombs for their roofs.
        {"juego2/terreno/Dunas", {{0, 0.5f}}, 0.5f, 0.15f, 0.85f, {1.0f, 2.5f, 0.0f, 2.5f, 0.0f}, 0.3f, 0.1f, 0.0f, 0.15f, 0.3f, 2, 3, 2, 1, 0.5f, 0.1f, {0, 1, 2, 2}},
        // The canyon: stone shelves, and the gorilla that splits in three.
        {"juego2/terreno/Canon", {{3, 0.45f}}, 0.7f, 0.25f, 0.9f, {0.7f, 2.0f, 0.0f, 2.0f, 3.0f}, 0.3f, 0.1f, 0.05f, 0.2f, 0.3f, 2, 3, 2, 1, 0.55f, 0.25f, {0, 1, 2, 3, 3}},
        // The salt flat: bridges and tanks, and the diving green.
        {"juego2/terreno/Salar", {{4, 0.5f}}, 0.5f, 0.35f, 1.0f, {0.7f, 2.5f, 2.0f, 2.0f, 2.0f}, 0.3f, 0.1f, 0.1f, 0.55f, 0.3f, 2, 3, 1, 1, 0.65f, 0.35f, {0, 1, 2, 3, 4, 4}},
        // The oasis: water at last, and the pig that explodes.
        {"juego2/terreno/Oasis", {{5, 0.5f}}, 0.5f, 0.4f, 1.0f, {0.7f, 3.0f, 0.8f, 2.5f, 2.0f}, 0.3f, 0.75f, 0.1f, 0.3f, 0.3f, 3, 3, 1, 1, 0.7f, 0.45f, {0, 1, 2, 3, 4, 5, 5}},
        // The badlands: rock on raised ground, and the zebra's slam.
        {"juego2/terreno/Yermo", {{6, 0.6f}}, 0.9f, 0.5f, 1.0f, {0.7f, 2.5f, 1.0f, 3.0f, 2.0f}, 0.1f, 0.2f, 0.3f, 0.35f, 0.3f, 3, 3, 1, 1, 0.75f, 0.6f, {0, 1, 2, 3, 4, 5, 6, 6}},
        // The mesa at night: everything, best sheltered.
        {"juego2/terreno/MesaNoche", {{7, 0.45f}}, 0.7f, 0.6f, 1.0f, {1.5f, 2.0f, 1.5f, 2.0f, 2.0f}, 0.2f, 0.3f, 0.2f, 0.4f, 0.3f, 3, 3, 1, 1, 0.8f, 0.8f, kTodos},
    },
};
// clang-format on

const Estilo& EstiloDe(int variant, int mapa) {
    return kEstilos[variant == 1 ? 1 : 0][std::clamp(mapa, 0, LevelGenerator::kMapas - 1)];
}

std::string CarpetaDe(int variant) { return variant == 1 ? "juego2" : "juego1"; }
std::string ColorHierba(int variant) { return variant == 1 ? "#C9C26AFF" : "#7CC46AFF"; }

constexpr int kGlobos = 5, kDulces = 3, kHierbas = 3;
constexpr int kMaxPersonajes = 6;
constexpr float kInicio = 4.0f;  // where the first piece may start: a little right of the first view's middle
// The open field between the slingshot and the first piece, where grass grows and low sweets hang.
constexpr float kCampoDesde = LevelSketch::kHondaX + 2.5f;
constexpr float kCampoHasta = -0.5f;

Material MaterialPara(LevelRng& rng, const Estilo& e, float d) {
    const float vidrio = e.vidrio * (1.0f - 0.6f * d), piedra = 0.1f + 0.4f * d + e.piedra * d;
    const float u = rng.Uniform(0.0f, 1.0f);
    if (u < vidrio) return Material::Vidrio;
    if (u < vidrio + piedra) return Material::Piedra;
    return Material::Madera;
}

// Sweets hang in the air on the way to the structures, a little off the easy line, so that
// picking them up is a choice of shot.
void Dulces(LevelSketch& s, LevelRng& rng, float derecha) {
    const int n = rng.Range(1, 3);
    for (int i = 0; i < n; ++i) {
        // Either low in the open ground before the first piece, or high over the structures.
        const bool alto = rng.Chance(0.5f);
        const float x = alto ? rng.Uniform(1.0f, derecha) : rng.Uniform(kCampoDesde + 3.0f, kCampoHasta);
        s.Dulce(rng.Range(0, kDulces - 1), x, alto ? rng.Uniform(4.0f, 5.5f) : rng.Uniform(-1.0f, 2.5f));
    }
}

void Hierbas(LevelSketch& s, LevelRng& rng, int variant) {
    const int n = rng.Range(2, 4);
    for (int i = 0; i < n; ++i)
        s.Hierba(rng.Range(0, kHierbas - 1), rng.Uniform(kCampoDesde, kCampoHasta), ColorHierba(variant));
}

void Personajes(LevelSketch& s, LevelRng& rng, const Estilo& e, float d, int piezas) {
    // One character for every two enemies and the map's spare ones: fewer to spare later in a
    // map, and on later maps. The maps of three pieces a level give one for each piece at least,
    // since a shot seldom brings down two structures metres apart.
    const int sobran = d < e.cambio ? e.sobrantes : e.sobrantesFinal;
    const int base = e.piezasMin >= 3 ? std::max((s.Enemigos() + 1) / 2, piezas) : (s.Enemigos() + 1) / 2;
    const int n = std::clamp(base + sobran, 3, kMaxPersonajes);
    for (int i = 0; i < n; ++i)
        s.Personaje(e.personajes[static_cast<size_t>(rng.Range(0, static_cast<int>(e.personajes.size()) - 1))]);
}

// Where a piece stands, for what is added around it afterwards.
struct Puesto {
    float x0, x1;       // the piece's left and right ends
    bool terraza;       // it stands on raised ground, whose slopes reach past its ends
    bool tanqueDetras;  // a tank stands on the ground just right of it
};

constexpr float kAnchoEstanque = 2.4f, kMargenEstanque = 0.3f;
constexpr float kFrente = kCampoHasta + 0.8f;  // clear of the grass at the field's end

// Where a pond fits: in front of the first piece (whatever topples forward falls in), and in
// every wide gap between two pieces on the flat ground, with no tank standing in it.
std::vector<std::pair<float, float>> SitiosDeEstanque(const std::vector<Puesto>& piezas) {
    std::vector<std::pair<float, float>> sitios;
    if (piezas.empty()) return sitios;
    if (piezas.front().x0 - kMargenEstanque - kFrente >= kAnchoEstanque)
        sitios.push_back({kFrente, piezas.front().x0 - kMargenEstanque});
    for (size_t i = 0; i + 1 < piezas.size(); ++i) {
        const Puesto& a = piezas[i];
        const Puesto& b = piezas[i + 1];
        const float x0 = a.x1 + kMargenEstanque, x1 = b.x0 - kMargenEstanque;
        if (!a.terraza && !b.terraza && !a.tanqueDetras && x1 - x0 >= kAnchoEstanque) sitios.push_back({x0, x1});
    }
    return sitios;
}

// A pond in one of those places. Ponds come from a stream of their own, drawn after
// everything else, so that adding them left every level without one exactly as it was.
void Estanque(LevelSketch& s, LevelRng& rng, const Estilo& e, const std::vector<Puesto>& piezas) {
    if (piezas.empty() || !rng.Chance(e.agua)) return;
    const auto sitios = SitiosDeEstanque(piezas);
    if (sitios.empty()) return;
    const auto [x0, x1] = sitios[static_cast<size_t>(rng.Range(0, static_cast<int>(sitios.size()) - 1))];
    s.Estanque(x0, x1, rng.Uniform(1.0f, 1.6f));
}

// A piece type by the style's weights, never the one just built: a level reads as a place, not a pattern.
LevelGrammar::Tipo TipoPara(LevelRng& rng, const Estilo& e, int previa) {
    float total = 0.0f;
    for (int t = 0; t < LevelGrammar::kTipos; ++t) total += t == previa ? 0.0f : e.pesos[t];
    float u = rng.Uniform(0.0f, total);
    int t = 0;
    for (; t < LevelGrammar::kTipos - 1; ++t) {
        const float peso = t == previa ? 0.0f : e.pesos[t];
        if (u < peso) break;
        u -= peso;
    }
    // Rounding can leave u past the last weight: take the next piece the map knows.
    while (t == previa || e.pesos[t] <= 0.0f) t = (t + 1) % LevelGrammar::kTipos;
    return static_cast<LevelGrammar::Tipo>(t);
}

int TiradaDe(const LevelGeneratorDef& def, int slot) {
    for (const LevelReroll& t : def.tiradas)
        if (t.slot == slot) return t.tirada;
    return 0;
}

// The seed of a slot's stream: each map, each slot, each roll of it and each use (the level,
// its pond, a draw that came out too like an earlier level) has its own, so regenerating from a
// later slot, rolling one level again or adding ponds keeps the other levels as they were.
std::uint64_t Semilla(std::uint64_t seed, int slot, int tirada, std::uint64_t uso = 0) {
    return seed * 0x100000001B3ull + static_cast<std::uint64_t>(slot) * 0x9E3779B97F4A7C15ull +
           static_cast<std::uint64_t>(tirada) * 0xD1B54A32D192ED03ull + uso;
}

constexpr std::uint64_t kUsoAgua = 0xA0761D6478BD642Full;
constexpr std::uint64_t kUsoOtraVez = 0x632BE59BD9B4E019ull;
// Draws of a slot before it gives up looking for a level unlike the ones before it.
constexpr int kIntentos = 24;

std::string Etiqueta(int mapa, int slot) { return std::to_string(mapa + 1) + "-" + std::to_string(slot + 1); }

const Enemigo& EnemigoPara(LevelRng& rng, const Estilo& e) {
    return e.enemigos[static_cast<size_t>(rng.Range(0, static_cast<int>(e.enemigos.size()) - 1))];
}

nlohmann::ordered_json Nivel(int variant, int mapa, const Estilo& e, std::uint64_t seed, int slot, int tirada,
                             std::uint64_t uso) {
    LevelRng rng(Semilla(seed, slot, tirada, uso));
    const float t = static_cast<float>(slot) / (LevelGenerator::kNiveles - 1);
    const float d = std::min(1.0f, e.dificultadInicial + (e.dificultadFinal - e.dificultadInicial) * t);
    LevelSketch s;
    // Two pieces at the start of the first maps, three towards their end, three throughout the
    // last ones: together they fill the right half of the view.
    const int piezas =
        std::min(e.piezasMax, e.piezasMin + static_cast<int>(std::floor(d * 1.3f + rng.Uniform(0.0f, 0.8f))));
    float x = kInicio + rng.Uniform(0.0f, 2.0f);
    int previa = -1;
    std::vector<Puesto> puestos;
    for (int i = 0; i < piezas; ++i) {
        const LevelGrammar::Tipo tipo = TipoPara(rng, e, previa);
        previa = static_cast<int>(tipo);
        const Enemigo enemigo = EnemigoPara(rng, e);
        const PiezaDef def{MaterialPara(rng, e, d), enemigo.tipo, enemigo.radio, d, e.refugio};
        float base = LevelSketch::kSuelo;
        // Raised ground needs room for its slopes, so only pieces with a gap before them get it.
        const bool terraza = i > 0 && rng.Chance(e.terrazas * d);
        if (terraza) x += 1.0f;
        const float alto = terraza ? rng.Uniform(0.8f, 1.8f) : 0.0f;
        const float ancho = LevelGrammar::Construir(tipo, s, rng, def, x, base + alto);
        if (terraza) s.Terraza(x - 0.3f, x + ancho + 0.3f, alto);
        const bool tanque = !terraza && rng.Chance(e.tanques + 0.5f * d);
        if (tanque) s.Tanque(x + ancho + 0.6f, base);
        puestos.push_back({x, x + ancho, terraza, tanque});
        // Balloons float in the gap after a piece, above any tank there, where a shot passes.
        if (rng.Chance(e.globos)) s.Globo(rng.Range(0, kGlobos - 1), x + ancho + 0.75f, base + rng.Uniform(3.0f, 4.5f));
        x += ancho + (terraza ? 2.5f : 1.5f) + rng.Uniform(0.0f, 1.5f);
    }
    Dulces(s, rng, s.Derecha());
    Hierbas(s, rng, variant);
    Personajes(s, rng, e, d, static_cast<int>(puestos.size()));
    LevelRng agua(Semilla(seed, slot, tirada, kUsoAgua + uso));
    Estanque(s, agua, e, puestos);
    return s.ToJson({Etiqueta(mapa, slot), e.perfil, ""});
}

// A lesson: a level designed by hand to show one thing a map brings. Its pieces are named, put
// in place and given their material and size; only the small details of a piece (a guard more
// or less on a storey) come from the grammar, drawn from the lesson's own fixed stream.
struct PiezaLeccion {
    LevelGrammar::Tipo tipo;
    Material material;
    float dificultad;  // the piece's size: 0 small .. 1 the biggest the grammar builds
    float hueco;       // gap before the piece (for the first, from kInicio)
    float terraza;     // height of raised ground under the piece; 0 for none
    bool tanque;       // a tank on the ground right of it
    bool globo;        // a balloon in the gap after it
};

struct Leccion {
    std::vector<PiezaLeccion> piezas;
    int estanque;                 // -1 none; 0 in front of the first piece; i in the gap before piece i
    std::vector<int> personajes;  // the roster, served from the end
    const char* tutorial;         // a tutorial picture, or ""
};

using T = LevelGrammar::Tipo;
using M = Material;

// clang-format off
const std::vector<Leccion> kLecciones[2][LevelGenerator::kMapas] = {
    {
        {},  // the first map's lessons are its eleven hand-made levels
        {   // Woods: water.
            {{{T::Torre, M::Madera, 0.1f, 0.0f, 0, false, false}}, 0, {0, 0, 4}, ""},
            {{{T::Puente, M::Madera, 0.2f, -1.0f, 0, false, false}, {T::Torre, M::Vidrio, 0.2f, 3.4f, 0, false, false}}, 1, {4, 0, 4}, ""},
        },
        {   // Snow: glass, and balloons.
            {{{T::Torre, M::Vidrio, 0.2f, 0.0f, 0, false, true}, {T::Piramide, M::Vidrio, 0.0f, 1.5f, 0, false, true}}, -1, {1, 0, 1}, "ui/tutorial_balloon"},
            {{{T::Puente, M::Vidrio, 0.4f, 0.0f, 0, false, true}, {T::Piramide, M::Piedra, 0.3f, 2.0f, 0, false, true}}, -1, {3, 0, 3}, ""},
        },
        {   // Beach: tanks.
            {{{T::Torre, M::Madera, 0.2f, 0.0f, 0, true, false}}, -1, {0, 0, 0}, "ui/tutorial_tank"},
            {{{T::Bunker, M::Madera, 0.1f, 0.0f, 0, true, false}, {T::Torre, M::Vidrio, 0.3f, 1.5f, 0, true, false}}, -1, {2, 0, 2}, ""},
        },
        {   // Autumn: stone shelves and raised ground.
            {{{T::Estante, M::Madera, 0.1f, 0.0f, 0, false, false}}, -1, {6, 0, 6}, ""},
            {{{T::Torre, M::Madera, 0.2f, 0.0f, 0, false, false}, {T::Piramide, M::Madera, 0.2f, 2.5f, 1.2f, false, false}}, -1, {4, 6, 4}, ""},
        },
        {   // The volcano: rock.
            {{{T::Bunker, M::Piedra, 0.2f, 0.0f, 0, false, false}}, -1, {5, 5, 5}, ""},
            {{{T::Piramide, M::Piedra, 0.3f, 0.0f, 0, false, false}, {T::Torre, M::Piedra, 0.3f, 1.5f, 0, true, false}}, -1, {5, 6, 5, 6}, ""},
        },
        {   // The night: all of it.
            {{{T::Torre, M::Madera, 0.4f, 0.0f, 0, false, false}, {T::Bunker, M::Piedra, 0.3f, 1.5f, 0, false, true}, {T::Estante, M::Vidrio, 0.3f, 1.5f, 0, false, false}}, -1, {1, 2, 3, 4}, ""},
            {{{T::Puente, M::Madera, 0.5f, 0.0f, 0, false, false}, {T::Piramide, M::Vidrio, 0.4f, 3.2f, 0, true, true}}, 1, {5, 6, 4, 2}, ""},
        },
    },
    {
        {   // Sand: the pull, the tap, wood and glass.
            {{{T::Piramide, M::Vidrio, 0.0f, 0.5f, 0, false, false}}, -1, {0, 0, 0}, "ui/tutorial_pull"},
            {{{T::Torre, M::Vidrio, 0.0f, 0.0f, 0, false, false}, {T::Piramide, M::Madera, 0.0f, 1.5f, 0, false, false}}, -1, {1, 1, 1}, "ui/tutorial_tap"},
            {{{T::Piramide, M::Vidrio, 0.2f, 0.0f, 0, false, true}, {T::Torre, M::Madera, 0.2f, 1.5f, 0, false, false}}, -1, {0, 1, 0, 1}, "ui/tutorial_materials"},
        },
        {   // Dunes: bunkers, and the hen's bombs.
            {{{T::Bunker, M::Madera, 0.0f, 0.5f, 0, false, false}}, -1, {2, 2, 2}, ""},
            {{{T::Bunker, M::Madera, 0.2f, 0.0f, 0, false, false}, {T::Piramide, M::Vidrio, 0.1f, 1.5f, 0, false, true}}, -1, {2, 0, 2}, ""},
        },
        {   // The canyon: stone shelves, and the gorilla's split.
            {{{T::Estante, M::Madera, 0.0f, 0.0f, 0, false, false}}, -1, {3, 3, 3}, ""},
            {{{T::Bunker, M::Madera, 0.2f, 0.0f, 0, false, false}, {T::Estante, M::Vidrio, 0.2f, 2.5f, 1.0f, false, false}}, -1, {3, 2, 3}, ""},
        },
        {   // The salt flat: bridges and tanks, and the green's dive.
            {{{T::Puente, M::Madera, 0.1f, 0.0f, 0, true, false}}, -1, {4, 4, 4}, "ui/tutorial_tank"},
            {{{T::Piramide, M::Madera, 0.2f, 0.0f, 0, true, false}, {T::Puente, M::Vidrio, 0.3f, 1.5f, 0, false, true}}, -1, {4, 1, 4}, ""},
        },
        {   // The oasis: water, and the pig that explodes.
            {{{T::Piramide, M::Madera, 0.1f, 0.0f, 0, false, false}}, 0, {5, 5, 5}, ""},
            {{{T::Bunker, M::Madera, 0.2f, -1.0f, 0, false, false}, {T::Torre, M::Vidrio, 0.2f, 3.4f, 0, false, false}}, 1, {5, 0, 5}, ""},
        },
        {   // The badlands: rock on raised ground, and the zebra's slam.
            {{{T::Bunker, M::Piedra, 0.2f, 0.0f, 0, false, false}}, -1, {6, 6, 6}, ""},
            {{{T::Estante, M::Madera, 0.3f, 0.0f, 0, false, false}, {T::Piramide, M::Piedra, 0.3f, 2.5f, 1.2f, false, false}}, -1, {6, 5, 6}, ""},
        },
        {   // The mesa at night: all of it.
            {{{T::Piramide, M::Madera, 0.4f, 0.0f, 0, false, false}, {T::Bunker, M::Piedra, 0.3f, 1.5f, 0, false, true}, {T::Estante, M::Vidrio, 0.3f, 1.5f, 0, false, false}}, -1, {1, 2, 3, 4, 5}, ""},
            {{{T::Torre, M::Madera, 0.5f, 0.0f, 0, false, false}, {T::Puente, M::Vidrio, 0.4f, 3.2f, 0, true, true}}, 1, {6, 5, 4, 3}, ""},
        },
    },
};
// clang-format on

const std::vector<Leccion>& LeccionesDe(int variant, int mapa) {
    return kLecciones[variant == 1 ? 1 : 0][std::clamp(mapa, 0, LevelGenerator::kMapas - 1)];
}

nlohmann::ordered_json NivelLeccion(int variant, int mapa, const Estilo& e, int slot, const Leccion& l) {
    // The lesson's own stream: the map's seed does not move a designed level.
    LevelRng rng(Semilla(static_cast<std::uint64_t>(1000 + variant * 100 + mapa), slot, 0));
    const Enemigo enemigo = e.enemigos.front();
    LevelSketch s;
    std::vector<Puesto> puestos;
    float x = kInicio;
    for (const PiezaLeccion& p : l.piezas) {
        x += p.hueco + (p.terraza > 0.0f ? 1.0f : 0.0f);
        const PiezaDef def{p.material, enemigo.tipo, enemigo.radio, p.dificultad, e.refugio};
        const float base = LevelSketch::kSuelo;
        const float ancho = LevelGrammar::Construir(p.tipo, s, rng, def, x, base + p.terraza);
        if (p.terraza > 0.0f) s.Terraza(x - 0.3f, x + ancho + 0.3f, p.terraza);
        if (p.tanque) s.Tanque(x + ancho + 0.6f, base);
        if (p.globo) s.Globo(rng.Range(0, kGlobos - 1), x + ancho + 0.75f, base + p.terraza + 3.5f);
        puestos.push_back({x, x + ancho, p.terraza > 0.0f, p.tanque});
        x += ancho + (p.terraza > 0.0f ? 1.0f : 0.0f);
    }
    Dulces(s, rng, s.Derecha());
    Hierbas(s, rng, variant);
    for (int tipo : l.personajes) s.Personaje(tipo);
    if (l.estanque >= 0) {
        // The pond goes exactly where the lesson says: in front, or in the gap before piece i.
        const float x0 = l.estanque == 0 ? kFrente : puestos[static_cast<size_t>(l.estanque) - 1].x1 + kMargenEstanque;
        const float x1 = puestos[static_cast<size_t>(l.estanque)].x0 - kMargenEstanque;
        s.Estanque(x0, x1, 1.3f);
    }
    return s.ToJson({Etiqueta(mapa, slot), e.perfil, l.tutorial});
}

}  // namespace

int LevelGenerator::HechosAMano(int variant, int mapa) { return variant == 0 && mapa == 0 ? 11 : 0; }

int LevelGenerator::Lecciones(int variant, int mapa) { return static_cast<int>(LeccionesDe(variant, mapa).size()); }

std::string LevelGenerator::Archivo(int indice) {
    return fmt::format("level_{:03d}", indice);
}

std::vector<NivelGenerado> LevelGenerator::Generar(const LevelGeneratorDef& def) {
    const Estilo& e = EstiloDe(def.variant, def.mapa);
    const int hechos = HechosAMano(def.variant, def.mapa);
    const int lecciones = Lecciones(def.variant, def.mapa);
    const int primero = def.primero >= 0 ? def.primero : hechos;
    std::vector<NivelGenerado> niveles;
    // Every level of the map is made, from its first slot, so that each one can be held up
    // against those before it; only the slots from `primero` are returned. Asked to start inside
    // the hand-made levels, it makes generated ones in their place.
    std::vector<LevelHuella> antes;
    for (int slot = std::min(primero, hechos); slot < kNiveles; ++slot) {
        nlohmann::ordered_json nivel;
        if (slot >= hechos && slot < hechos + lecciones) {
            nivel = NivelLeccion(def.variant, def.mapa, e, slot, LeccionesDe(def.variant, def.mapa)[slot - hechos]);
        } else {
            // A draw too like an earlier level of the map is drawn again from the slot's next stream.
            for (int intento = 0; intento < kIntentos; ++intento) {
                nivel = Nivel(def.variant, def.mapa, e, def.seed, slot, TiradaDe(def, slot),
                              static_cast<std::uint64_t>(intento) * kUsoOtraVez);
                const LevelHuella huella(nivel);
                if (std::none_of(antes.begin(), antes.end(), [&](const LevelHuella& h) { return h.CasiIgual(huella); }))
                    break;
            }
        }
        antes.emplace_back(nivel);
        if (slot >= primero)
            niveles.push_back({"levels/" + Archivo(def.mapa * kNiveles + slot) + ".json", std::move(nivel)});
    }
    return niveles;
}

nlohmann::ordered_json LevelGenerator::Catalogo(int variant, const nlohmann::ordered_json& actual) {
    const std::string carpeta = CarpetaDe(variant);
    nlohmann::ordered_json perfiles = nlohmann::ordered_json::array(), fondos = nlohmann::ordered_json::array();
    for (int m = 0; m < kMapas; ++m) {
        perfiles.push_back(EstiloDe(variant, m).perfil);
        fondos.push_back(carpeta + "/Mapa" + std::to_string(m));
    }
    // The maps' looks belong to the art: whatever the catalogue lists stays as it is.
    if (actual.is_object() && actual.contains("splineShapes")) perfiles = actual["splineShapes"];
    if (actual.is_object() && actual.contains("fondosSpritesSO")) fondos = actual["fondosSpritesSO"];
    nlohmann::ordered_json niveles = nlohmann::ordered_json::array();
    for (int i = 0; i < static_cast<int>(fondos.size()) * kNiveles; ++i) niveles.push_back(carpeta + "/levels/" + Archivo(i));
    nlohmann::ordered_json j;
    j["type"] = "LevelManagerSO";
    j["splineShapes"] = perfiles;
    j["fondosSpritesSO"] = fondos;
    j["nivelesSo"] = niveles;
    return j;
}

namespace {

nlohmann::ordered_json EntradaDeMapa(const LevelGeneratorDef& def) {
    nlohmann::ordered_json j;
    j["mapa"] = def.mapa;
    j["seed"] = def.seed;
    j["primero"] = def.primero >= 0 ? def.primero : LevelGenerator::HechosAMano(def.variant, def.mapa);
    std::string command = "plumazo levels generate --variant " + std::to_string(def.variant) + " --map " +
                          std::to_string(def.mapa) + " --seed " + std::to_string(def.seed);
    if (def.primero >= 0 && def.primero != LevelGenerator::HechosAMano(def.variant, def.mapa))
        command += " --first " + std::to_string(def.primero);
    if (!def.tiradas.empty()) {
        nlohmann::ordered_json tiradas = nlohmann::ordered_json::array();
        for (const LevelReroll& t : def.tiradas) {
            tiradas.push_back({{"slot", t.slot}, {"tirada", t.tirada}});
            command += " --reroll " + std::to_string(t.slot) + ":" + std::to_string(t.tirada);
        }
        j["tiradas"] = tiradas;
    }
    j["command"] = command + " --out assets/data/" + CarpetaDe(def.variant);
    return j;
}

}  // namespace

std::vector<LevelGeneratorDef> LevelGenerator::Definiciones(const nlohmann::ordered_json& registro) {
    std::vector<LevelGeneratorDef> defs;
    if (!registro.is_object()) return defs;
    const int variant = registro.value("variant", 0);
    auto leer = [&](const nlohmann::ordered_json& m) {
        LevelGeneratorDef def{variant, m.value("seed", std::uint64_t{1}), m.value("primero", -1), {}, m.value("mapa", 0)};
        for (const auto& t : m.value("tiradas", nlohmann::ordered_json::array()))
            def.tiradas.push_back({t.value("slot", 0), t.value("tirada", 0)});
        defs.push_back(std::move(def));
    };
    if (registro.contains("mapas"))
        for (const auto& m : registro["mapas"]) leer(m);
    else if (registro.contains("seed"))
        leer(registro);  // a record from before the maps: the first map's
    return defs;
}

nlohmann::ordered_json LevelGenerator::Registro(const LevelGeneratorDef& def, const nlohmann::ordered_json& actual) {
    std::vector<LevelGeneratorDef> defs = Definiciones(actual);
    std::erase_if(defs, [&](const LevelGeneratorDef& d) { return d.variant != def.variant || d.mapa == def.mapa; });
    defs.push_back(def);
    std::sort(defs.begin(), defs.end(), [](const LevelGeneratorDef& a, const LevelGeneratorDef& b) { return a.mapa < b.mapa; });
    nlohmann::ordered_json mapas = nlohmann::ordered_json::array();
    for (const LevelGeneratorDef& d : defs) mapas.push_back(EntradaDeMapa(d));
    nlohmann::ordered_json j;
    j["type"] = "LevelGeneratorRecord";
    j["variant"] = def.variant;
    j["mapas"] = mapas;
    return j;
}

std::string LevelGenerator::Texto(const nlohmann::ordered_json& json) { return json.dump(2) + "\n"; }

namespace {

std::string EscribirArchivo(const std::filesystem::path& ruta, const std::string& texto) {
    std::error_code ec;
    std::filesystem::create_directories(ruta.parent_path(), ec);
    std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
    out << texto;
    out.close();
    if (!out) return ruta.string() + ": cannot be written";
    return {};
}

// The file as it is, or null when there is none; a file that is there but is not JSON is an error.
std::string LeerJson(const std::filesystem::path& ruta, nlohmann::ordered_json& j) {
    std::error_code ec;
    if (!std::filesystem::exists(ruta, ec)) return {};
    std::ifstream in(ruta, std::ios::binary);
    j = nlohmann::ordered_json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return ruta.string() + ": is not a JSON object; fix or remove it first";
    return {};
}

}  // namespace

std::string LevelGenerator::Escribir(const LevelGeneratorDef& def, const std::filesystem::path& carpeta) {
    nlohmann::ordered_json catalogo, registro;
    if (auto mal = LeerJson(carpeta / "LevelManagerSO.json", catalogo); !mal.empty()) return mal;
    if (auto mal = LeerJson(carpeta / "generator.json", registro); !mal.empty()) return mal;
    for (const NivelGenerado& n : Generar(def))
        if (auto falta = EscribirArchivo(carpeta / n.archivo, Texto(n.contenido)); !falta.empty()) return falta;
    if (auto falta = EscribirArchivo(carpeta / "LevelManagerSO.json", Texto(Catalogo(def.variant, catalogo)));
        !falta.empty())
        return falta;
    return EscribirArchivo(carpeta / "generator.json", Texto(Registro(def, registro)));
}
