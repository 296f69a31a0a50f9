#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace engine {
class GameObject;
}

class MenuUIMapasSO;
class MenuUINivelesSO;

// The map and level screens of both games in one asset: every call goes to the assets of the
// game selected now (TipoDeJuego), so the menu scene is the same for both games.
class MenuUIMapasNivelesSO : public engine::DataAsset {
public:
    // Authored, indexed by TipoDeJuegoEnum.
    std::vector<MenuUIMapasSO*> _menuUIMapasSOs;
    std::vector<MenuUINivelesSO*> _menuUINivelesSO;

    void Load(engine::AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    // The selected game's map screen: `action` runs after each choice of a map; counts, slots
    // and animations are made under `menuNivelesMapas`.
    void IniciarBotonesMapas(engine::GameObject* menuNivelesMapas, engine::GameObject* menuNiveles,
                             std::function<void()> action);
    void ActualizarBotonesMapas();
    void IniciarBotonesNiveles(engine::GameObject* menuNiveles);
    void ActualizarBotonesNiveles();
    // Forgets the scene in the screens of every game, not only the selected one.
    void Limpiar();

    // The selected game's assets; null (reported) when it has none.
    MenuUIMapasSO* Mapas() const;
    MenuUINivelesSO* Niveles() const;

    int IndexMapaPagina() const;
    void SetIndexMapaPagina(int page);
    int NumeroDeInstanciasMapas() const;
    int LengthBotonesMenuMapas() const;
    engine::GameObject* ParentBotonesMapas() const;
    int EstrellasTotalesActual() const;
    int IndexNivelesPagina() const;
    void SetIndexNivelesPagina(int page);
    int NumeroDeInstanciasNiveles() const;
    int LengthTotalNivelesPorMapa() const;
    engine::GameObject* ParentBotonesNiveles() const;
};
