#include "tools/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "tools/LevelGrammar.h"
#include "tools/LevelRng.h"
#include "tools/LevelSketch.h"

namespace {

struct Enemigo {
    int tipo;
    float radio;
};

// What makes each game look and play like itself.
struct Estilo {
    std::string carpeta;
    std::string perfil;
    std::string mapa;
    std::vector<Enemigo> enemigos;  // kind indices of the game's enemy pool and their radii
    std::string colorHierba;
    float terrazas;           // chance of raised ground under a piece, at the end of the map
    float dificultadInicial;  // where the map's difficulty starts
    // How often each piece of the grammar is chosen (Torre, Piramide, Puente, Bunker, Estante):
    // the meadow grows towers and bridges, the desert pyramids, bunkers and stone shelves.
    float pesos[LevelGrammar::kTipos];
    float vidrio;  // share of glass at the start of the map; the desert builds with less of it
    float agua;    // chance of a pond in a level: meadow ponds are common, desert oases rare
};

const Estilo& EstiloDe(int variant) {
    static const Estilo kEstilos[2] = {
        {"juego1",
         "juego1/terreno/Pradera",
         "juego1/Mapa0",
         {{0, 0.5f}, {1, 0.45f}, {2, 0.4f}},
         "#7CC46AFF",
         0.4f,
         0.15f,
         {3.0f, 1.0f, 2.5f, 1.0f, 1.5f},
         0.5f,
         0.35f},
        {"juego2",
         "juego2/terreno/Arena",
         "juego2/Mapa0",
         {{0, 0.5f}, {1, 0.6f}, {2, 0.45f}},
         "#C9C26AFF",
         0.7f,
         0.0f,
         {0.7f, 3.0f, 0.8f, 2.5f, 2.0f},
         0.3f,
         0.2f},
    };
    return kEstilos[variant == 1 ? 1 : 0];
}

constexpr int kGlobos = 5, kDulces = 3, kHierbas = 3, kTiposPersonaje = 7;
constexpr int kMaxPersonajes = 6;
constexpr float kInicio = 4.0f;  // where the first piece may start: a little right of the first view's middle
// The open field between the slingshot and the first piece, where grass grows and low sweets hang.
constexpr float kCampoDesde = LevelSketch::kHondaX + 2.5f;
constexpr float kCampoHasta = -0.5f;

std::string Relleno(int n) {
    char texto[8];
    std::snprintf(texto, sizeof texto, "%03d", n);
    return texto;
}

Material MaterialPara(LevelRng& rng, const Estilo& e, float d) {
    const float vidrio = e.vidrio * (1.0f - 0.6f * d), piedra = 0.1f + 0.4f * d;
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

void Hierbas(LevelSketch& s, LevelRng& rng, const Estilo& e) {
    const int n = rng.Range(2, 4);
    for (int i = 0; i < n; ++i)
        s.Hierba(rng.Range(0, kHierbas - 1), rng.Uniform(kCampoDesde, kCampoHasta), e.colorHierba);
}

void Personajes(LevelSketch& s, LevelRng& rng, float d) {
    // One character for every two enemies and two to spare at the start of the map, one at the end.
    const int n = std::clamp((s.Enemigos() + 1) / 2 + (d < 0.5f ? 2 : 1), 3, kMaxPersonajes);
    for (int i = 0; i < n; ++i) s.Personaje(rng.Range(0, kTiposPersonaje - 1));
}

// Where a piece stands, for what is added around it afterwards.
struct Puesto {
    float x0, x1;       // the piece's left and right ends
    bool terraza;       // it stands on raised ground, whose slopes reach past its ends
    bool tanqueDetras;  // a tank stands on the ground just right of it
};

// A pond in front of the first piece (whatever topples forward falls in), or in a wide gap
// between two pieces on the flat ground. Ponds come from a stream of their own, drawn after
// everything else, so that adding them left every level without one exactly as it was.
void Estanque(LevelSketch& s, LevelRng& rng, const Estilo& e, const std::vector<Puesto>& piezas) {
    constexpr float kAnchoMinimo = 2.4f, kMargen = 0.3f;
    constexpr float kFrente = kCampoHasta + 0.8f;  // clear of the grass at the field's end
    if (piezas.empty() || !rng.Chance(e.agua)) return;
    std::vector<std::pair<float, float>> sitios;
    if (piezas.front().x0 - kMargen - kFrente >= kAnchoMinimo) sitios.push_back({kFrente, piezas.front().x0 - kMargen});
    for (size_t i = 0; i + 1 < piezas.size(); ++i) {
        const Puesto& a = piezas[i];
        const Puesto& b = piezas[i + 1];
        const float x0 = a.x1 + kMargen, x1 = b.x0 - kMargen;
        if (!a.terraza && !b.terraza && !a.tanqueDetras && x1 - x0 >= kAnchoMinimo) sitios.push_back({x0, x1});
    }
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
    if (t == previa) t = (t + 1) % LevelGrammar::kTipos;
    return static_cast<LevelGrammar::Tipo>(t);
}

int TiradaDe(const LevelGeneratorDef& def, int slot) {
    for (const LevelReroll& t : def.tiradas)
        if (t.slot == slot) return t.tirada;
    return 0;
}

// The seed of a slot's stream: each slot, each roll of it and each use (the level, its pond)
// has its own, so regenerating from a later slot, rolling one level again or adding ponds keeps
// the other levels as they were.
std::uint64_t Semilla(std::uint64_t seed, int slot, int tirada, std::uint64_t uso = 0) {
    return seed * 0x100000001B3ull + static_cast<std::uint64_t>(slot) * 0x9E3779B97F4A7C15ull +
           static_cast<std::uint64_t>(tirada) * 0xD1B54A32D192ED03ull + uso;
}

constexpr std::uint64_t kUsoAgua = 0xA0761D6478BD642Full;

nlohmann::ordered_json Nivel(const Estilo& e, std::uint64_t seed, int slot, int tirada) {
    LevelRng rng(Semilla(seed, slot, tirada));
    const float d = std::min(1.0f, e.dificultadInicial + (1.0f - e.dificultadInicial) * static_cast<float>(slot) /
                                                             (LevelGenerator::kNiveles - 1));
    LevelSketch s;
    // Two pieces at the start of a map, three towards its end: together they fill the right half of the view.
    const int piezas = std::min(3, 2 + static_cast<int>(std::floor(d * 1.3f + rng.Uniform(0.0f, 0.8f))));
    float x = kInicio + rng.Uniform(0.0f, 2.0f);
    int previa = -1;
    std::vector<Puesto> puestos;
    for (int i = 0; i < piezas; ++i) {
        const LevelGrammar::Tipo tipo = TipoPara(rng, e, previa);
        previa = static_cast<int>(tipo);
        const Enemigo enemigo = e.enemigos[static_cast<size_t>(rng.Range(0, static_cast<int>(e.enemigos.size()) - 1))];
        const PiezaDef def{MaterialPara(rng, e, d), enemigo.tipo, enemigo.radio, d};
        float base = LevelSketch::kSuelo;
        // Raised ground needs room for its slopes, so only pieces with a gap before them get it.
        const bool terraza = i > 0 && rng.Chance(e.terrazas * d);
        if (terraza) x += 1.0f;
        const float alto = terraza ? rng.Uniform(0.8f, 1.8f) : 0.0f;
        const float ancho = LevelGrammar::Construir(tipo, s, rng, def, x, base + alto);
        if (terraza) s.Terraza(x - 0.3f, x + ancho + 0.3f, alto);
        const bool tanque = !terraza && rng.Chance(0.2f + 0.5f * d);
        if (tanque) s.Tanque(x + ancho + 0.6f, base);
        puestos.push_back({x, x + ancho, terraza, tanque});
        // Balloons float in the gap after a piece, above any tank there, where a shot passes.
        if (rng.Chance(0.35f)) s.Globo(rng.Range(0, kGlobos - 1), x + ancho + 0.75f, base + rng.Uniform(3.0f, 4.5f));
        x += ancho + (terraza ? 2.5f : 1.5f) + rng.Uniform(0.0f, 1.5f);
    }
    Dulces(s, rng, s.Derecha());
    Hierbas(s, rng, e);
    Personajes(s, rng, d);
    LevelRng agua(Semilla(seed, slot, tirada, kUsoAgua));
    Estanque(s, agua, e, puestos);
    return s.ToJson({std::to_string(1) + "-" + std::to_string(slot + 1), e.perfil, ""});
}

}  // namespace

std::vector<NivelGenerado> LevelGenerator::Generar(const LevelGeneratorDef& def) {
    const Estilo& e = EstiloDe(def.variant);
    const int primero = def.primero >= 0 ? def.primero : HechosAMano(def.variant);
    std::vector<NivelGenerado> niveles;
    for (int slot = primero; slot < kNiveles; ++slot)
        niveles.push_back({"levels/level_" + Relleno(slot) + ".json", Nivel(e, def.seed, slot, TiradaDe(def, slot))});
    return niveles;
}

nlohmann::ordered_json LevelGenerator::Catalogo(int variant) {
    const Estilo& e = EstiloDe(variant);
    // Each map's terrain style and scenery; until a map has levels of its own it repeats the first's.
    static const char* const kPerfiles[2][7] = {{"Pradera", "Bosque", "Nieve", "Playa", "Otono", "Volcan", "Noche"},
                                                {"Arena", "Dunas", "Canon", "Salar", "Oasis", "Yermo", "MesaNoche"}};
    nlohmann::ordered_json perfiles = nlohmann::ordered_json::array(), mapas = nlohmann::ordered_json::array();
    nlohmann::ordered_json niveles = nlohmann::ordered_json::array();
    for (int m = 0; m < 7; ++m) {
        perfiles.push_back(e.carpeta + "/terreno/" + kPerfiles[variant == 1 ? 1 : 0][m]);
        mapas.push_back(e.carpeta + "/Mapa" + std::to_string(m));
        for (int slot = 0; slot < kNiveles; ++slot) niveles.push_back(e.carpeta + "/levels/level_" + Relleno(slot));
    }
    nlohmann::ordered_json j;
    j["type"] = "LevelManagerSO";
    j["splineShapes"] = perfiles;
    j["fondosSpritesSO"] = mapas;
    j["nivelesSo"] = niveles;
    return j;
}

nlohmann::ordered_json LevelGenerator::Registro(const LevelGeneratorDef& def) {
    nlohmann::ordered_json j;
    j["type"] = "LevelGeneratorRecord";
    j["variant"] = def.variant;
    j["seed"] = def.seed;
    j["primero"] = def.primero >= 0 ? def.primero : HechosAMano(def.variant);
    std::string command =
        "plumazo levels generate --variant " + std::to_string(def.variant) + " --seed " + std::to_string(def.seed);
    if (!def.tiradas.empty()) {
        nlohmann::ordered_json tiradas = nlohmann::ordered_json::array();
        for (const LevelReroll& t : def.tiradas) {
            tiradas.push_back({{"slot", t.slot}, {"tirada", t.tirada}});
            command += " --reroll " + std::to_string(t.slot) + ":" + std::to_string(t.tirada);
        }
        j["tiradas"] = tiradas;
    }
    j["command"] = command + " --out assets/data/" + EstiloDe(def.variant).carpeta;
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

}  // namespace

std::string LevelGenerator::Escribir(const LevelGeneratorDef& def, const std::filesystem::path& carpeta) {
    for (const NivelGenerado& n : Generar(def))
        if (auto falta = EscribirArchivo(carpeta / n.archivo, Texto(n.contenido)); !falta.empty()) return falta;
    if (auto falta = EscribirArchivo(carpeta / "LevelManagerSO.json", Texto(Catalogo(def.variant))); !falta.empty())
        return falta;
    return EscribirArchivo(carpeta / "generator.json", Texto(Registro(def)));
}
