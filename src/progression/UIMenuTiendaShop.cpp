/*
 * Runs the currency shop: its two tabs, the buttons that open and close it, and the exchange of
 * diamonds for coins. Start wires the buttons and selects the `_tiendaDinero` tab without opening
 * the panel; later tab presses go through BotonesTienda, which picks the tab, hides the other
 * panels and shows the shop. The pack buttons follow the saved diamond balance, refreshed at each
 * tab selection and after each exchange.
 */
#include "progression/UIMenuTiendaShop.h"

#include <cstddef>

#include <nlohmann/json.hpp>

#include "ads/AdsSo.h"
#include "audio/AudioManagerSO.h"
#include "persistence/DatosSO.h"
#include "persistence/SumaSaldo.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "play/HudCoins.h"
#include "progression/MenuUIPoderesSO.h"
#include "progression/UIMenuPoderes.h"

namespace {

void MostrarTienda(engine::GameObject* o, bool mostrar) {
    if (o) o->SetActive(mostrar);
}

void LogPanelTienda(const engine::GameObject* o, bool abierto) {
    if (o) engine::LogEvent("panel", {{"name", o->Name()}, {"open", abierto}});
}

}  // namespace

void UIMenuTiendaShop::Start() {
    ActualizarBotones();
    DiamantesMonedaTienda(true);
}

void UIMenuTiendaShop::ActualizarBotones() {
    // A button left unassigned is skipped; this behaviour is the owner passed with each handler.
    auto bind = [this](engine::Button* b, auto fn) {
        if (b) b->AddListener(*this, fn);
    };
    bind(_botonDiamantes, [this] { BotonesTienda(true); });
    bind(_botonMonedas, [this] { BotonesTienda(false); });
    bind(_botonComprarDiamantes, [this] { BotonesTienda(true); });
    bind(_botonComprarCoins, [this] { BotonesTienda(false); });
    // Whatever advertising object exists at the press: none, and the press does nothing.
    bind(_botonRecompensa, [] {
        if (AdsSo* ads = AdsSo::adsSo) ads->ShowReward();
    });
    bind(_botonAtras, [this] { BotonAtras(); });
    // `i` is captured by value, so each button keeps its own pack number.
    for (std::size_t i = 0; i < _botonesPacks.size(); ++i)
        bind(_botonesPacks[i], [this, i] { ComprarCoins(static_cast<int>(i)); });
}

// True selects `_tiendaDinero`, false `_tiendaCambioCoins`. The selected tab's own button is
// disabled, and the other one stays pressable.
void UIMenuTiendaShop::DiamantesMonedaTienda(bool activador) {
    if (_botonMonedas) _botonMonedas->SetInteractable(activador);
    if (_botonDiamantes) _botonDiamantes->SetInteractable(!activador);
    MostrarTienda(_tiendaDinero, activador);
    MostrarTienda(_tiendaCambioCoins, !activador);
    if (_imageDiamantes) _imageDiamantes->SetColor(activador ? _colorGris : _colorNormal);
    if (_imageMoneda) _imageMoneda->SetColor(activador ? _colorNormal : _colorGris);
    ActualizarPacks();
}

void UIMenuTiendaShop::BotonesTienda(bool activador) {
    DiamantesMonedaTienda(activador);
    for (engine::GameObject* panel : {_menuPrincipal, _menuOpciones, _paseDeBatalla}) MostrarTienda(panel, false);
    if (uIMenuPoderes && uIMenuPoderes->menuUIPoderesSO)
        MostrarTienda(uIMenuPoderes->menuUIPoderesSO->GetParentTiendaPoderes(), false);
    for (engine::GameObject* panel : {_tiendaMejoras, _misiones}) MostrarTienda(panel, false);
    // Read before the panel is shown, since afterwards a present panel would read as open each
    // time; a tab change in an open shop thus logs no second opening.
    const bool yaAbierta = _tiendaMonedas && _tiendaMonedas->ActiveSelf();
    MostrarTienda(_tiendaMonedas, true);
    AudioManagerSO::AudiosUI(0);
    if (!yaAbierta) LogPanelTienda(_tiendaMonedas, true);
}

void UIMenuTiendaShop::BotonAtras() {
    MostrarTienda(_tiendaMonedas, false);
    MostrarTienda(_menuPrincipal, true);
    AudioManagerSO::AudiosUI(1);
    LogPanelTienda(_tiendaMonedas, false);
}

bool UIMenuTiendaShop::ComprarCoins(int index) {
    if (index < 0 || index >= kPacks) return false;
    const auto i = static_cast<std::size_t>(index);
    Data1& d = DatosSO::Datos1Juegos().Data1();
    // A balance equal to the price is enough and ends at 0; refusing a smaller one keeps the
    // subtraction below from going negative.
    if (d.Diamantes() < _preciosCoinsDiamantes[i]) return false;
    d.Coins() = SumaSaldo(d.Coins(), _precioCoins[i]);
    d.Diamantes() -= _preciosCoinsDiamantes[i];
    if (HudCoins* hud = HudCoins::hudCoins) {
        hud->ActualizarTextos();
        hud->AnimacionCoins();
        hud->AnimacionDiamantes();
    }
    DatosSO::GuardarDatos1();
    AudioManagerSO::AudiosUI(3);
    // The balance has changed, so some packs may now be out of reach.
    ActualizarPacks();
    engine::LogEvent("exchange", {{"pack", index}, {"coins", d.Coins()}, {"diamonds", d.Diamantes()}});
    return true;
}

void UIMenuTiendaShop::ActualizarPacks() {
    const std::int32_t diamantes = DatosSO::Datos1Juegos().Data1().Diamantes();
    for (std::size_t i = 0; i < _botonesPacks.size(); ++i)
        if (_botonesPacks[i]) _botonesPacks[i]->SetInteractable(diamantes >= _preciosCoinsDiamantes[i]);
}
