/*
 * Forwards shop requests to the asset of the game variant selected at the moment of the call. Init
 * and the container accessors each ask Actual() again, so a change of variant takes effect at the
 * next call. The container itself is stored in the variant's asset, not here.
 */
#include "progression/MenuUIPoderesSO.h"

#include <cstddef>

#include "core/TipoDeJuego.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/ErrorReport.h"
#include "progression/MenuUIPoderesJuegosSO.h"

void MenuUIPoderesSO::Load(engine::AssetReader& r) { r.Field("_menuUIPoderesJuegosSo", _menuUIPoderesJuegosSo); }

void MenuUIPoderesSO::Validate(std::vector<std::string>& problems) const {
    if (_menuUIPoderesJuegosSo.size() < 2) problems.push_back("_menuUIPoderesJuegosSo: one shop per game variant (2)");
    for (std::size_t i = 0; i < _menuUIPoderesJuegosSo.size(); ++i)
        if (!_menuUIPoderesJuegosSo[i])
            problems.push_back("_menuUIPoderesJuegosSo[" + std::to_string(i) + "]: no shop asset");
}

MenuUIPoderesJuegosSO* MenuUIPoderesSO::Actual() const {
    const int variante = TipoDeJuego::TipoDeJuegoIndex();
    // The range is tested before the element is read: with two shops, variant 2 stops at the size
    // test. A null entry ends in the same report as a variant out of range.
    if (variante >= 0 && variante < static_cast<int>(_menuUIPoderesJuegosSo.size()) &&
        _menuUIPoderesJuegosSo[static_cast<std::size_t>(variante)])
        return _menuUIPoderesJuegosSo[static_cast<std::size_t>(variante)];
    engine::ReportError("powers shop", Name(),
                        "_menuUIPoderesJuegosSo: no shop for game variant " + std::to_string(variante));
    return nullptr;
}

void MenuUIPoderesSO::Init(engine::Transform* parentTiendaJuegos, engine::GameObject* menuPrincipal) {
    if (MenuUIPoderesJuegosSO* tienda = Actual()) tienda->Init(parentTiendaJuegos, menuPrincipal);
}

engine::GameObject* MenuUIPoderesSO::GetParentTiendaPoderes() const {
    const MenuUIPoderesJuegosSO* tienda = Actual();
    return tienda ? tienda->parentTiendaPoderes : nullptr;
}

void MenuUIPoderesSO::SetParentTiendaPoderes(engine::GameObject* parent) {
    if (MenuUIPoderesJuegosSO* tienda = Actual()) tienda->parentTiendaPoderes = parent;
}
