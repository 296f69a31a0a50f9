#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class Sprite;
class Template;
}  // namespace engine

class BotonNiveles;
class ContenedorDatos;
class MenuUIMapasSO;
class TweenIDSo;
struct Data3;

// One game's level screen: a page of `_numeroDeInstancias` level buttons over the levels of the
// map chosen on the map screen, each with its number, its stars, its collectibles and its lock.
// Choosing an open level stores its index in LevelManagerSO::nivel and leaves for the gameplay
// scene.
//
// Levels are numbered over the whole game: position p (from 0) of map m (from 0) is level
// m × `_numeroTotalDeNivelesPorMapa` + p, the index of the saved progress and of the catalogue.
//
// What Iniciar creates belongs to the menu scene; Limpiar forgets it.
class MenuUINivelesSO : public engine::DataAsset {
public:
    // The faces of `_spritesBotones`.
    static constexpr int kSpriteAbierto = 0;
    static constexpr int kSpriteSinEstrellas = 1;  // 1 + stars: 1..4 for 0..3 stars
    static constexpr int kSpriteBloqueado = 5;
    static constexpr int kSprites = 6;

    // Authored.
    std::vector<const engine::Sprite*> _spritesBotones;       // the six faces above
    const engine::Template* _prefapsBotonNiveles = nullptr;   // a level button; carries a BotonNiveles
    const engine::Template* _prefapsParentBotones = nullptr;  // the grid the buttons go in
    int _numeroDeInstancias = 14;                             // buttons per page, 0..14
    int _numeroTotalDeNivelesPorMapa = 42;                    // a whole multiple of the page
    MenuUIMapasSO* _menuUIMapasSO = nullptr;                  // supplies the chosen map
    ContenedorDatos* _contenedorDatos = nullptr;              // the ready-made number texts
    int _sceneIndex = 0;                                      // the gameplay scene
    TweenIDSo* _tweenIDSoGeneric = nullptr;                   // spared by the kill-all on leaving

    // Made by Iniciar, valid while the menu scene lives.
    engine::Ref<engine::GameObject> parentBotonesNiveles;
    std::vector<BotonNiveles*> _botonesNiveles;
    int _indexNivelPagina = 0;  // the page shown, from 0

    void Load(engine::AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    // Page 0 and the slots under `menuNiveles` (required), not filled until a map is chosen.
    void Iniciar(engine::GameObject* menuNiveles);
    void IniciarBotones(engine::GameObject* menuNiveles);
    // Fills the page `_indexNivelPagina` of the chosen map from the saved progress.
    void ActualizarBotonesNiveles();
    // The click of slot `index` (from 1): plays that level.
    void AccionBotonesMapas(int index);
    // "eaten of total" for level `index`, from the saved progress; 0 of 0 without an entry.
    std::string ContarColeccionablesNiveles(int index) const;
    // Forgets the scene's slots.
    void Limpiar();

    // The map chosen on the map screen (from 0).
    int MapaElegido() const;
    // The level a slot (from 1) of the current page of the chosen map plays.
    int NivelDeSlot(int index) const;
    // A level's button is locked when its saved flag is off, except at position 0 of a map; a
    // level the saved progress has no entry for is never open.
    static bool Bloqueado(const Data3& datos, int nivel, int posicion);
    // The face showing the stars of a saved best score (an index of `_spritesBotones`).
    static int SpriteEstrellas(int score);

    int IndexNivelPagina() const { return _indexNivelPagina; }
    void SetIndexNivelPagina(int page) { _indexNivelPagina = page; }
    int LengthTotalNivelesPorMapa() const { return _numeroTotalDeNivelesPorMapa; }
    int NumeroDeInstancias() const { return _numeroDeInstancias; }

private:
    void Abierto(BotonNiveles& slot, const Data3& datos, int nivel, int posicion);
    void Cerrado(BotonNiveles& slot, int nivel);
    const engine::Sprite* Cara(int index) const;
    std::string TextoNumero(int numero) const;
    std::string TextoColeccionables(int total, int comidos) const;
};
