#pragma once

#include <array>
#include <vector>

#include "core/IListenerNext.h"
#include "core/IlistenerBack.h"
#include "platform/core/Behaviour.h"

namespace engine {
class ParticleSystem;
class SplineShape;
class SpriteRenderer;
}  // namespace engine
class LevelManagerSO;
class ShadersMaterials;

// The scenery behind and around a level: the backdrop, a centred row of grass tiles and one
// ambient effect (leaves, rain or snow), all chosen by the map of the level being played, and
// the looping time the scenery's materials animate on. Both games use it as it is.
//
// Wired before its object is created. `_shadersSo` entries: 0 the looping time, 1 the
// backdrop's height offset, 2 the grass height, 3 the grass speed.
class Ambiente : public engine::Behaviour, public IListenerNext, public IlistenerBack {
public:
    static constexpr int kTiposDeParticulas = 3;  // indexed by TipoDeParticulas

    engine::SpriteRenderer* _fondo = nullptr;
    std::vector<engine::SpriteRenderer*> _grassSprite;  // the row, left to right
    LevelManagerSO* _levelManagerSO = nullptr;
    std::array<engine::ParticleSystem*, kTiposDeParticulas> _particleSystems{};  // leaves, rain, snow
    ShadersMaterials* _shadersSo = nullptr;
    engine::SplineShape* _splineShapeController = nullptr;  // may be absent: then no terrain style follows
    float _time = 0.0f;                                     // the looping time value, 0..longitud
    float tiempo = 1.0f;                                    // how fast the time value runs, per second of real time
    float longitud = 1.0f;                                  // where it wraps back to 0, > 0

    // The next level may be on another map: its backdrop, grass and effect, not its terrain style.
    void Next() override;
    // Back to the maps: the first map's look.
    void Back() override;

    void CambiarFondoYSplineShape(int numero);
    // Applies map `index`'s scenery; an index the catalogue has no map for is reported and
    // changes nothing.
    void CambiarFondo(int index);
    // Shows only the ambient effect of map `index`.
    void ActivarTipoDeParticula(int index);

    // `t` advanced by `dt` × `velocidad` and wrapped into [0, `periodo`].
    static float TiempoEnBucle(float t, float dt, float velocidad, float periodo);
    // Local x of tile `i` of a centred row of `n` tiles `w` wide.
    static float PosicionTile(int i, int n, float w);

protected:
    void Awake() override;
    void Update() override;

private:
    bool MapaValido(int index) const;
};
