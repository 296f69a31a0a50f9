#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menus/BotonesMenuMapas.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

class BotonMapas;
class MenuUINivelesSO;
class TiposDeEnemigosSo;
struct Data3;

// One game's map screen: its list of maps, the counts of stars and collectibles per map taken
// from the saved progress, and a page of map buttons that shows `_numeroDeInstancias` maps at a
// time. A map opens when the game's total of stars reaches its requirement; choosing an open map
// fills the level screen (MenuUINivelesSO) for it.
//
// The asset outlives the menu scene; everything it creates belongs to the scene that called
// Iniciar and is forgotten (its animations killed) by Limpiar, which the map screen calls when
// it goes. The page and the last choice stay for the whole run: the level screen and the
// scenery read them after the choice.
class MenuUIMapasSO : public engine::DataAsset {
public:
    // The star read-out of a map is always out of 42 levels × 3 stars.
    static constexpr int kEstrellasMaximasMapa = 126;

    // Authored.
    std::vector<BotonesMenuMapas> _botonesMenuMapas;         // one per map, in order
    const engine::Template* _prefapsBotonMapa = nullptr;      // a map button; carries a BotonMapas
    const engine::Template* _prefapsParentBotones = nullptr;  // the row the buttons go in
    int _numeroDeInstancias = 3;                              // buttons per page, 0..5
    MenuUINivelesSO* _menuUINivelesSO = nullptr;              // the level screen of the same game
    std::vector<TiposDeEnemigosSo*> _tiposDeEnemigosSo;       // per map, the enemy its button shows

    // Made by Iniciar, valid while the menu scene lives.
    engine::Ref<engine::GameObject> parentBotonesMapas;
    std::vector<BotonMapas*> _botonesMapas;  // the slots of one page
    // A locked button's tint.
    engine::Color _colorGris{178.0f / 255.0f, 178.0f / 255.0f, 178.0f / 255.0f, 1.0f};

    int _indexMapaPagina = 0;  // the page shown, from 0
    int _indexBoton = 0;       // the slot of the last chosen map, from 1
    int _indexMapaBoton = 0;   // the last chosen map, from 0

    // Counted from the saved progress at Iniciar.
    std::vector<int> _estrellasPorMapa;
    int _estrellasTotalesActual = 0;
    std::vector<int> _coleccionablesComidoPorMapa;
    std::vector<int> _coleccionablesTotalPorMapa;

    // Per slot: the blink of the eyes, the pulse of the body, and the map whose enemy it shows.
    std::vector<engine::Sequence> _secuenciasMapas;
    std::vector<engine::Tween> _tweensMapas;
    std::vector<int> _indexEnemigo;

    // Called after a map is chosen (the screen tells its listeners).
    std::function<void()> _evento;

    void Load(engine::AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    // The stars a saved best score stands for: 3 from 50000, 2 from 40000, 1 from 1, 0 for none.
    static int EstrellasDeScore(int score);

    // Page 0, the counts, the slots under `menuNivelesMapas` and their animations. Both panels
    // are required.
    void Iniciar(engine::GameObject* menuNivelesMapas, engine::GameObject* menuNiveles);
    // The counts of `datos` (the selected game's saved progress by default). Levels are taken in
    // runs of the level screen's levels per map; a level the record has no entry for counts as
    // no stars and no collectibles.
    void ContarEstrellas();
    void ContarEstrellas(const Data3& datos);
    void ContarColeccionables();
    void ContarColeccionables(const Data3& datos);
    // The row of slots under `menuNivelesMapas`, second among its children.
    void IniciarBotones(engine::GameObject* menuNivelesMapas, engine::GameObject* menuNiveles);
    // The blink sequence and the pulse tween of every slot, created paused.
    void AnimacionesMapas();
    // Shows the page `_indexMapaPagina`: every slot its map, open or locked, or hidden past the
    // last map.
    void ActualizarBotonesMapas();
    // The click of slot `index` (from 1): remembers the map, fills and shows the level screen in
    // place of the map screen, tells `_evento`, confirm sound.
    void AccionBotonesMapas(int index, engine::GameObject* menuNivelesMapas, engine::GameObject* menuNiveles);
    // The eyes of slot `index` (from 0) take sprite `indexSprite` of its map's enemy.
    void CambiarSpriteEnemigos(int index, int indexSprite);
    // Forgets the scene: the slots, the counts, the callback; kills the slots' animations.
    void Limpiar();

    int LengthBotonesMenuMapas() const { return static_cast<int>(_botonesMenuMapas.size()); }
    int NumeroDeInstancias() const { return _numeroDeInstancias; }
    int IndexBoton() const { return _indexBoton; }
    int IndexMapaBoton() const { return _indexMapaBoton; }
    int EstrellasTotalesActual() const { return _estrellasTotalesActual; }
    int IndexMapaPagina() const { return _indexMapaPagina; }
    void SetIndexMapaPagina(int page) { _indexMapaPagina = page; }
    // Pages of the map list: at least 1.
    int Paginas() const;
    // The levels per map of the level screen (42 without one).
    int NivelesPorMapa() const;
    // The enemy kind map `mapa` shows (the level HUD shows it too); null outside `_tiposDeEnemigosSo`.
    const TiposDeEnemigosSo* Enemigo(int mapa) const;

private:
    void MostrarMapa(BotonMapas& slot, int s, int mapa);
    void Bloqueado(BotonMapas& slot, int mapa);
    void Abierto(BotonMapas& slot, int s, int mapa);
};
