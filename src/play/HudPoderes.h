#pragma once

#include <array>
#include <vector>

#include "core/IListenerButtonNext.h"
#include "core/IListenerNext.h"
#include "core/IListenerReset.h"
#include "core/IListenerStart.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class MenuUIPoderesJuegosSO;
class PoolPersonajeSO;

// The level's powers panel: one button per power with its owned count, and the way into the
// powers shop, which pauses the game while it is open.
//
//   0 laser       the slingshot previews the flight, for the rest of the level
//   1 bigger      the character on the seat grows, gains 0.3 of mass and +20 slingshot force
//   2 low gravity the character on the seat falls at 0.3 gravity on layer 19
//
// Each power is used at most once per character (the laser once per level); a use spends one
// saved unit and saves at once. `poderesActivados` is what the slingshot, the characters, the
// roster and the bombs read; the roster clears flags 1 and 2 when the next character arrives.
class HudPoderes : public engine::Behaviour,
                   public IListenerStart,
                   public IListenerNext,
                   public IListenerReset,
                   public IListenerButtonNext {
public:
    // The powers by index: the buttons, the saved counts, the sounds and poderesActivados all
    // follow this order.
    static constexpr int kPoderLaser = 0;
    static constexpr int kPoderGrande = 1;
    static constexpr int kPoderGravedad = 2;
    static constexpr int kPoderes = 3;
    static constexpr float kDuracionSlide = 0.3f;
    static constexpr float kEscalaPulso = 1.1f;
    static constexpr float kDuracionPulso = 0.07f;
    static constexpr float kGravedadBaja = 0.3f;
    static constexpr int kLayerGravedadBaja = 19;
    static constexpr float kEscalaGrande = 1.2f;
    static constexpr float kDuracionPunch = 0.5f;
    static constexpr float kMasaExtra = 0.3f;
    static constexpr float kFuerzaExtra = 20.0f;

    // The scene's panel, from its creation until it goes.
    static inline HudPoderes* hudPoderes = nullptr;
    static void ResetStatics() { hudPoderes = nullptr; }

    // Whether power `index` acts on the current character; false with no panel in the scene
    // (menus, tools) or for an index out of range.
    static bool PoderActivo(int index);
    // The next character arrived on the seat: powers 1 and 2 end, the laser (0) stays.
    static void LlegadaPersonaje();

    // Authored.
    engine::GameObject* _tienda = nullptr;         // container of the in-level shop
    engine::GameObject* _hudCoins = nullptr;       // the coins display shown with the shop
    engine::GameObject* _hud = nullptr;            // the level's HUD, hidden with the shop open
    engine::GameObject* _hudBotones = nullptr;     // the level's HUD buttons, likewise
    std::vector<engine::GameObject*> _hudArriba;   // optional: the top counters, likewise
    engine::RectTransform* _hudPoderes = nullptr;  // the sliding panel; authored out of view
    std::vector<engine::Button*> _botonesPoder;    // one per power
    std::vector<engine::Image*> _iconosPoderes;
    std::vector<engine::Text*> _textoCantidadPoderes;
    engine::Button* _botonTiendaPoderes = nullptr;
    MenuUIPoderesJuegosSO* _menuUIPoderesJuegosSO = nullptr;
    PoolPersonajeSO* _personajes = nullptr;

    // Flag i: power i acts on the current character (power 0: on the rest of the level).
    std::array<bool, kPoderes> poderesActivados{};

    engine::Color _colorGris{0.7f, 0.7f, 0.7f, 1.0f};   // icon of a used power
    engine::Color _colorWhite{1.0f, 1.0f, 1.0f, 1.0f};  // icon of an available power

    ~HudPoderes() override;

    void IStart() override;
    void Next() override;
    void IReset() override;
    void ButtonNext() override;

    // A character is ready on the seat (or a pull was cancelled with characters left): shows.
    void HudPoderesAnimacionArriba();
    // The player pressed the slingshot: hides.
    void HudPoderesAnimacionAbajo();
    // Each power button usable when `activar` and its power is not in use; used ones grey.
    void ActivarDesactivarBotonesPoderes(bool activar);
    void ResetearPoderesActivados();

    // Power button `index`: spends one, saves, applies; nothing without units or when in use.
    void BotonAccionPoder(int index);
    void ActivarPoderes(int index);

    // The in-level shop: opening pauses (time scale 0), closing resumes with the new counts.
    void BotonTiendaPoderes();
    void BotonSalir();
    void ActualizarTextosHudPoderes();
    // The shop's close control while the in-level shop is open (the back key presses it), else null.
    engine::Button* BotonCerrarTiendaAbierta() const;

    const engine::Tween& TweenHudPoderes() const { return _tweenHudPoderes; }

protected:
    // Creation: publishes the panel.
    void Awake() override;

private:
    void ActualizarBotonesPoderes();
    void HudAnimaciones();
    void ActivarDesactivarUITienda(bool activador);
    void PulsoCantidad(int index);
    void MostrarCantidad(int index);

    engine::Tween _tweenHudPoderes;
};
