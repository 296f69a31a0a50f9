#pragma once

#include "core/IListener.h"

// The scene is about to show its first frame: build the level, reset counters.
class IListenerStart : public virtual EventosIListener::IListener {
public:
    virtual void IStart() = 0;
};
