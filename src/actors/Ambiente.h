#pragma once

#include <array>
#include <vector>

#include "core/IListenerExecute.h"
#include "core/IListenerNext.h"
#include "core/IlistenerBack.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vector2.h"

namespace engine {
class Camera;
class ParticleSystem;
class SplineShape;
class SpriteRenderer;
}  // namespace engine
class LevelManagerSO;
class MenuUIMapasSO;
class ShadersMaterials;

// The scenery behind and around a level: the backdrop, a centred row of grass tiles and one
// ambient effect (leaves, rain or snow), all chosen by the map of the level being played, and
// the looping time the scenery's materials animate on. Both games use it as it is.
//
// Wired before its object is created. `_shadersSo` entries: 0 the looping time, 1 the
// backdrop's height offset, 2 the grass height, 3 the grass speed.
//
// The grass row stands in front of the level, so it would run across the level's ponds as if
// the ground went on there: every frame it leaves a gap where the main camera sees each pond of
// the current level (read at the start and on every next level), cropping the tiles at the
// shores. A tile that a pond splits in two lends its second piece to one of `_grassPiezas`.
class Ambiente : public engine::Behaviour, public IListenerExecute, public IListenerNext, public IlistenerBack {
public:
    static constexpr int kTiposDeParticulas = 3;  // indexed by TipoDeParticulas

    engine::SpriteRenderer* _fondo = nullptr;
    std::vector<engine::SpriteRenderer*> _grassSprite;  // the row, left to right
    std::vector<engine::SpriteRenderer*> _grassPiezas;  // spare tiles for the far sides of ponds
    LevelManagerSO* _levelManagerSO = nullptr;
    std::array<engine::ParticleSystem*, kTiposDeParticulas> _particleSystems{};  // leaves, rain, snow
    ShadersMaterials* _shadersSo = nullptr;
    engine::SplineShape* _splineShapeController = nullptr;  // may be absent: then no terrain style follows
    MenuUIMapasSO* _menuUIMapasSO = nullptr;  // the map screen of the game, for the map chosen there; may be absent
    float _time = 0.0f;                                     // the looping time value, 0..longitud
    float tiempo = 1.0f;                                    // how fast the time value runs, per second of real time
    float longitud = 1.0f;                                  // where it wraps back to 0, > 0

    // A map was chosen on the map screen: its backdrop, grass, effect and terrain style.
    void Execute() override;
    // The next level may be on another map: its backdrop, grass and effect, not its terrain style.
    void Next() override;
    // Back to the maps: the first map's look.
    void Back() override;

    void CambiarFondoYSplineShape(int numero);
    // Applies map `index`'s scenery; an index the catalogue has no map for is reported and
    // changes nothing. `alEstarListo`: the old backdrop stays drawn until the new one's pixels
    // are made off the frame thread (a tap in the menu, where no curtain hides a dropped frame).
    void CambiarFondo(int index, bool alEstarListo = false);
    // Shows only the ambient effect of map `index`.
    void ActivarTipoDeParticula(int index);

    // `t` advanced by `dt` × `velocidad` and wrapped into [0, `periodo`].
    static float TiempoEnBucle(float t, float dt, float velocidad, float periodo);
    // Local x of tile `i` of a centred row of `n` tiles `w` wide.
    static float PosicionTile(int i, int n, float w);
    // Where a point at x `x` of the level's plane (z 0) is seen on the plane at depth `z` from a
    // camera at (`camaraX`, `camaraZ`), `camaraZ` < `z` and < 0.
    static float XVistaEn(float x, float z, float camaraX, float camaraZ);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool MapaValido(int index) const;
    // The current level's ponds, from left to right.
    void LeerEstanques();
    // Crops the row's tiles around the ponds as the camera sees them now.
    void RecortarGrass();
    // Draws the part [desde, hasta] of tile `tile` (world x) with `pieza`.
    static void Pieza(engine::SpriteRenderer& pieza, const engine::SpriteRenderer& tile, float izquierda, float ancho,
                      float desde, float hasta);

    std::vector<engine::Vector2> _estanques;  // x from and to of each pond, by x
    float _anchoTile = 0.0f;                  // the row's tile width, world units
    bool _grassRecortado = false;             // some tile is cropped or hidden now
    engine::Camera* _camara = nullptr;
};
