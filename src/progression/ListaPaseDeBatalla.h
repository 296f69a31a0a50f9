#pragma once

#include "progression/Cantidades.h"

namespace engine {
class AssetReader;
}

// One reward of a battle-pass track: its kind (an index into the pass's reward kinds) and its
// amount.
struct ListaPaseDeBatalla {
    int _tipoDeRecompensa = 0;
    Cantidades _cantidad = Cantidades::x1;

    int TipoDeRecompensas() const { return _tipoDeRecompensa; }
    Cantidades Cantidad() const { return _cantidad; }

    void Load(engine::AssetReader& r);
};
