/*
 * Pages through a map's levels and leads back to the map screen. A page turn stores its index in
 * the shared MenuUIMapasNivelesSO before asking for the buttons to be refreshed, because that
 * request carries no page number. The arrows follow from the index, the buttons per page and the
 * levels per map.
 */
#include "menus/UIMenuNiveles.h"

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "menus/MenuUIMapasNivelesSO.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace {

void MostrarMenuNiveles(engine::GameObject* objeto, bool visible) {
    if (objeto) objeto->SetActive(visible);
}

}  // namespace

void UIMenuNiveles::Awake() { _menuUIMapasNivelesSO->IniciarBotonesNiveles(_menuNiveles); }

void UIMenuNiveles::Start() { BotonesRegistrar(); }

// The level count is asked for without naming a map, so one answer serves whichever map is chosen,
// and wiring the arrows once in Start is enough.
bool UIMenuNiveles::HayPaginas() const {
    return _menuUIMapasNivelesSO->LengthTotalNivelesPorMapa() > _menuUIMapasNivelesSO->NumeroDeInstanciasNiveles();
}

void UIMenuNiveles::BotonesRegistrar() {
    if (HayPaginas()) {
        _botonAtrasNiveles->AddListener(gameObject(), [this] { BotonAtrasMapas(); });
        _botonAdelanteNiveles->AddListener(gameObject(), [this] { BotonAdelanteMapas(); });
    }
    ActualizarBotonesAtrasYAdelante();
    _botonAtras->AddListener(gameObject(), [this] { BotonAtras(); });
}

void UIMenuNiveles::ActualizarBotonesAtrasYAdelante() {
    const bool paginas = HayPaginas();
    MostrarMenuNiveles(&_botonAtrasNiveles->gameObject(), paginas);
    MostrarMenuNiveles(&_botonAdelanteNiveles->gameObject(), paginas);
    if (!paginas) return;
    _botonAtrasNiveles->SetInteractable(false);
    _botonAdelanteNiveles->SetInteractable(true);
}

// Turns a page of levels, whatever the name suggests; the way back to the maps is BotonAtras. It
// relies on the arrow being off on page 0 to keep the index from going negative.
void UIMenuNiveles::BotonAtrasMapas() {
    const int pagina = _menuUIMapasNivelesSO->IndexNivelesPagina() - 1;
    _menuUIMapasNivelesSO->SetIndexNivelesPagina(pagina);
    _botonAtrasNiveles->SetInteractable(pagina > 0);
    _botonAdelanteNiveles->SetInteractable(true);
    _menuUIMapasNivelesSO->ActualizarBotonesNiveles();
    engine::LogEvent("level_page", {{"page", pagina}});
    AudioManagerSO::AudiosUI(0);
}

void UIMenuNiveles::BotonAdelanteMapas() {
    const int pagina = _menuUIMapasNivelesSO->IndexNivelesPagina() + 1;
    _menuUIMapasNivelesSO->SetIndexNivelesPagina(pagina);
    _botonAtrasNiveles->SetInteractable(true);
    // A last page that is exactly full also turns the arrow off: with 15 buttons and 30 levels,
    // page 1 gives 30 < 30, which is false.
    _botonAdelanteNiveles->SetInteractable(_menuUIMapasNivelesSO->NumeroDeInstanciasNiveles() * (pagina + 1) <
                                           _menuUIMapasNivelesSO->LengthTotalNivelesPorMapa());
    _menuUIMapasNivelesSO->ActualizarBotonesNiveles();
    engine::LogEvent("level_page", {{"page", pagina}});
    AudioManagerSO::AudiosUI(0);
}

void UIMenuNiveles::BotonAtras() {
    // Must come before the arrows are reset below, since they are set as for page 0. The next
    // visit then starts with index and arrows in agreement.
    _menuUIMapasNivelesSO->SetIndexNivelesPagina(0);
    MostrarMenuNiveles(_menuNiveles, false);
    MostrarMenuNiveles(_menuNivelesMapas, true);
    ActualizarBotonesAtrasYAdelante();
    MostrarMenuNiveles(_menuUIMapasNivelesSO->ParentBotonesNiveles(), false);
    if (_menuNiveles) engine::LogEvent("panel", {{"name", _menuNiveles->Name()}, {"open", false}});
    if (_menuNivelesMapas) engine::LogEvent("panel", {{"name", _menuNivelesMapas->Name()}, {"open", true}});
    // Told after the panels have changed, so a listener finds the map screen already switched on.
    _eventos.Back();
    AudioManagerSO::AudiosUI(1);
}
