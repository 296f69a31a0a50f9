/*
 * Sells packs of the selected power and keeps the panel in step with the saved records. The page
 * index is the only state held here: card presses set it, and the refresh methods read it together
 * with the coins and counts, which come from the records each time and are never cached. A
 * purchase first checks everything, then changes both records in memory, updates the label and
 * coins display, saves, and finally redraws the buy buttons against the lower balance. Widgets are
 * fetched through a bounds-checked lookup, so absent ones are skipped.
 */
#include "progression/UIPoderes.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "persistence/DatosSO.h"
#include "persistence/SumaSaldo.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/HudCoins.h"
#include "progression/MenuUIPoderesJuegosSO.h"

namespace {

// The saved count of power `index`, or null when the record has no such power.
std::int32_t* CantidadGuardada(int index) {
    // The pointer leads into the record's own list, so writing through it changes what the next
    // save stores; use it at once rather than keeping it.
    auto& cantidades = DatosSO::Datos2Juegos().Data2().CantidadPoderes();
    // The sign test must come before the cast, which would turn -1 into a huge index.
    if (!cantidades || index < 0 || index >= static_cast<int>(cantidades->size())) return nullptr;
    return &(*cantidades)[static_cast<std::size_t>(index)];
}

// Returned by reference, so that subtracting from it changes the record in memory; only
// GuardarDatos1 saves it.
std::int32_t& Coins() { return DatosSO::Datos1Juegos().Data1().Coins(); }

// Gives null both for an index outside the array and for an empty entry, so one test at the caller
// covers both.
template <class T>
T* At(const std::vector<T*>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void UIPoderes::Start() {
    _indexPagina = 0;
    ActualizarTienda();
    ActualizarBotones();
    ActualizarTextosCantidades();
    // The kPacks bound keeps a panel with extra buttons from reading past the four prices. Each
    // handler captures its own copy of `i`, since the loop variable is gone by the time of a
    // press.
    for (int i = 0; i < static_cast<int>(_botonesCompra.size()) && i < kPacks; ++i)
        if (engine::Button* boton = At(_botonesCompra, i))
            boton->AddListener(*this, [this, i] { BotonComprarProducto(i); });
    for (int i = 0; i < static_cast<int>(_botonesCarta.size()); ++i)
        if (engine::Button* carta = At(_botonesCarta, i)) carta->AddListener(*this, [this, i] { BotonesCartas(i); });
}

void UIPoderes::ActualizarTiendaBoton() {
    _indexPagina = 0;
    ActualizarTienda();
    ActualizarTextosCantidades();
    ActualizarBotones();
}

void UIPoderes::ActualizarTextos(int index) {
    engine::Text* texto = At(_cantidadPoderesTexto, index);
    if (!texto) return;
    texto->SetText(std::to_string(CantidadPoder(index)));
}

void UIPoderes::BotonesCartas(int numero) {
    // The page changes first because both refreshes read it.
    _indexPagina = numero;
    ActualizarTienda();
    ActualizarBotones();
    AudioManagerSO::AudiosUI(0);
}

// The balance on screen follows the payment; a screen without a coins display has nothing to redraw.
void UIPoderes::RefrescarCoins() {
    HudCoins* hud = HudCoins::hudCoins;
    if (!hud) return;
    hud->ActualizarTextos();
    hud->AnimacionCoins();
}

void UIPoderes::BotonComprarProducto(int index) {
    if (index < 0 || index >= kPacks) return;
    const int precio = _precios[static_cast<std::size_t>(index)];
    std::int32_t* cantidad = CantidadGuardada(_indexPagina);
    // Both refusals come before any change, so nothing has to be undone. A power missing from the
    // record is refused even with enough coins, as there would be no count to credit.
    if (Coins() < precio || !cantidad) return;
    // With 300 coins, pack 1 costs 250: 50 coins remain, 25 units are added, and the last refresh
    // below disables all four buttons, the cheapest costing 100.
    Coins() -= precio;
    *cantidad = SumaSaldo(*cantidad, _cantidadComprar[static_cast<std::size_t>(index)]);
    ActualizarTextos(_indexPagina);
    PulsoCantidad(_indexPagina);
    RefrescarCoins();
    // The goods are written before the payment: should the second write not happen, the player
    // keeps what was paid for rather than losing the coins for nothing.
    DatosSO::GuardarDatos2();
    DatosSO::GuardarDatos1();
    engine::LogEvent("purchase", {{"power", _indexPagina}, {"pack", index}, {"coins", Coins()}});
    AudioManagerSO::AudiosUI(3);
    ActualizarTienda();
}

void UIPoderes::ActualizarTienda() {
    const MenuUIPoderesJuegosSO* iconos = _menuUIPoderesJuegosSO;
    for (int i = 0; i < static_cast<int>(_botonesCompra.size()) && i < kPacks; ++i) {
        // Without the icon asset the sprites stay as they are, while prices and buttons are still
        // updated.
        if (engine::Image* icono = At(_spriteTipoDePoder, i); icono && iconos)
            icono->SetSprite(iconos->SpritePoder(_indexPagina));
        if (engine::Image* fondo = At(_spritesFondosPoderes, i); fondo && iconos)
            fondo->SetSprite(iconos->SpriteFondo(_indexPagina));
        if (engine::Text* precio = At(_precioTexto, i)) precio->SetText(_preciosTextos[static_cast<std::size_t>(i)]);
        if (engine::Button* boton = At(_botonesCompra, i))
            boton->SetInteractable(Coins() >= _precios[static_cast<std::size_t>(i)]);
    }
}

void UIPoderes::ActualizarBotones() {
    for (int i = 0; i < static_cast<int>(_botonesCarta.size()); ++i) {
        // Each card gets its full state either way, which also restores the one chosen before.
        const bool elegida = i == _indexPagina;
        if (engine::Button* carta = At(_botonesCarta, i)) {
            carta->SetInteractable(!elegida);
            const float escala = elegida ? kEscalaElegida : 1.0f;
            carta->transform().SetLocalScale({escala, escala, 1.0f});
        }
        if (engine::Image* icono = At(_imageIcono, i)) icono->SetColor(elegida ? _colorGris : _colorNormal);
        if (engine::GameObject* marca = At(_marcasCarta, i)) marca->SetActive(elegida);
    }
}

void UIPoderes::ActualizarTextosCantidades() {
    for (int i = 0; i < static_cast<int>(_cantidadPoderesTexto.size()); ++i) ActualizarTextos(i);
}

// On unscaled time, so that it plays in the in-level shop, where the game is paused.
void UIPoderes::PulsoCantidad(int index) {
    engine::Text* texto = At(_cantidadPoderesTexto, index);
    auto* tweens = engine::TweenService::Of(gameObject());
    if (!texto || !tweens) return;
    engine::Transform& t = texto->transform();
    // A pulse still running from a quick earlier purchase is stopped and the scale reset, or the
    // new one would start from, and return to, an enlarged label.
    tweens->KillByTarget(t);
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    // Two yo-yo loops grow the label from 1.0 to 1.1 and bring it back, 0.14 seconds in all.
    tweens->Scale(t, kEscalaPulso,
                  {.duration = kDuracionPulso, .loops = 2, .loopType = engine::LoopType::Yoyo, .unscaledTime = true});
}

int UIPoderes::CantidadPoder(int index) {
    const std::int32_t* cantidad = CantidadGuardada(index);
    return cantidad ? *cantidad : 0;
}
