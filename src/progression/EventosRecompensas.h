#pragma once

#include <string>
#include <vector>

namespace engine {
class AssetReader;
class Sprite;
}  // namespace engine

class IRecompensas;

// One call of a reward kind's event: which granting operation of the owning asset it makes.
struct LlamadaRecompensa {
    enum class Operacion : int { Coins = 0, Diamantes = 1, Pack = 2 };

    Operacion operacion = Operacion::Coins;
    int index = 0;  // the power of a pack (0..2); unused by the other two

    // Reads {"operacion": "RecompensaCoins" | "RecompensaDiamantes" | "RecompensaPack", "index": i}.
    void Load(engine::AssetReader& r);
};

// A reward kind (coins, diamonds, a pack of one power): its name, its picture and what
// granting it does.
struct EventosRecompensas {
    std::string nombreRecompensa;
    const engine::Sprite* spriteRecompensa = nullptr;
    std::vector<LlamadaRecompensa> eventosRecompensas;  // empty: granting does nothing

    // Raises the event: every call, in order, on `dueno`.
    void Invocar(IRecompensas& dueno) const;

    void Load(engine::AssetReader& r);
};
