#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MenuUIPoderesSO;

// The main menu's way into the powers shop: makes the selected variant's shop panel before the
// first frame, and swaps the main menu for it when the powers button is pressed.
class UIMenuPoderes : public engine::Behaviour {
public:
    // Authored.
    engine::GameObject* _menuPrincipal = nullptr;  // the main menu panel
    engine::Transform* _tiendaJuegos = nullptr;    // where the shop container is made
    MenuUIPoderesSO* menuUIPoderesSO = nullptr;

    // The main menu's powers button: hides the main menu, shows the shop, button sound.
    void BotonComprarPoderes();

protected:
    void Start() override;
};
