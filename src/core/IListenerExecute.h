#pragma once

#include "core/IListener.h"

// A scene-specific action (in the menu: a map was chosen).
class IListenerExecute : public virtual EventosIListener::IListener {
public:
    virtual void Execute() = 0;
};
