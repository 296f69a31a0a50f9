#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace engine {
class AssetReader;
class GameObject;
class Sprite;
class Template;
class Transform;
}  // namespace engine

class UIPoderes;

// One variant's powers shop: the panel template, the container the menu keeps it in, and the
// icon and background of each power. Creates the panel for the menu (inside a hidden container
// whose exit goes back to the main menu) or for a level (directly under the shop's container;
// the powers panel attaches its own exit).
//
// The created objects belong to the scene that made them: the references are replaced by the
// next Init, and are valid only while that scene lives.
class MenuUIPoderesJuegosSO : public engine::DataAsset {
public:
    // Authored.
    const engine::Template* _prefapMenuUIPoderes = nullptr;     // the panel; must carry a UIPoderes
    std::string _nombreParent = "TiendaPoderesJuego";           // name of the menu's container
    const engine::Template* _prefapParent = nullptr;            // template of that container
    std::vector<const engine::Sprite*> spritesUIPoderes;        // icon per power
    std::vector<const engine::Sprite*> spritesFondosUIPoderes;  // background per power

    // Created.
    engine::GameObject* parentTiendaPoderes = nullptr;  // the menu's container (menu only)
    UIPoderes* uIPoderes = nullptr;                     // the panel of the current scene

    void Load(engine::AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    // The menu: the hidden container under `parentTiendaJuegos`, the panel in it, and the
    // panel's exit going back to `menuPrincipal`.
    void Init(engine::Transform* parentTiendaJuegos, engine::GameObject* menuPrincipal);
    // A level: the panel under `parentTiendaJuegos`.
    void Init(engine::Transform* parentTiendaJuegos);
    // The menu panel's exit: hides the container, shows the main menu, back sound.
    void BotonAtras(engine::GameObject* menuPrincipal);

    // The icon and the background of power `index`; null (and reported) when not authored.
    const engine::Sprite* SpritePoder(int index) const;
    const engine::Sprite* SpriteFondo(int index) const;
};
