#pragma once

#include "core/IListener.h"

// The level was won and the result panel is being shown.
class IListenerButtonNext : public virtual EventosIListener::IListener {
public:
    virtual void ButtonNext() = 0;
};
