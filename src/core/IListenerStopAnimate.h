#pragma once

#include "core/IListener.h"

// Stop running animations. No listener implements it yet.
class IListenerStopAnimate : public virtual EventosIListener::IListener {
public:
    virtual void StopAnimate() = 0;
};
