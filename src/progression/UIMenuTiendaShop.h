#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class UIMenuPoderes;

// The currency shop of the menu scene, with two tabs. The coins tab exchanges diamonds for
// coins in six fixed packs, saved at once; the diamonds tab holds the rewarded advertisement's
// button and tells how diamonds are earned (the game sells nothing for money). Opening the shop
// closes every other screen of the menu that exists; closing it goes back to the main menu.
class UIMenuTiendaShop : public engine::Behaviour {
public:
    static constexpr int kPacks = 6;
    // Coins received and diamonds spent, by pack.
    static constexpr std::array<std::int32_t, kPacks> _precioCoins{100, 250, 500, 750, 1700, 4200};
    static constexpr std::array<std::int32_t, kPacks> _preciosCoinsDiamantes{50, 100, 150, 250, 500, 1200};

    // Authored. Those marked "may be absent" are tested before use.
    engine::GameObject* _menuPrincipal = nullptr;  // the main menu panel
    engine::GameObject* _tiendaMonedas = nullptr;  // the shop panel itself
    engine::GameObject* _menuOpciones = nullptr;   // may be absent
    engine::GameObject* _paseDeBatalla = nullptr;  // may be absent
    engine::GameObject* _tiendaMejoras = nullptr;  // may be absent
    engine::GameObject* _misiones = nullptr;       // may be absent
    engine::Button* _botonComprarDiamantes = nullptr;  // outside the shop: opens it on the diamonds tab
    engine::Button* _botonComprarCoins = nullptr;      // outside the shop: opens it on the coins tab
    engine::Button* _botonAtras = nullptr;
    UIMenuPoderes* uIMenuPoderes = nullptr;        // reaches the powers shop; may be absent
    engine::Button* _botonRecompensa = nullptr;    // the rewarded advertisement
    engine::Button* _botonDiamantes = nullptr;     // the diamonds tab
    engine::Button* _botonMonedas = nullptr;       // the coins tab
    engine::Image* _imageDiamantes = nullptr;
    engine::Image* _imageMoneda = nullptr;
    engine::GameObject* _tiendaDinero = nullptr;       // content of the diamonds tab
    engine::GameObject* _tiendaCambioCoins = nullptr;  // content of the coins tab
    // The six pack buttons of the coins tab, in pack order; each is dimmed while its pack
    // costs more diamonds than the balance. May be empty.
    std::array<engine::Button*, kPacks> _botonesPacks{};

    static inline const engine::Color _colorNormal{1, 1, 1, 1};
    static inline const engine::Color _colorGris{0.7f, 0.7f, 0.7f, 1};

    // Exchanges pack `index` (0..5); any other index, or too few diamonds, changes nothing and
    // saves nothing. Returns whether the exchange happened.
    bool ComprarCoins(int index);
    // Opens the shop: `activador` true on the diamonds tab, false on the coins tab.
    void BotonesTienda(bool activador);
    // Shows one tab: its button cannot be pressed and its icon is grey.
    void DiamantesMonedaTienda(bool activador);
    void BotonAtras();
    void ActualizarBotones();
    // Dims the packs the balance cannot pay for.
    void ActualizarPacks();

protected:
    void Start() override;
};
