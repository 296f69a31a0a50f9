/*
 * Reads a reward kind and its list of calls from an asset, turning each operation name into an
 * enumerator, and later replays those calls in order on the IRecompensas object it is given.
 */
#include "progression/EventosRecompensas.h"

#include <string>

#include "platform/assets/AssetReader.h"
#include "platform/render/Sprite.h"
#include "progression/IRecompensas.h"

namespace {

// The order must match the values of Operacion, because Load casts the position found here:
// "RecompensaPack" is at 2, which is Pack.
constexpr const char* kNombresOperacion[] = {"RecompensaCoins", "RecompensaDiamantes", "RecompensaPack"};

}  // namespace

void LlamadaRecompensa::Load(engine::AssetReader& r) {
    std::string nombre;
    if (r.Field("operacion", nombre)) {
        bool conocida = false;
        for (int i = 0; i < 3; ++i)
            if (nombre == kNombresOperacion[i]) {
                operacion = static_cast<Operacion>(i);
                conocida = true;
            }
        // An unknown name is reported and operacion keeps the value it had, Coins in a fresh
        // object.
        if (!conocida)
            r.Error("operacion", "\"" + nombre + "\" is not RecompensaCoins, RecompensaDiamantes or RecompensaPack");
    }
    r.Optional("index", index);
}

void EventosRecompensas::Load(engine::AssetReader& r) {
    r.Optional("nombreRecompensa", nombreRecompensa);
    r.Optional("spriteRecompensa", spriteRecompensa);
    r.Optional("eventosRecompensas", eventosRecompensas);
}

void EventosRecompensas::Invocar(IRecompensas& dueno) const {
    for (const LlamadaRecompensa& llamada : eventosRecompensas) {
        switch (llamada.operacion) {
            case LlamadaRecompensa::Operacion::Coins:
                dueno.RecompensaCoins();
                break;
            case LlamadaRecompensa::Operacion::Diamantes:
                dueno.RecompensaDiamantes();
                break;
            case LlamadaRecompensa::Operacion::Pack:
                // The index is passed on as read, without a range check here.
                dueno.RecompensaPack(llamada.index);
                break;
        }
    }
}
