#pragma once

#include "core/IListener.h"

// Play the level-change animation (grass sinking out of view, for one).
class IListenerAnimate : public virtual EventosIListener::IListener {
public:
    virtual void Animate() = 0;
};
