#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace engine {
class AssetReader;
class GameObject;
class Transform;
}  // namespace engine

class MenuUIPoderesJuegosSO;

// The powers shop of the selected game variant: one MenuUIPoderesJuegosSO per variant, indexed
// by TipoDeJuego.
class MenuUIPoderesSO : public engine::DataAsset {
public:
    // Authored: one per variant (Juego1, Juego2).
    std::vector<MenuUIPoderesJuegosSO*> _menuUIPoderesJuegosSo;

    void Load(engine::AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    // The selected variant's shop asset, or null (reported) when none is authored for it.
    MenuUIPoderesJuegosSO* Actual() const;

    // The menu set-up of the selected variant's shop.
    void Init(engine::Transform* parentTiendaJuegos, engine::GameObject* menuPrincipal);

    // The menu's shop container of the selected variant (null before Init); the currency shop
    // hides it when it opens.
    engine::GameObject* GetParentTiendaPoderes() const;
    void SetParentTiendaPoderes(engine::GameObject* parent);
};
