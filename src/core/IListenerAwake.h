#pragma once

#include "core/IListener.h"

// The scene driver has been created.
class IListenerAwake : public virtual EventosIListener::IListener {
public:
    virtual void IAwake() = 0;
};
