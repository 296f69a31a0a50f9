#pragma once

#include "core/IListener.h"

namespace engine {
class Sprite;
}

// What counts towards missions: broken blocks, burst balloons, exploded tanks. The event
// fan-out never calls it; the missions do.
class IListenerMisionesSo : public virtual EventosIListener::IListener {
public:
    virtual void Misiones() = 0;
    virtual const engine::Sprite* TipoDeSprite() = 0;
    virtual int Index() const = 0;
    virtual void Index(int value) = 0;
    virtual int ID() const = 0;
    virtual void ID(int value) = 0;
};
