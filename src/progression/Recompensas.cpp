/*
 * Adds granted amounts to the player's records and offers the checks that reward lists run when
 * validated. Each grant changes the record through a reference, then redraws whatever display
 * exists, then plays its sound; the record comes first because the displays are told to refresh
 * without being passed the new balance. The validators append to `problems` and go on, so one pass
 * can report several entries.
 */
#include "progression/Recompensas.h"

#include <cstddef>

#include "audio/AudioManagerSO.h"
#include "persistence/DatosSO.h"
#include "persistence/SumaSaldo.h"
#include "play/HudCoins.h"
#include "progression/EventosRecompensas.h"
#include "progression/MenuUIPoderesJuegosSO.h"
#include "progression/UIPoderes.h"

namespace {

constexpr int kSonidoMonedas = 2;
constexpr int kSonidoPack = 3;

}  // namespace

namespace Recompensas {

void Coins(int cantidad) {
    // A reference, so the assignment below lands in the record itself.
    std::int32_t& coins = DatosSO::Datos1Juegos().Data1().Coins();
    coins = SumaSaldo(coins, cantidad);
    if (HudCoins* hud = HudCoins::hudCoins) {
        hud->ActualizarTextos();
        hud->AnimacionCoins();
    }
    AudioManagerSO::AudiosUI(kSonidoMonedas);
}

void Diamantes(int cantidad) {
    std::int32_t& diamantes = DatosSO::Datos1Juegos().Data1().Diamantes();
    diamantes = SumaSaldo(diamantes, cantidad);
    if (HudCoins* hud = HudCoins::hudCoins) {
        hud->ActualizarTextos();
        hud->AnimacionDiamantes();
    }
    AudioManagerSO::AudiosUI(kSonidoMonedas);
}

// Nothing happens, not even the sound, when the counts are absent or the index is outside them; a
// missing shop skips the redraw alone.
void Pack(int index, int cantidad, MenuUIPoderesJuegosSO* tienda) {
    auto& cantidades = DatosSO::Datos2Juegos().Data2().CantidadPoderes();
    if (!cantidades || index < 0 || index >= static_cast<int>(cantidades->size())) return;
    std::int32_t& n = (*cantidades)[static_cast<std::size_t>(index)];
    n = SumaSaldo(n, cantidad);
    if (tienda && tienda->uIPoderes) tienda->uIPoderes->ActualizarTextos(index);
    AudioManagerSO::AudiosUI(kSonidoPack);
}

// A linear search whose result is the index in kCantidades, so reordering that table changes which
// text an amount shows.
int PosicionCantidad(Cantidades cantidad) {
    for (std::size_t i = 0; i < kCantidades.size(); ++i)
        if (kCantidades[i] == cantidad) return static_cast<int>(i);
    return -1;
}

void ValidarTipo(const std::string& campo, int tipo, const std::vector<EventosRecompensas>& tipos,
                 std::vector<std::string>& problems) {
    // With four kinds, 4 is rejected and the message gives the range 0..3.
    if (tipo < 0 || tipo >= static_cast<int>(tipos.size()))
        problems.push_back(campo + ": " + std::to_string(tipo) + " is not a reward kind (0.." +
                           std::to_string(static_cast<int>(tipos.size()) - 1) + ")");
}

void ValidarCantidad(const std::string& campo, Cantidades cantidad, std::vector<std::string>& problems) {
    if (PosicionCantidad(cantidad) < 0)
        problems.push_back(campo + ": " + std::to_string(static_cast<int>(cantidad)) +
                           " is not one of the allowed amounts (1, 2, 3, 5, 10 ... 500)");
}

void ValidarTipos(const std::vector<EventosRecompensas>& tipos, std::vector<std::string>& problems) {
    for (std::size_t k = 0; k < tipos.size(); ++k)
        for (std::size_t c = 0; c < tipos[k].eventosRecompensas.size(); ++c) {
            // Only pack calls take an index, so coin and diamond calls pass whatever theirs holds.
            const LlamadaRecompensa& l = tipos[k].eventosRecompensas[c];
            if (l.operacion == LlamadaRecompensa::Operacion::Pack &&
                (l.index < 0 || l.index >= Datos2Juegos::kCantidadPoderes))
                problems.push_back("eventosRecompensas[" + std::to_string(k) + "].eventosRecompensas[" +
                                   std::to_string(c) + "].index: " + std::to_string(l.index) + " is not a power (0.." +
                                   std::to_string(Datos2Juegos::kCantidadPoderes - 1) + ")");
        }
}

}  // namespace Recompensas
