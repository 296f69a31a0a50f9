#pragma once

#include "actors/Honda.h"
#include "core/IListenerButtonNext.h"
#include "core/IListenerClear.h"
#include "core/IListenerReset.h"
#include "core/IListenerStart.h"
#include "level/PoolObjectGenericSO.h"

// The slingshot's pool: clones the one slingshot of the gameplay scene at the scene root when
// the level starts, puts it at the layout's `posicionHonda` on every rebuild, and clears its
// flags, laser and force for the new attempt. Opening the win panel takes the slingshot away
// from the player.
class PoolHondaSO : public PoolObjectGenericSO<Honda>,
                    public IListenerStart,
                    public IListenerButtonNext,
                    public IListenerReset,
                    public IListenerClear {
public:
    void IStart() override;
    void ButtonNext() override;
    void IReset() override { ActualizarPosicion(); }
    void Clear() override { ClearObjecto(); }

    // The slingshot to the current layout's position, pouch at rest, then `ResetearValores()`.
    void ActualizarPosicion();
    // Not pickable, not in use, laser off, force back to the saved slingshot level's.
    void ResetearValores();
};
