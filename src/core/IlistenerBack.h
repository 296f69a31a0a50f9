#pragma once

#include "core/IListener.h"

// The player went back from the level list to the map list.
class IlistenerBack : public virtual EventosIListener::IListener {
public:
    virtual void Back() = 0;
};
