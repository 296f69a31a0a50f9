#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
class UIInputHandler;
}  // namespace engine

class ControladorEventos;

// What every level-flow screen has: its pause and result panels, the scene's event driver,
// the interface input it switches off while panels move, and the scene to leave for.
class UIManagerGeneric : public engine::Behaviour {
public:
    engine::GameObject* _menuPause = nullptr;
    engine::GameObject* _menuGanaste = nullptr;
    ControladorEventos* _controladorEventos = nullptr;
    engine::UIInputHandler* _eventSystem = nullptr;
    int _sceneIndex = 0;  // the menu

    virtual void PauseEntrar() = 0;
    virtual void PauseSalir() = 0;
};
