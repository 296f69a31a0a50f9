/*
 * Builds one variant's powers shop from its authored templates and hands out the picture of each
 * power. For the menu, the two-argument Init makes a hidden container, lets the one-argument Init
 * create the panel inside it, and then connects the exit button to BotonAtras. A level calls the
 * one-argument Init alone.
 */
#include "progression/MenuUIPoderesJuegosSO.h"

#include <cstddef>

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "progression/UIPoderes.h"

namespace {

const engine::Sprite* SpriteAt(const std::vector<const engine::Sprite*>& sprites, int index, const std::string& asset,
                               const char* field) {
    // The index is checked at both ends, so with three sprites an index of 3 or -1 is reported and
    // gives null.
    if (index >= 0 && index < static_cast<int>(sprites.size())) return sprites[static_cast<std::size_t>(index)];
    engine::ReportError("powers shop", asset,
                        std::string(field) + ": no sprite for power " + std::to_string(index) + " (it has " +
                            std::to_string(sprites.size()) + ")");
    return nullptr;
}

}  // namespace

void MenuUIPoderesJuegosSO::Load(engine::AssetReader& r) {
    r.Field("_prefapMenuUIPoderes", _prefapMenuUIPoderes);
    r.Optional("_nombreParent", _nombreParent);
    r.Optional("_prefapParent", _prefapParent);
    r.Optional("spritesUIPoderes", spritesUIPoderes);
    r.Optional("spritesFondosUIPoderes", spritesFondosUIPoderes);
}

void MenuUIPoderesJuegosSO::Validate(std::vector<std::string>& problems) const {
    if (!_prefapMenuUIPoderes) problems.push_back("_prefapMenuUIPoderes: no panel template");
    // Both lists are indexed by the same power number, so a length mismatch would leave some power
    // without an icon or a background.
    if (spritesUIPoderes.size() != spritesFondosUIPoderes.size())
        problems.push_back("spritesFondosUIPoderes: one background per icon of spritesUIPoderes");
}

void MenuUIPoderesJuegosSO::Init(engine::Transform* parentTiendaJuegos, engine::GameObject* menuPrincipal) {
    auto& engine = *GetEngine();
    parentTiendaPoderes = _prefapParent ? engine.Instantiate(*_prefapParent, parentTiendaJuegos)
                                        : engine.CreateObject(_nombreParent, parentTiendaJuegos);
    // A container made from the template needs the name set here; the plain object was already
    // created with it.
    parentTiendaPoderes->SetName(_nombreParent);
    parentTiendaPoderes->SetActive(false);
    Init(&parentTiendaPoderes->transform());
    // The listener keeps `menuPrincipal` as a plain pointer, so the main menu object must still
    // exist when the button is pressed.
    if (uIPoderes && uIPoderes->botonSalir)
        uIPoderes->botonSalir->AddListener(*parentTiendaPoderes, [this, menuPrincipal] { BotonAtras(menuPrincipal); });
}

void MenuUIPoderesJuegosSO::Init(engine::Transform* parentTiendaJuegos) {
    // Cleared first, so that a failed creation leaves null and not the panel of an earlier scene.
    uIPoderes = nullptr;
    if (!_prefapMenuUIPoderes) return;
    engine::GameObject* panel = GetEngine()->Instantiate(*_prefapMenuUIPoderes, parentTiendaJuegos);
    // The menu's container is already inactive at this point, so the search has to include
    // inactive objects.
    uIPoderes = panel ? panel->GetComponentInChildren<UIPoderes>(true) : nullptr;
    if (!uIPoderes) engine::ReportError("powers shop", Name(), "_prefapMenuUIPoderes: the panel has no UIPoderes");
}

void MenuUIPoderesJuegosSO::BotonAtras(engine::GameObject* menuPrincipal) {
    if (parentTiendaPoderes) parentTiendaPoderes->SetActive(false);
    if (menuPrincipal) menuPrincipal->SetActive(true);
    AudioManagerSO::AudiosUI(1);
    engine::LogEvent("shop", {{"open", false}});
}

const engine::Sprite* MenuUIPoderesJuegosSO::SpritePoder(int index) const {
    return SpriteAt(spritesUIPoderes, index, Name(), "spritesUIPoderes");
}

const engine::Sprite* MenuUIPoderesJuegosSO::SpriteFondo(int index) const {
    return SpriteAt(spritesFondosUIPoderes, index, Name(), "spritesFondosUIPoderes");
}
