#pragma once

#include "core/IListener.h"

// The player moved on to the next level; the level index has already been increased.
class IListenerNext : public virtual EventosIListener::IListener {
public:
    virtual void Next() = 0;
};
