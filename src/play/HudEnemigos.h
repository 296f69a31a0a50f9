#pragma once

#include "core/IListenerNext.h"
#include "core/IListenerReset.h"
#include "platform/core/Behaviour.h"
#include "platform/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class MenuUIMapasSO;

// The HUD's count of enemies left in the level, which pulses at every defeat. Reloaded from the
// level's layout at the start, on the next level and on a restart.
//
// Its icon is the enemy of the level's map, as the map screen shows it (body, open eyes and the
// decoration at its place): it changes with the map when the next level is on the next one.
class HudEnemigos : public engine::Behaviour, public IListenerNext, public IListenerReset {
public:
    engine::Text* _textoCantidadEnemigos = nullptr;  // authored
    // The icon, optional: without the map list or the images it keeps the picture it was made with.
    MenuUIMapasSO* _menuUIMapasSO = nullptr;  // the game's map list, for each map's enemy
    engine::Image* _imagenEnemigo = nullptr;  // the body; the two below are its children, hidden until dressed
    engine::Image* _imagenOjos = nullptr;     // stretched over the body
    engine::Image* _imagenRamo = nullptr;     // centred on the body, placed and sized here

    void Next() override { CantidadRestanteEnemigos(); }
    void IReset() override { CantidadRestanteEnemigos(); }

    // The count := the enemy positions of level LevelManagerSO::nivel of the variant's catalogue.
    void CantidadRestanteEnemigos();
    // One enemy fewer (an enemy defeat calls it once).
    void RestarEnemigos();
    int Restantes() const { return _cantidadRestantesEnemigos; }

protected:
    void Start() override;

    // The map whose enemy the icon shows, -1 before the first.
    int MapaDelIcono() const { return _mapaIcono; }

private:
    void Mostrar();
    // Dresses the icon as the enemy of the current level's map, when that map changed.
    void IconoDelMapa();

    int _cantidadRestantesEnemigos = 0;
    int _mapaIcono = -1;
    engine::Tween _tweenEnemigosTextos;
};
