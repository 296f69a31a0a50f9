/*
 * Has the shop built at start, then trades the main menu for it on a button press.
 */
#include "progression/UIMenuPoderes.h"

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "progression/MenuUIPoderesSO.h"

void UIMenuPoderes::Start() { menuUIPoderesSO->Init(_tiendaJuegos, _menuPrincipal); }

void UIMenuPoderes::BotonComprarPoderes() {
    if (_menuPrincipal) _menuPrincipal->SetActive(false);
    // Fetched at the press, and skipped when there is no shop container.
    if (engine::GameObject* tienda = menuUIPoderesSO->GetParentTiendaPoderes()) tienda->SetActive(true);
    AudioManagerSO::AudiosUI(0);
    engine::LogEvent("shop", {{"open", true}});
}
