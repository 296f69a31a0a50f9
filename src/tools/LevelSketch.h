#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The kinds a generated level can name, as indices into the pools' kind lists of both games:
// blocks are material × 10 + shape, then the five static stone pieces. The kind files are
// listed in this order in each game's PoolBloquesSoJuego.
enum class Material { Vidrio = 0, Madera = 1, Piedra = 2 };
enum class Forma { TablaCorta, Tabla, TablaLarga, Losa, Cuadrado, CuadradoChico, Triangulo, Rampa, Bola, BolaChica };
enum class Piedra { CornisaCorta = 30, Cornisa, CornisaLarga, Pilar, PilarAlto };

// Width and height (world units, unrotated) of a shape's picture, which is also its collider's extent.
struct Medida {
    float ancho;
    float alto;
};
Medida MedidaDe(Forma forma);
Medida MedidaDe(Piedra pieza);

// A level being drawn: what goes where, in world units, with the ground at `suelo` where
// structures stand. Written out as a level file by ToJson.
class LevelSketch {
public:
    static constexpr float kSuelo = -3.4f;  // top of the flat ground: its outline at -3.5 plus the edge radius
    // The slingshot's foot stands on the flat ground here, far enough left that the flight to the
    // structures crosses most of the screen.
    static constexpr float kHondaX = -14.0f;
    static constexpr float kHondaY = kSuelo;
    static constexpr float kPersonajesX = kHondaX - 2.0f;  // the first waiting character; the rest queue to its left

    // How a level is framed: the camera's home x and zoom, and how far the ground must reach
    // either way so that no pan, pinch, follow or shake ever shows its end.
    struct Encuadre {
        float x = 0.0f;             // posicionCamara.x
        float sizeCamera = 100.0f;  // 100..118
        float sueloDesde = 0.0f;    // left end of the ground
        float sueloHasta = 0.0f;    // right end of the ground, at least `derecha`
    };
    // The view opens with the slingshot and its queue at the left edge and reaches past
    // `derecha` (the rightmost object), zooming out only as far as that needs.
    static Encuadre Encuadrar(float derecha);

    // A free block with its bottom at `base`; `vertical` stands it on its short side.
    void Bloque(Material m, Forma f, float x, float base, bool vertical = false);
    // A static stone piece centred at (x, y).
    void Fija(Piedra p, float x, float y);
    // An enemy of kind `tipo` sitting on `base`; `escala` 1 is the kind's own size.
    void Enemigo(int tipo, float radio, float x, float base, float escala = 1.0f);
    void Globo(int tipo, float x, float y);
    // A tank standing on `base`.
    void Tanque(float x, float base);
    void Dulce(int tipo, float x, float y);
    void Hierba(int tipo, float x, const std::string& color);
    void Personaje(int tipo);

    // A raised terrace of the ground from x0 to x1 at height `alto` above the flat ground (its top outline).
    void Terraza(float x0, float x1, float alto);
    // A pond: the flat ground dips between x0 and x1 (x0 < x1) to `profundidad` metres (> 0) below
    // its outline, on slopes of a metre each (a quarter of the width, if that is less), and water
    // fills the dip up to kSuperficieAgua, just under the outline so nothing beside the pond
    // stands in it. The outline and the visible shape both follow the dip; a level with ponds
    // lists them in `posicionesAgua`. Ponds must not overlap each other or a terrace.
    void Estanque(float x0, float x1, float profundidad);
    static constexpr float kSuperficieAgua = kSuelo - 0.2f;  // -3.6 on the shipped flat ground

    int Enemigos() const { return static_cast<int>(enemigos_.size()); }
    int Bloques() const { return static_cast<int>(bloques_.size()); }
    int Dulces() const { return static_cast<int>(dulces_.size()); }
    // The rightmost x that any object reaches.
    float Derecha() const { return derecha_; }
    // The ground's top at x (flat ground, a terrace or a pond's floor and slopes).
    float SueloEn(float x) const;

    struct Vista {
        std::string nivelMapa;  // "1-12"
        std::string perfil;     // the terrain profile asset
        std::string tutorial;   // a tutorial sprite, empty for none
    };
    nlohmann::ordered_json ToJson(const Vista& vista) const;

private:
    nlohmann::ordered_json Suelo(const std::string& perfil, const Encuadre& encuadre) const;
    void Extender(float x) { derecha_ = x > derecha_ ? x : derecha_; }

    std::vector<nlohmann::ordered_json> bloques_, enemigos_, globos_, tanques_, dulces_, hierbas_;
    std::vector<int> personajes_;
    struct Tramo {
        float x0, x1, alto;
    };
    std::vector<Tramo> terrazas_;
    std::vector<Tramo> estanques_;  // `alto` is the depth
    float derecha_ = 0.0f;
};
