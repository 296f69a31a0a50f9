#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class MenuUIPoderesJuegosSO;

// The powers shop panel: one card per power selects it, four buy buttons sell packs of the
// selected power for coins. The same panel serves the main menu and the in-level shop.
//
// Coins are the shared record's (Data1), counts the current variant's (Data2). A purchase saves
// both at once; a buy button is interactable only while its price is affordable, and a press
// that still arrives when it is not does nothing.
//
// The widget arrays are authored by the template that builds the panel; their sizes may differ
// (a panel with fewer cards sells fewer powers), and every loop stays within each array.
class UIPoderes : public engine::Behaviour {
public:
    static constexpr int kPacks = 4;
    static constexpr std::array<int, kPacks> _cantidadComprar{5, 25, 40, 100};
    static constexpr std::array<int, kPacks> _precios{100, 250, 500, 1000};
    static constexpr std::array<const char*, kPacks> _preciosTextos{"100", "250", "500", "1000"};
    static constexpr float kEscalaPulso = 1.1f;     // the count label's pulse after a purchase
    static constexpr float kDuracionPulso = 0.07f;  // seconds per half of the yo-yo

    // Authored.
    std::vector<engine::Button*> _botonesCompra;        // the four buy buttons, in pack order
    std::vector<engine::Image*> _spriteTipoDePoder;     // on each buy button: the selected power's icon
    std::vector<engine::Image*> _spritesFondosPoderes;  // on each buy button: its background
    std::vector<engine::Text*> _precioTexto;            // price label of each buy button
    std::vector<engine::Text*> _cantidadPoderesTexto;   // owned count, one per power
    std::vector<engine::Button*> _botonesCarta;         // card i selects power i
    std::vector<engine::Image*> _imageIcono;            // the icon of each card
    // Optional, one per card: the glow behind the chosen card, shown with it alone, which then
    // stands `kEscalaElegida` times larger than the others, so it reads as chosen and not as
    // unavailable (it takes no press).
    std::vector<engine::GameObject*> _marcasCarta;
    static constexpr float kEscalaElegida = 1.12f;
    engine::Button* botonSalir = nullptr;               // its action is attached by whoever makes the panel
    MenuUIPoderesJuegosSO* _menuUIPoderesJuegosSO = nullptr;

    engine::Color _colorNormal{1.0f, 1.0f, 1.0f, 1.0f};  // icon of a selectable card
    engine::Color _colorGris{0.7f, 0.7f, 0.7f, 1.0f};    // icon of the selected card

    // The selected power (the current page).
    int IndexPagina() const { return _indexPagina; }

    // The in-level opening: back to power 0, everything refreshed.
    void ActualizarTiendaBoton();
    // Count label of power `index` = its saved count (after a reward pack); ignores an index
    // without a label.
    void ActualizarTextos(int index);
    // Card `numero` selects its power.
    void BotonesCartas(int numero);
    // Buys pack `index` (0..3) of the selected power when affordable; logs `purchase`.
    void BotonComprarProducto(int index);

protected:
    // Before the first frame: page 0, refreshes, and the buttons' handlers.
    void Start() override;

private:
    void ActualizarTienda();
    void ActualizarBotones();
    void ActualizarTextosCantidades();
    void PulsoCantidad(int index);
    void RefrescarCoins();
    static int CantidadPoder(int index);

    int _indexPagina = 0;
};
