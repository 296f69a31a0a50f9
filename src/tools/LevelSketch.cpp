#include "tools/LevelSketch.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "actors/EncuadreCamara.h"

namespace {

// Three decimals are a millimetre: pieces come in quarters and eighths of a metre, and a stack
// rounded to centimetres would press one piece into the next by a few millimetres, which the
// physics pushes apart with a jolt. Whole numbers are written without a decimal point, as a
// person would.
nlohmann::ordered_json R(float v) {
    const double r = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    if (r == std::trunc(r)) return static_cast<long>(r);
    return r;
}

nlohmann::ordered_json V3(float x, float y) { return nlohmann::ordered_json::array({R(x), R(y), 0}); }
nlohmann::ordered_json V2(float x, float y) { return nlohmann::ordered_json::array({R(x), R(y)}); }

constexpr float kFondo = -12.0f;  // bottom of the visible ground, under the corners of a shaking view
constexpr float kPersonajesPaso = 1.1f;
constexpr float kRadioPersonaje = 0.51f;
constexpr float kMargenDerecho = 6.0f;  // ground beyond the last object, so nothing falls off at once
constexpr float kMargenVista = 3.0f;    // the shake tilts the view by 3 degrees, about a metre at the corners

}  // namespace

Medida MedidaDe(Forma forma) {
    switch (forma) {
        case Forma::TablaCorta:
            return {1.0f, 0.25f};
        case Forma::Tabla:
            return {2.0f, 0.25f};
        case Forma::TablaLarga:
            return {4.0f, 0.25f};
        case Forma::Losa:
            return {2.0f, 0.5f};
        case Forma::Cuadrado:
            return {1.0f, 1.0f};
        case Forma::CuadradoChico:
            return {0.5f, 0.5f};
        case Forma::Triangulo:
            return {1.0f, 1.0f};
        case Forma::Rampa:
            return {1.0f, 1.0f};
        case Forma::Bola:
            return {1.0f, 1.0f};
        case Forma::BolaChica:
            return {0.5f, 0.5f};
    }
    return {1.0f, 1.0f};
}

Medida MedidaDe(Piedra pieza) {
    switch (pieza) {
        case Piedra::CornisaCorta:
            return {2.0f, 0.5f};
        case Piedra::Cornisa:
            return {4.0f, 0.5f};
        case Piedra::CornisaLarga:
            return {6.0f, 0.5f};
        case Piedra::Pilar:
            return {0.5f, 2.0f};
        case Piedra::PilarAlto:
            return {0.5f, 4.0f};
    }
    return {1.0f, 1.0f};
}

void LevelSketch::Bloque(Material m, Forma f, float x, float base, bool vertical) {
    const Medida md = MedidaDe(f);
    const float alto = vertical ? md.ancho : md.alto;
    nlohmann::ordered_json b;
    b["posicionesBloques"] = V3(x, base + alto / 2);
    if (vertical) b["rotacionesObjectosZ"] = 90;
    b["tipoDeBloque"] = static_cast<int>(m) * 10 + static_cast<int>(f);
    bloques_.push_back(std::move(b));
    Extender(x + (vertical ? md.alto : md.ancho) / 2);
}

void LevelSketch::Fija(Piedra p, float x, float y) {
    nlohmann::ordered_json b;
    b["posicionesBloques"] = V3(x, y);
    b["tipoDeBloque"] = static_cast<int>(p);
    bloques_.push_back(std::move(b));
    Extender(x + MedidaDe(p).ancho / 2);
}

void LevelSketch::Enemigo(int tipo, float radio, float x, float base, float escala) {
    nlohmann::ordered_json e;
    e["posicionesEnemigos"] = V3(x, base + radio * escala);
    e["sizeEnemigos"] = nlohmann::ordered_json::array({R(escala), R(escala), 1});
    e["tipoDeEnemigo"] = tipo;
    enemigos_.push_back(std::move(e));
    Extender(x + radio);
}

void LevelSketch::Globo(int tipo, float x, float y) {
    globos_.push_back({{"posicionesGlobos", V3(x, y)}, {"tipoDeGlobo", tipo}});
}

void LevelSketch::Tanque(float x, float base) {
    tanques_.push_back({{"posicionesTanques", V3(x, base + 0.5f)}, {"rotacionTanques", 0}, {"isKinematic", false}});
    Extender(x + 0.4f);
}

void LevelSketch::Dulce(int tipo, float x, float y) {
    dulces_.push_back({{"posicionesObjectosExtras", V3(x, y)}, {"tipoDeObjectosExtras", tipo}});
}

void LevelSketch::Hierba(int tipo, float x, const std::string& color) {
    // Tufts sit half sunk in the ground so their roots do not show.
    hierbas_.push_back({{"posicionesGrassInteractive", V3(x, SueloEn(x) + 0.1f)},
                        {"rotacionZ", 0},
                        {"tipoGrassInteractive", tipo},
                        {"colorSpriteRender", color}});
}

void LevelSketch::Personaje(int tipo) { personajes_.push_back(tipo); }

void LevelSketch::Terraza(float x0, float x1, float alto) { terrazas_.push_back({x0, x1, alto}); }

void LevelSketch::Estanque(float x0, float x1, float profundidad) {
    assert(x0 < x1 && profundidad > 0.0f);
    estanques_.push_back({x0, x1, profundidad});
}

namespace {

// A pond's slopes are a metre long, or a quarter of a narrow pond's width, so its floor stays.
float Pendiente(float x0, float x1) { return std::min(1.0f, (x1 - x0) / 4.0f); }

}  // namespace

float LevelSketch::SueloEn(float x) const {
    for (const Tramo& t : terrazas_)
        if (x >= t.x0 && x <= t.x1) return kSuelo + t.alto;
    for (const Tramo& e : estanques_) {
        if (x < e.x0 || x > e.x1) continue;
        const float p = Pendiente(e.x0, e.x1);
        const float hundido = std::min({1.0f, (x - e.x0) / p, (e.x1 - x) / p});
        return kSuelo - e.alto * hundido;
    }
    return kSuelo;
}

LevelSketch::Encuadre LevelSketch::Encuadrar(float derecha) {
    // The queue of up to six characters ends 7.5 left of the slingshot; a metre more of grass
    // behind it, and two beyond the rightmost object, make the first view. It is never the
    // narrowest view, which the launch pulse could not zoom into.
    const float izquierda = kHondaX - 8.5f;
    const float masEstrecha = EncuadreCamara::MedioAncho(EncuadreCamara::kSizeMin + EncuadreCamara::kPulso);
    const float medio = std::max((derecha + 2.0f - izquierda) / 2.0f, masEstrecha);
    // Rounded up, so that what was meant to fit still does in the file's two decimals.
    const float size = std::ceil(EncuadreCamara::SizeParaMedioAncho(medio) * 100.0f) / 100.0f;
    const float x = std::round((izquierda + EncuadreCamara::MedioAncho(size)) * 100.0f) / 100.0f;
    // The farthest the camera sees from its home: panned fully (half a metre a degree) at the
    // narrowest zoom, or not at all at the widest, plus a margin for the shake's tilt.
    const float recorrido = 0.5f * (EncuadreCamara::kSizeMax - EncuadreCamara::kSizeMin);
    const float vista = std::max(recorrido + EncuadreCamara::MedioAncho(EncuadreCamara::kSizeMin),
                                 EncuadreCamara::MedioAncho(EncuadreCamara::kSizeMax)) +
                        kMargenVista;
    return {x, size, std::floor(x - vista), std::max(std::ceil(x + vista), derecha + kMargenDerecho)};
}

nlohmann::ordered_json LevelSketch::Suelo(const std::string& perfil, const Encuadre& encuadre) const {
    // The outline runs along the ground's top from left to right, climbing each terrace on a
    // one-metre slope; the visible shape closes it below.
    constexpr float kLinea = kSuelo - 0.1f;
    const float izquierda = encuadre.sueloDesde;
    const float derecha = encuadre.sueloHasta;
    // A pond dips inside its span, on its own slopes; it is a tramo of negative height.
    std::vector<std::pair<float, float>> linea{{izquierda, kLinea}};
    std::vector<Tramo> tramos = terrazas_;
    for (const Tramo& e : estanques_) tramos.push_back({e.x0, e.x1, -e.alto});
    std::sort(tramos.begin(), tramos.end(), [](const Tramo& a, const Tramo& b) { return a.x0 < b.x0; });
    for (const Tramo& t : tramos) {
        if (t.alto < 0.0f) {
            const float p = Pendiente(t.x0, t.x1);
            linea.push_back({t.x0, kLinea});
            linea.push_back({t.x0 + p, kLinea + t.alto});
            linea.push_back({t.x1 - p, kLinea + t.alto});
            linea.push_back({t.x1, kLinea});
            continue;
        }
        linea.push_back({t.x0 - 1.0f, kLinea});
        linea.push_back({t.x0, kLinea + t.alto});
        linea.push_back({t.x1, kLinea + t.alto});
        linea.push_back({t.x1 + 1.0f, kLinea});
    }
    linea.push_back({derecha, kLinea});

    nlohmann::ordered_json borde = nlohmann::ordered_json::array();
    for (const auto& [x, y] : linea) borde.push_back(V2(x, y));

    nlohmann::ordered_json forma;
    forma["splineShapeRender"] = perfil;
    forma["sortingOrder"] = 2;
    nlohmann::ordered_json modos = nlohmann::ordered_json::array(), puntos = nlohmann::ordered_json::array();
    nlohmann::ordered_json tangentes = nlohmann::ordered_json::array(), sprites = nlohmann::ordered_json::array();
    auto punto = [&](float x, float y) {
        modos.push_back(0);
        puntos.push_back(V3(x, y));
        tangentes.push_back(nlohmann::ordered_json::array({0, 0, 0}));
        sprites.push_back(0);
    };
    punto(izquierda, kFondo);
    punto(derecha, kFondo);
    for (auto it = linea.rbegin(); it != linea.rend(); ++it) punto(it->first, it->second);
    forma["shapeTangentMode"] = modos;
    forma["posiciones"] = puntos;
    forma["leftTangent"] = tangentes;
    forma["rightTangent"] = tangentes;
    forma["indexSprite"] = sprites;

    nlohmann::ordered_json suelo;
    suelo["edgeCollider2DPoints"] = nlohmann::ordered_json::array({{{"colliderEdges", borde}}});
    suelo["posicionesSplineShapes"] = nlohmann::ordered_json::array({forma});
    return suelo;
}

nlohmann::ordered_json LevelSketch::ToJson(const Vista& vista) const {
    const Encuadre encuadre = Encuadrar(derecha_);
    nlohmann::ordered_json j;
    j["type"] = "NivelesSo";
    j["nivelMapa"] = vista.nivelMapa;
    j["posicionCamara"] = V2(encuadre.x, 0.0f);
    j["sizeCamera"] = R(encuadre.sizeCamera);
    j["posicionHonda"] = V3(kHondaX, kHondaY);
    j["posicionesBloques"] = bloques_;
    j["posicionesEnemigos"] = enemigos_;
    j["posicionesTanques"] = tanques_;
    j["posicionesGlobos"] = globos_;
    j["posicionesObjectosExtras"] = dulces_;
    j["posicionesGrassInteractives"] = hierbas_;
    nlohmann::ordered_json personajes = nlohmann::ordered_json::array();
    for (size_t i = 0; i < personajes_.size(); ++i) {
        const float x = kPersonajesX - kPersonajesPaso * static_cast<float>(i);
        personajes.push_back(
            {{"posicionPersonaje", V2(x, kSuelo + kRadioPersonaje)}, {"tipoPersonaje", personajes_[i]}});
    }
    j["posicionesPersonajes"] = personajes;
    const nlohmann::ordered_json suelo = Suelo(vista.perfil, encuadre);
    for (const auto& [clave, valor] : suelo.items()) j[clave] = valor;
    // Only a level with ponds has the list, so the others are written as they always were.
    if (!estanques_.empty()) {
        nlohmann::ordered_json agua = nlohmann::ordered_json::array();
        for (const Tramo& e : estanques_) {
            // The rectangle reaches half a metre under the dip's floor; what is under the
            // ground is neither seen nor reached.
            const float fondo = kSuelo - 0.1f - e.alto - 0.5f;
            agua.push_back({{"rect", nlohmann::ordered_json::array({R(e.x0), R(fondo), R(e.x1), R(kSuperficieAgua)})}});
        }
        j["posicionesAgua"] = agua;
    }
    if (vista.tutorial.empty()) {
        j["spriteTutorial"] = nullptr;
    } else {
        j["spriteTutorial"] = vista.tutorial;
        j["posicionTutorial"] = V2(kHondaX + 4.0f, 1.2f);
        j["posicionTutorialMano"] = V2(kHondaX - 1.2f, kHondaY + 1.0f);
    }
    return j;
}
