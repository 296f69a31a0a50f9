#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progression/Cantidades.h"

class MenuUIPoderesJuegosSO;
struct EventosRecompensas;

// What the battle pass and the missions grant, shared by both: the balances of the shared
// record and the power counts of the selected game's record, each sum held at the largest value
// a saved int keeps. The screens that show them are redrawn when they exist (in a level or a
// test there may be no currency display and no powers shop); nothing is saved here.
namespace Recompensas {

// Coins + amount; the balances redrawn with the coin pop; interface sound 2.
void Coins(int cantidad);
// Diamonds + amount; the balances redrawn with the diamond pop; interface sound 2.
void Diamantes(int cantidad);
// Count of power `index` + amount (an index the record has no count for grants nothing); the
// powers shop's count redrawn; interface sound 3.
void Pack(int index, int cantidad, MenuUIPoderesJuegosSO* tienda);

// Position of an amount among the values of Cantidades in ascending order (x1 -> 0, x500 -> 20),
// or -1 for a number that is not one of them.
int PosicionCantidad(Cantidades cantidad);

// Load-time checks shared by the reward lists: `problems` gets a line for a reward kind index
// outside `tipos`, and for an amount that is not a Cantidades value.
void ValidarTipo(const std::string& campo, int tipo, const std::vector<EventosRecompensas>& tipos,
                 std::vector<std::string>& problems);
void ValidarCantidad(const std::string& campo, Cantidades cantidad, std::vector<std::string>& problems);
// Each kind's calls: a pack names one of the three powers.
void ValidarTipos(const std::vector<EventosRecompensas>& tipos, std::vector<std::string>& problems);

}  // namespace Recompensas
