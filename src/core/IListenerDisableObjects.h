#pragma once

#include "core/IListener.h"

// Deactivate all pooled scene objects.
class IListenerDisableObjects : public virtual EventosIListener::IListener {
public:
    virtual void DisableObjects() = 0;
};
