/*
 * Shows the saved level of one character type and of the slingshot, and sells the next level of
 * either for coins. Start brings tabs, arrows, gauges and animations into one matching state;
 * after that the button handlers drive everything. Both upgrade buttons go through Comprar, which
 * alters and saves the records, and then redraw their own half through MostrarNivel.
 * `_indexPagina` ties the page together: it picks the saved level, the sprites and the state of
 * the arrows. The helpers below hand out references into the DatosSO records, so writing through
 * them changes the record itself.
 */
#include "progression/MejorasUI.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <nlohmann/json.hpp>

#include "actors/PoolPersonajeSO.h"
#include "audio/AudioManagerSO.h"
#include "menus/ContenedorDatos.h"
#include "menus/MenuEventos.h"
#include "persistence/DatosSO.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/HudCoins.h"

namespace {

constexpr int kMejorasOjosAbiertos = 0;
constexpr int kMejorasOjosVuelo = 1;  // the wide-open look of the blink's second half

std::int32_t& MejorasCoins() { return DatosSO::Datos1Juegos().Data1().Coins(); }

// The saved level of character type `tipo`, or null when the record holds none for it.
std::int32_t* MejorasNivelPersonaje(int tipo) {
    // The list may be absent as well as shorter than the roster, and both cases end in null, so
    // callers test the result before reading it. The pointer leads into the record's own list; it
    // is fetched again for each use instead of being kept in a member.
    auto& niveles = DatosSO::Datos2Juegos().Data2().NivelesPersonajes();
    if (!niveles || tipo < 0 || tipo >= static_cast<int>(niveles->size())) return nullptr;
    return &(*niveles)[static_cast<std::size_t>(tipo)];
}

std::int32_t& MejorasNivelHonda() { return DatosSO::Datos2Juegos().Data2().NivelHonda(); }

void MejorasInteractuable(engine::Button* boton, bool on) {
    if (boton) boton->SetInteractable(on);
}

// With whole steps from 1 to 4, level 1 sits at the empty end of the gauge and level 4 at the full
// end. The range has to be set before the first MostrarNivel gives the slider a value.
void MejorasGauge(engine::Slider* slider) {
    if (!slider) return;
    slider->SetWholeNumbers(true);
    slider->SetMinValue(static_cast<float>(MejorasUI::kNivelMinimo));
    slider->SetMaxValue(static_cast<float>(MejorasUI::kNivelMaximo));
}

}  // namespace

// A saved 0 gives 1 and a saved 9 gives 4. Callers rely on this range: below the maximum, the
// result minus one is a valid index into the three prices.
int MejorasUI::NivelMostrado(std::int32_t guardado) { return std::clamp<int>(guardado, kNivelMinimo, kNivelMaximo); }

void MejorasUI::Start() {
    _indexPagina = 0;
    MejorasInteractuable(_botonAtras, false);
    // With a single type, or no roster at all, there is no second page and the forward arrow
    // starts disabled.
    MejorasInteractuable(_botonAdelante, Tipos() > 1);
    if (_panelHonda) _panelHonda->SetActive(false);
    if (_panelPersonaje) _panelPersonaje->SetActive(true);
    MejorasInteractuable(_botonSeleccionHonda, true);
    MejorasInteractuable(_botonSeleccionPersonajes, false);
    if (_iconoBotonHonda) _iconoBotonHonda->SetColor(engine::Color::White());
    if (_iconoBotonPersonajes) _iconoBotonPersonajes->SetColor(_colorGris);
    MejorasGauge(_sliderNivelPersonaje);
    MejorasGauge(_sliderNivelHonda);
    // Fills the tween and sequence handles that paging and tab switching use later.
    Animaciones();
    Actualizar();
    ActualizarDatosHonda();
}

void MejorasUI::Abrir() {
    MostrarPanel(_menuPrincipal, false);
    MostrarPanel(_menuMejoras, true);
    Actualizar();
    ActualizarDatosHonda();
    AudioManagerSO::AudiosUI(0);
}

void MejorasUI::Cerrar() {
    MostrarPanel(_menuMejoras, false);
    MostrarPanel(_menuPrincipal, true);
    AudioManagerSO::AudiosUI(1);
}

// --- animations ---------------------------------------------------------------------------

void MejorasUI::Animaciones() {
    // Without a tween service the pictures stay still and the handles keep their default state.
    auto* tweens = engine::TweenService::Of(gameObject());
    if (!tweens) return;
    // Yoyo returns to the starting scale, so a full pulse takes two runs of 0.5 seconds. The goal
    // is scale 1, so the movement shows only on a picture authored at another scale.
    const engine::TweenDef pulso{.duration = kDuracionPulso, .loops = engine::kEndlessLoops,
                                 .loopType = engine::LoopType::Yoyo, .target = this};
    if (_imagePersonaje) tweens->Scale(_imagePersonaje->transform(), kEscalaPulso, pulso);
    if (_imageHonda) tweens->Scale(_imageHonda->transform(), kEscalaPulso, pulso);

    // A slow blink: the two moments are drawn once, so each screen keeps its own rhythm.
    engine::Random& azar = GetEngine().GetRandom();
    // The two ranges do not overlap (1.0 to 1.3 and 1.7 to 2.5), so the first callback comes
    // before the second whatever is drawn, with 0.4 to 1.5 seconds between them.
    const float abrir = azar.Range(kAbrirOjosMin, kAbrirOjosMax);
    const float cerrar = azar.Range(kCerrarOjosMin, kCerrarOjosMax);
    _secuenciaPersonaje = tweens->CreateSequence({.loops = engine::kEndlessLoops, .target = this});
    // CambioSprite reads `_indexPagina` when the callback fires, so this one sequence serves every
    // page and need not be rebuilt on paging.
    _secuenciaPersonaje.InsertCallback(abrir, [this] { CambioSprite(kMejorasOjosAbiertos); });
    _secuenciaPersonaje.InsertCallback(cerrar, [this] { CambioSprite(kMejorasOjosVuelo); });

    // Without autoKill the tweens outlast their first run, which BotonSeleccion needs to play them
    // back and forth. The slingshot tab's tween runs at once because its panel starts hidden; the
    // character tab's waits, paused, at normal size.
    const engine::TweenDef pestana{.duration = kDuracionPestana, .target = this, .autoKill = false};
    if (_botonSeleccionHonda)
        _tweenBotonSeleccionHonda = tweens->Scale(_botonSeleccionHonda->transform(), kEscalaPestana, pestana);
    if (_botonSeleccionPersonajes) {
        engine::TweenDef pausada = pestana;
        pausada.paused = true;
        _tweenBotonSeleccionPersonaje =
            tweens->Scale(_botonSeleccionPersonajes->transform(), kEscalaPestana, pausada);
    }
}

// `index` picks the look of the eyes, the page picks the type. The bound check also covers an
// empty or unset roster, for which Tipos is 0.
void MejorasUI::CambioSprite(int index) {
    if (_imagePersonajeOjos && _personaje && _indexPagina < Tipos())
        _imagePersonajeOjos->SetSprite(_personaje->SpritePersonajeOjosUI(_indexPagina, index));
}

// Restarting gives the new page the full wait before its first change of eyes. If the old timing
// ran on, a page opened just before a callback would change its look almost at once.
void MejorasUI::CambiarAnimacionPersonaje() {
    _secuenciaPersonaje.Pause();
    CambioSprite(kMejorasOjosAbiertos);
    _secuenciaPersonaje.Restart();
}

// --- what is shown ------------------------------------------------------------------------

int MejorasUI::Tipos() const { return _personaje ? _personaje->PersonajeLength() : 0; }

// Redraws the character half only; the slingshot has its own refresh. With an empty roster the
// pictures stay as they are, but the level display is still updated.
void MejorasUI::Actualizar() {
    if (_personaje && _indexPagina < Tipos()) {
        if (_imagePersonaje) _imagePersonaje->SetSprite(_personaje->SpritePersonajeUI(_indexPagina));
        CambioSprite(kMejorasOjosAbiertos);
    }
    ActualizarDatosPersonaje();
}

void MejorasUI::ActualizarDatosPersonaje() {
    const std::int32_t* nivel = MejorasNivelPersonaje(_indexPagina);
    // A missing level is drawn as level 1 at price 100. MostrarNivel enables the button below the
    // maximum, so the disabling step has to come after it.
    MostrarNivel(nivel ? NivelMostrado(*nivel) : kNivelMinimo, _sliderNivelPersonaje, _textoNivelPersonaje,
                 _textoPrecioPersonaje, _botonMejoraPersonaje);
    // A type the record holds no level for has nothing to raise.
    if (!nivel) MejorasInteractuable(_botonMejoraPersonaje, false);
}

void MejorasUI::ActualizarDatosHonda() {
    MostrarNivel(NivelMostrado(MejorasNivelHonda()), _sliderNivelHonda, _textoNivelHonda, _textoPrecioHonda,
                 _botonMejoraHonda);
}

void MejorasUI::MostrarNivel(int nivel, engine::Slider* slider, engine::Text* texto, engine::Text* precio,
                             engine::Button* boton) const {
    // Expects a level in 1..4. The price table is read only below the maximum: level 2 reads index
    // 1, \"200\", while level 4 would read index 3, past the end.
    const bool maximo = nivel >= kNivelMaximo;
    if (slider) slider->SetValue(static_cast<float>(nivel));
    if (texto)
        texto->SetText(maximo ? kTextoMax
                              : (_contenedorDatos ? _contenedorDatos->Numero(nivel) : std::to_string(nivel)));
    if (precio) precio->SetText(maximo ? kTextoMax : _preciosTextos[static_cast<std::size_t>(nivel - 1)]);
    MejorasInteractuable(boton, !maximo);
}

// --- paging -------------------------------------------------------------------------------

void MejorasUI::BotonAdelante() { Paginar(+1); }
void MejorasUI::BotonAtras() { Paginar(-1); }

void MejorasUI::Paginar(int paso) {
    const int pagina = _indexPagina + paso;
    if (pagina < 0 || pagina >= Tipos()) return;  // a press past either end changes nothing
    // The new page is stored first, because the arrows, the redraw and the blink below all read
    // it.
    _indexPagina = pagina;
    MejorasInteractuable(_botonAtras, _indexPagina > 0);
    MejorasInteractuable(_botonAdelante, _indexPagina < Tipos() - 1);
    Actualizar();
    CambiarAnimacionPersonaje();
    AudioManagerSO::AudiosUI(0);
}

// --- buying -------------------------------------------------------------------------------

bool MejorasUI::Comprar(std::int32_t& nivel) {
    // A saved 0 counts as level 1, costs 100 and becomes 2. A saved 9 counts as 4 and is refused,
    // and the stored 9 is left as it is.
    const int actual = NivelMostrado(nivel);
    if (actual >= kNivelMaximo) return false;
    const int precio = _precios[static_cast<std::size_t>(actual - 1)];
    // Having exactly the price is enough and leaves 0 coins. Both refusals come before the first
    // write, so they leave the records untouched.
    if (MejorasCoins() < precio) return false;
    nivel = actual + 1;
    MejorasCoins() -= precio;
    // The goods first: should the second write fail, the player keeps what was paid for.
    DatosSO::GuardarDatos2();
    DatosSO::GuardarDatos1();
    // Runs after the subtraction so that the coin display picks up the new balance; it is skipped
    // when no display is registered.
    if (HudCoins* hud = HudCoins::hudCoins) {
        hud->ActualizarTextos();
        hud->AnimacionCoins();
    }
    return true;
}

void MejorasUI::BotonMejoraPersonaje() {
    std::int32_t* nivel = MejorasNivelPersonaje(_indexPagina);
    // A refused press ends here, with no event, redraw or sound. After a purchase `*nivel` already
    // holds the raised level, so the event reports the new level and the coins left.
    if (!nivel || !Comprar(*nivel)) return;
    engine::LogEvent("upgrade",
                     {{"target", "personaje"}, {"type", _indexPagina}, {"level", *nivel}, {"coins", MejorasCoins()}});
    ActualizarDatosPersonaje();
    AudioManagerSO::AudiosUI(3);
}

void MejorasUI::BotonMejoraHonda() {
    std::int32_t& nivel = MejorasNivelHonda();
    if (!Comprar(nivel)) return;
    // The slingshot has no types, so `type` is null, which keeps the same fields in both upgrade
    // events.
    engine::LogEvent("upgrade", {{"target", "honda"}, {"type", nullptr}, {"level", nivel}, {"coins", MejorasCoins()}});
    ActualizarDatosHonda();
    AudioManagerSO::AudiosUI(3);
}

// --- tabs ---------------------------------------------------------------------------------

void MejorasUI::BotonSeleccion() {
    // This is the state after the press, taken from the panel's own active flag, so no separate
    // field can disagree with it. Without a slingshot panel it is false and the character panel
    // stays shown.
    const bool hondaVisible = _panelHonda && !_panelHonda->ActiveSelf();
    if (_panelHonda) _panelHonda->SetActive(hondaVisible);
    if (_panelPersonaje) _panelPersonaje->SetActive(!hondaVisible);
    // The shown panel's tab is disabled, which leaves only the other one to press; the handler can
    // therefore toggle without knowing which tab was used.
    MejorasInteractuable(_botonSeleccionHonda, !hondaVisible);
    MejorasInteractuable(_botonSeleccionPersonajes, hondaVisible);
    if (_iconoBotonHonda) _iconoBotonHonda->SetColor(hondaVisible ? _colorGris : engine::Color::White());
    if (_iconoBotonPersonajes) _iconoBotonPersonajes->SetColor(hondaVisible ? engine::Color::White() : _colorGris);
    // The tab of the hidden panel is the enlarged one.
    _tweenBotonSeleccionHonda.Flip();
    _tweenBotonSeleccionHonda.Play();
    // The direction is read after the flip. On the first press the slingshot tween turns backwards
    // and shrinks its tab, so the character tab's tween plays forward and enlarges.
    if (_tweenBotonSeleccionHonda.IsBackwards())
        _tweenBotonSeleccionPersonaje.PlayForward();
    else
        _tweenBotonSeleccionPersonaje.PlayBackwards();
    AudioManagerSO::AudiosUI(0);
}
