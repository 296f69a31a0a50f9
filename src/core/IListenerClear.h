#pragma once

#include "core/IListener.h"

// The scene is being left: drop every reference to the scene's objects.
class IListenerClear : public virtual EventosIListener::IListener {
public:
    virtual void Clear() = 0;
};
