/*
 * Keeps the map screen's page index, arrows and panels in step. The index is held by the shared
 * MenuUIMapasNivelesSO: a page turn stores the new index there, sets which arrows can be pressed,
 * and then has the map buttons refreshed. Opening and leaving the screen both put the index back
 * to 0.
 */
#include "menus/UIMenuMapas.h"

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "menus/MenuUIMapasNivelesSO.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace {

// A null object is skipped, so a panel that the scene does without needs no check at the call.
void MostrarMenuMapas(engine::GameObject* objeto, bool visible) {
    if (objeto) objeto->SetActive(visible);
}

// Only logs. The panel itself is switched by MostrarMenuMapas, so the two calls belong together.
void PanelMenuMapas(engine::GameObject* panel, bool open) {
    if (panel) engine::LogEvent("panel", {{"name", panel->Name()}, {"open", open}});
}

}  // namespace

void UIMenuMapas::Awake() {
    // The callback captures this behaviour and reads `_eventos` when it runs, so it must not be
    // called once this object is gone.
    _menuUIMapasNivelesSO->IniciarBotonesMapas(_menuNivelesMapas, _menuNiveles, [this] { _eventos.Execute(); });
}

void UIMenuMapas::Start() { BotonesRegistrar(); }

void UIMenuMapas::OnDestroy() { _menuUIMapasNivelesSO->Limpiar(); }

bool UIMenuMapas::HayPaginas() const {
    // Strictly greater: 6 maps on 6 buttons need no arrows, 7 maps do.
    return _menuUIMapasNivelesSO->LengthBotonesMenuMapas() > _menuUIMapasNivelesSO->NumeroDeInstanciasMapas();
}

void UIMenuMapas::BotonesRegistrar() {
    if (HayPaginas()) {
        _botonAtrasMapas->AddListener(gameObject(), [this] { BotonAtrasMapas(); });
        _botonAdelanteMapas->AddListener(gameObject(), [this] { BotonAdelanteMapas(); });
    }
    ActualizarBotonesAtrasYAdelante();
    _botonAtras->AddListener(gameObject(), [this] { BotonAtras(); });
}

void UIMenuMapas::ActualizarBotonesAtrasYAdelante() {
    // Sets the arrows for page 0 without reading the index, so a caller must have put the index
    // back to 0 first.
    const bool paginas = HayPaginas();
    MostrarMenuMapas(&_botonAtrasMapas->gameObject(), paginas);
    MostrarMenuMapas(&_botonAdelanteMapas->gameObject(), paginas);
    if (!paginas) return;
    _botonAtrasMapas->SetInteractable(false);
    _botonAdelanteMapas->SetInteractable(true);
}

void UIMenuMapas::BotonAtrasMapas() {
    // The index is not checked here. The previous arrow cannot be pressed on page 0, and that is
    // what keeps the index from reaching -1.
    const int pagina = _menuUIMapasNivelesSO->IndexMapaPagina() - 1;
    _menuUIMapasNivelesSO->SetIndexMapaPagina(pagina);
    _botonAtrasMapas->SetInteractable(pagina > 0);
    _botonAdelanteMapas->SetInteractable(true);
    _menuUIMapasNivelesSO->ActualizarBotonesMapas();
    engine::LogEvent("map_page", {{"page", pagina}});
    AudioManagerSO::AudiosUI(0);
}

void UIMenuMapas::BotonAdelanteMapas() {
    const int pagina = _menuUIMapasNivelesSO->IndexMapaPagina() + 1;
    _menuUIMapasNivelesSO->SetIndexMapaPagina(pagina);
    _botonAtrasMapas->SetInteractable(true);
    // Pages count from 0, so this compares the maps shown up to the end of this page with the
    // total. With 6 buttons and 13 maps, page 1 gives 12 < 13 and the arrow stays on; page 2 gives
    // 18 and turns it off.
    _botonAdelanteMapas->SetInteractable(_menuUIMapasNivelesSO->NumeroDeInstanciasMapas() * (pagina + 1) <
                                         _menuUIMapasNivelesSO->LengthBotonesMenuMapas());
    _menuUIMapasNivelesSO->ActualizarBotonesMapas();
    engine::LogEvent("map_page", {{"page", pagina}});
    AudioManagerSO::AudiosUI(0);
}

void UIMenuMapas::ActualizarIniciar() {
    _menuUIMapasNivelesSO->SetIndexMapaPagina(0);
    MostrarMenuMapas(_tiendaShop, false);
    MostrarMenuMapas(_menuPrincipal, false);
    MostrarMenuMapas(_menuNivelesMapas, true);
    MostrarMenuMapas(_menuUIMapasNivelesSO->ParentBotonesMapas(), true);
    _menuUIMapasNivelesSO->ActualizarBotonesMapas();
    ActualizarBotonesAtrasYAdelante();
    PanelMenuMapas(_menuPrincipal, false);
    PanelMenuMapas(_menuNivelesMapas, true);
    AudioManagerSO::AudiosUI(0);
}

void UIMenuMapas::BotonAtras() {
    // The arrows are left as they are; ActualizarIniciar sets them again when the screen next
    // opens.
    _menuUIMapasNivelesSO->SetIndexMapaPagina(0);
    MostrarMenuMapas(_menuUIMapasNivelesSO->ParentBotonesMapas(), false);
    MostrarMenuMapas(_menuNivelesMapas, false);
    MostrarMenuMapas(_menuNiveles, false);
    MostrarMenuMapas(_tiendaShop, true);
    MostrarMenuMapas(_menuPrincipal, true);
    PanelMenuMapas(_menuNivelesMapas, false);
    PanelMenuMapas(_menuPrincipal, true);
    AudioManagerSO::AudiosUI(1);
}
