/*
 * Loads and checks a pass's reward lists and turns a reward index into a change of the player's
 * balances. A grant stores the reward's amount in `_cantidadRecompensa` and invokes its kind's
 * event on this object; the event's calls come back through RecompensaCoins, RecompensaDiamantes
 * or RecompensaPack, which read that amount and hand it to Recompensas. The amount therefore has
 * to be stored before the event runs.
 */
#include "progression/PaseDeBatallaSo.h"

#include <cstddef>

#include "platform/assets/AssetReader.h"
#include "progression/MenuUIPoderesJuegosSO.h"
#include "progression/Recompensas.h"

void ListaPaseDeBatalla::Load(engine::AssetReader& r) {
    r.Field("_tipoDeRecompensa", _tipoDeRecompensa);
    r.Field("_cantidad", _cantidad);
}

void PaseDeBatallaSo::ObtenerRecompensaPaseGratis(int index) { ObtenerRecompensa(listaPaseDeBatallaGratis, index); }

void PaseDeBatallaSo::ObtenerRecompensaPasePago(int index) { ObtenerRecompensa(listaPaseDeBatallaComprada, index); }

void PaseDeBatallaSo::ObtenerRecompensa(const std::vector<ListaPaseDeBatalla>& lista, int index) {
    if (index < 0 || index >= static_cast<int>(lista.size())) return;
    const ListaPaseDeBatalla& recompensa = lista[static_cast<std::size_t>(index)];
    const int tipo = recompensa.TipoDeRecompensas();
    // A reward with an unknown kind stops here, leaving the previous amount in place.
    if (tipo < 0 || tipo >= static_cast<int>(eventosRecompensas.size())) return;
    _cantidadRecompensa = static_cast<int>(recompensa.Cantidad());
    eventosRecompensas[static_cast<std::size_t>(tipo)].Invocar(*this);
}

void PaseDeBatallaSo::RecompensaCoins() { Recompensas::Coins(_cantidadRecompensa); }

void PaseDeBatallaSo::RecompensaDiamantes() { Recompensas::Diamantes(_cantidadRecompensa); }

// `index` picks the power and comes from the event; how many are added comes from the reward.
void PaseDeBatallaSo::RecompensaPack(int index) {
    Recompensas::Pack(index, _cantidadRecompensa, _menuUIPoderesJuegosSO);
}

const engine::Sprite* PaseDeBatallaSo::SpriteRecompensa(const ListaPaseDeBatalla& recompensa) const {
    const int tipo = recompensa.TipoDeRecompensas();
    if (tipo < 0 || tipo >= static_cast<int>(eventosRecompensas.size())) return nullptr;
    return eventosRecompensas[static_cast<std::size_t>(tipo)].spriteRecompensa;
}

void PaseDeBatallaSo::Load(engine::AssetReader& r) {
    r.Field("listaPaseDeBatallaGratis", listaPaseDeBatallaGratis);
    r.Field("listaPaseDeBatallaComprada", listaPaseDeBatallaComprada);
    r.Optional("tiposDeRecompensas", tiposDeRecompensas);
    r.Field("eventosRecompensas", eventosRecompensas);
    // The shop may be left out, as Recompensas::Pack tests it for null before redrawing.
    r.Optional("_menuUIPoderesJuegosSO", _menuUIPoderesJuegosSO);
}

void PaseDeBatallaSo::Validate(std::vector<std::string>& problems) const {
    const std::size_t n = listaPaseDeBatallaGratis.size();
    // Zero needs its own test because 0 % 5 is 0; 12 levels fail with a remainder of 2.
    if (n == 0 || n % kNivelesPorPagina != 0)
        problems.push_back("listaPaseDeBatallaGratis: " + std::to_string(n) + " levels do not fill pages of " +
                           std::to_string(kNivelesPorPagina));
    if (listaPaseDeBatallaComprada.size() != n)
        problems.push_back("listaPaseDeBatallaComprada: " + std::to_string(listaPaseDeBatallaComprada.size()) +
                           " rewards, but the first track has " + std::to_string(n));
    // Builds the path of each entry, such as listaPaseDeBatallaGratis[3]._cantidad, so that a
    // problem line points to its place in the asset.
    auto pista = [&](const char* campo, const std::vector<ListaPaseDeBatalla>& lista) {
        for (std::size_t k = 0; k < lista.size(); ++k) {
            const std::string base = std::string(campo) + "[" + std::to_string(k) + "]";
            Recompensas::ValidarTipo(base + "._tipoDeRecompensa", lista[k].TipoDeRecompensas(), eventosRecompensas,
                                     problems);
            Recompensas::ValidarCantidad(base + "._cantidad", lista[k].Cantidad(), problems);
        }
    };
    pista("listaPaseDeBatallaGratis", listaPaseDeBatallaGratis);
    pista("listaPaseDeBatallaComprada", listaPaseDeBatallaComprada);
    Recompensas::ValidarTipos(eventosRecompensas, problems);
}
