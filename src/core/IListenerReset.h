#pragma once

#include "core/IListener.h"

// The player restarts the current level.
class IListenerReset : public virtual EventosIListener::IListener {
public:
    virtual void IReset() = 0;
};
