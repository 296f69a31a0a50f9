#pragma once

#include "core/IListener.h"

// For pools that hand out objects in turn. No listener implements it yet.
class IlistenerEnqueue : public virtual EventosIListener::IListener {
public:
    virtual void Enqueue() = 0;
};
