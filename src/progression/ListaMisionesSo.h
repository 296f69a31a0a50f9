#pragma once

#include <string>

#include "progression/Cantidades.h"

namespace engine {
class AssetReader;
}

// One mission: which kind it counts, how many to reach, and its reward.
struct ListaMisionesSo {
    int _tipoDeRecompensa = 0;  // index of the reward kind
    Cantidades _cantidadRecompensa = Cantidades::x1;
    int _tipoDeMision = 0;  // index of the mission kind (and of its saved progress)
    Cantidades _cantidadAlcanzar = Cantidades::x1;
    std::string textoRequisito;
    int indexOrder = 0;  // run time: the mission shown at this list position

    int TipoDeRecompensas() const { return _tipoDeRecompensa; }
    Cantidades CantidadRecompensa() const { return _cantidadRecompensa; }
    int TipoDeMisiones() const { return _tipoDeMision; }
    Cantidades CantidadAlcanzar() const { return _cantidadAlcanzar; }

    void Load(engine::AssetReader& r);
};
