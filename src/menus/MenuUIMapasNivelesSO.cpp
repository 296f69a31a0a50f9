/*
 * Routes the menu scene's calls to the map screen or level screen of the selected game. Two
 * parallel lists hold the screens, and one helper picks the entry by game index on each call; the
 * pick is not stored, so a change of game takes effect at the next call. When there is no entry
 * the helper reports it and gives null, and the forwarding methods then do nothing or answer 0 or
 * null. Limpiar works differently: it walks both lists in full.
 */
#include "menus/MenuUIMapasNivelesSO.h"

#include <cstddef>

#include "core/TipoDeJuego.h"
#include "menus/MenuUIMapasSO.h"
#include "menus/MenuUINivelesSO.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"

namespace {

template <class T>
T* DelJuegoMapasNiveles(const std::vector<T*>& lista, const std::string& asset, const char* campo) {
    // A negative index, one past the end and an empty entry all end in the same report, where
    // `campo` tells which list was at fault.
    const int juego = TipoDeJuego::TipoDeJuegoIndex();
    if (juego >= 0 && static_cast<std::size_t>(juego) < lista.size() && lista[static_cast<std::size_t>(juego)])
        return lista[static_cast<std::size_t>(juego)];
    engine::ReportError("menus", asset, std::string(campo) + ": nothing for game " + std::to_string(juego));
    return nullptr;
}

}  // namespace

void MenuUIMapasNivelesSO::Load(engine::AssetReader& r) {
    r.Field("_menuUIMapasSOs", _menuUIMapasSOs);
    r.Field("_menuUINivelesSO", _menuUINivelesSO);
}

void MenuUIMapasNivelesSO::Validate(std::vector<std::string>& problems) const {
    // One game number indexes both lists, so unequal lengths would leave a game with maps but no
    // levels, or the reverse.
    if (_menuUIMapasSOs.size() != _menuUINivelesSO.size())
        problems.push_back("_menuUINivelesSO: one level screen per map screen of _menuUIMapasSOs");
    for (std::size_t i = 0; i < _menuUIMapasSOs.size(); ++i)
        if (!_menuUIMapasSOs[i]) problems.push_back("_menuUIMapasSOs[" + std::to_string(i) + "]: empty entry");
    for (std::size_t i = 0; i < _menuUINivelesSO.size(); ++i)
        if (!_menuUINivelesSO[i]) problems.push_back("_menuUINivelesSO[" + std::to_string(i) + "]: empty entry");
}

MenuUIMapasSO* MenuUIMapasNivelesSO::Mapas() const {
    return DelJuegoMapasNiveles(_menuUIMapasSOs, Name(), "_menuUIMapasSOs");
}

MenuUINivelesSO* MenuUIMapasNivelesSO::Niveles() const {
    return DelJuegoMapasNiveles(_menuUINivelesSO, Name(), "_menuUINivelesSO");
}

void MenuUIMapasNivelesSO::IniciarBotonesMapas(engine::GameObject* menuNivelesMapas, engine::GameObject* menuNiveles,
                                               std::function<void()> action) {
    MenuUIMapasSO* mapas = Mapas();
    if (!mapas) return;
    // Handed over before the buttons are built, since their click handler runs it. The screen
    // keeps it until Limpiar or a later call replaces it; without a screen it is dropped.
    mapas->_evento = std::move(action);
    mapas->Iniciar(menuNivelesMapas, menuNiveles);
}

void MenuUIMapasNivelesSO::ActualizarBotonesMapas() {
    if (MenuUIMapasSO* mapas = Mapas()) mapas->ActualizarBotonesMapas();
}

void MenuUIMapasNivelesSO::IniciarBotonesNiveles(engine::GameObject* menuNiveles) {
    if (MenuUINivelesSO* niveles = Niveles()) niveles->Iniciar(menuNiveles);
}

void MenuUIMapasNivelesSO::ActualizarBotonesNiveles() {
    if (MenuUINivelesSO* niveles = Niveles()) niveles->ActualizarBotonesNiveles();
}

void MenuUIMapasNivelesSO::Limpiar() {
    // The selection may have changed since a screen was filled, so clearing the current game's
    // alone could leave pointers to scene objects in another.
    for (MenuUIMapasSO* mapas : _menuUIMapasSOs)
        if (mapas) mapas->Limpiar();
    for (MenuUINivelesSO* niveles : _menuUINivelesSO)
        if (niveles) niveles->Limpiar();
}

int MenuUIMapasNivelesSO::IndexMapaPagina() const {
    const MenuUIMapasSO* m = Mapas();
    // Without a screen this reads as the first page.
    return m ? m->IndexMapaPagina() : 0;
}

void MenuUIMapasNivelesSO::SetIndexMapaPagina(int page) {
    if (MenuUIMapasSO* m = Mapas()) m->SetIndexMapaPagina(page);
}

int MenuUIMapasNivelesSO::NumeroDeInstanciasMapas() const {
    const MenuUIMapasSO* m = Mapas();
    return m ? m->NumeroDeInstancias() : 0;
}

int MenuUIMapasNivelesSO::LengthBotonesMenuMapas() const {
    const MenuUIMapasSO* m = Mapas();
    return m ? m->LengthBotonesMenuMapas() : 0;
}

engine::GameObject* MenuUIMapasNivelesSO::ParentBotonesMapas() const {
    const MenuUIMapasSO* m = Mapas();
    // Null can also mean that the screen exists but has no row at present, as after its Limpiar.
    return m ? m->parentBotonesMapas.Get() : nullptr;
}

int MenuUIMapasNivelesSO::EstrellasTotalesActual() const {
    const MenuUIMapasSO* m = Mapas();
    return m ? m->EstrellasTotalesActual() : 0;
}

int MenuUIMapasNivelesSO::IndexNivelesPagina() const {
    const MenuUINivelesSO* n = Niveles();
    return n ? n->IndexNivelPagina() : 0;
}

void MenuUIMapasNivelesSO::SetIndexNivelesPagina(int page) {
    // Without a level screen the page is dropped, and IndexNivelesPagina goes on answering 0.
    if (MenuUINivelesSO* n = Niveles()) n->SetIndexNivelPagina(page);
}

int MenuUIMapasNivelesSO::NumeroDeInstanciasNiveles() const {
    const MenuUINivelesSO* n = Niveles();
    return n ? n->NumeroDeInstancias() : 0;
}

int MenuUIMapasNivelesSO::LengthTotalNivelesPorMapa() const {
    const MenuUINivelesSO* n = Niveles();
    return n ? n->LengthTotalNivelesPorMapa() : 0;
}

engine::GameObject* MenuUIMapasNivelesSO::ParentBotonesNiveles() const {
    const MenuUINivelesSO* n = Niveles();
    return n ? n->parentBotonesNiveles.Get() : nullptr;
}
