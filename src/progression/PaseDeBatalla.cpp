/*
 * Runs the battle pass screen: its pages of levels, the level and experience bar, and the badge
 * that counts rewards waiting to be claimed. The page position lives in the grid and is shared by
 * the texts, shields, slider and arrows, so a page turn changes it first and then refreshes what
 * depends on it. The experience bar and the badge do not depend on the page and are refreshed
 * apart from it. Init must run before the rest, since it gives the grid its assets and creates the
 * badge's tween.
 */
#include "progression/PaseDeBatalla.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "audio/AudioManagerSO.h"
#include "menus/ContenedorDatos.h"
#include "menus/MenuEventos.h"
#include "persistence/DatosSO.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/HudPaseDeBatalla.h"
#include "progression/PaseDeBatallaSo.h"

namespace {

constexpr int kPaso = PaseDeBatallaCasillasInstancias::kCasillas;

void Interactuable(engine::Button* boton, bool on) {
    if (boton) boton->SetInteractable(on);
}

}  // namespace

void PaseDeBatalla::Init() {
    PaseDeBatallaCasillasInstancias& grid = _paseDeBatallaCasillasInstancias;
    // The grid gets its assets and page before ActualizarPaginas makes the first call on it.
    grid._paseDeBatallaSo = _paseDeBatallaSo;
    grid._contenedorDatos = _contenedorDatos;
    grid._indexPagina = 0;
    Interactuable(_botonAtras, false);
    if (_botonAtras) _botonAtras->AddListener(*this, [this] { BotonAtrasYAdelante(-kPaso); });
    if (_botonAdelante) _botonAdelante->AddListener(*this, [this] { BotonAtrasYAdelante(kPaso); });
    ActualizarPaginas();

    if (auto* tweens = engine::TweenService::Of(gameObject())) {
        const engine::TweenDef pulso{.duration = kDuracionPulso,
                                     .loops = engine::kEndlessLoops,
                                     .loopType = engine::LoopType::Yoyo,
                                     .target = this};
        if (_imageMensajeReclamar) {
            // The badge's tween starts paused and is kept alive because MensajeReclamar plays and
            // pauses it again and again through the stored handle. The play button's pulse below
            // uses the plain definition and needs no handle.
            engine::TweenDef pausado = pulso;
            pausado.paused = true;
            pausado.autoKill = false;
            _tweenMensajeReclamar = tweens->Scale(_imageMensajeReclamar->transform(), kEscalaMensaje, pausado);
        }
        if (_rectBotonPlayGame1) tweens->Scale(_rectBotonPlayGame1->transform(), kEscalaBotonPlay, pulso);
    }
    grid.Init(*this);
    // The slider's range is set before ActualizarPaseDeBatalla gives it a value.
    SliderNivelPaseDebatalla();
    ActualizarPaseDeBatalla();
    ActualizarNivelFill();
    // This comes after the tween is created; run earlier, it would show the badge but have no
    // pulse to start.
    MensajeReclamar();
}

void PaseDeBatalla::ActualizarPaseDeBatalla() {
    ActualizarPaseDeBatallaGratis();
    ActualizarPaseDeBatallaPago();
    ActualizarTextosProductosNiveles();
    ActualizarSliderNivelPaseDebatalla();
}

void PaseDeBatalla::ActualizarNivelFill() {
    const int niveles = _paseDeBatallaCasillasInstancias.Niveles();
    const int nivel = PaseDeBatallaCasillasInstancias::NivelActual(niveles);
    // At the last level there is no further level to earn, so the bar is shown full whatever
    // experience is saved.
    const int exp = nivel < niveles ? HudPaseDeBatalla::ExperienciaLeida(DatosSO::Datos2Juegos().Data2().ExpActual())
                                    : HudPaseDeBatalla::kExperienciaMaxima;
    if (_sliderNivelFill) {
        _sliderNivelFill->SetMinValue(0.0f);
        _sliderNivelFill->SetMaxValue(static_cast<float>(HudPaseDeBatalla::kExperienciaMaxima));
        _sliderNivelFill->SetWholeNumbers(true);
        _sliderNivelFill->SetValue(static_cast<float>(exp));
    }
    if (_textoExperiencia)
        _textoExperiencia->SetText(_contenedorDatos ? _contenedorDatos->ExpPaseDeBatalla(exp)
                                                    : std::to_string(exp) + "/200");
    if (_textoNivel) _textoNivel->SetText(_contenedorDatos ? _contenedorDatos->Numero(nivel) : std::to_string(nivel));
}

int PaseDeBatalla::PorReclamar() const {
    const int niveles = _paseDeBatallaCasillasInstancias.Niveles();
    const int nivel = PaseDeBatallaCasillasInstancias::NivelActual(niveles);
    int c = 0;
    for (bool pago : {false, true}) {
        const std::vector<bool>* flags = PaseDeBatallaCasillasInstancias::Reclamados(pago);
        if (!flags) continue;
        // Only levels already reached count, and a flag list shorter than the level count is not
        // read past its end. At level 7, with 5 of the first 7 free rewards claimed, the free pass
        // adds 2; a pass without flags adds none.
        const int hasta = std::min({nivel, niveles, static_cast<int>(flags->size())});
        for (int k = 0; k < hasta; ++k) c += (*flags)[static_cast<std::size_t>(k)] ? 0 : 1;
    }
    return c;
}

void PaseDeBatalla::MensajeReclamar() {
    const int c = PorReclamar();
    if (_imageMensajeReclamar) _imageMensajeReclamar->gameObject().SetActive(c > 0);
    if (c > 0) {
        _tweenMensajeReclamar.Play();
        if (_textoCantidadReclamar)
            _textoCantidadReclamar->SetText(_contenedorDatos ? _contenedorDatos->Numero(c) : std::to_string(c));
    } else {
        _tweenMensajeReclamar.Pause();
    }
}

void PaseDeBatalla::SliderNivelPaseDebatalla() {
    if (!_sliderNivelPaseDeBatalla) return;
    _sliderNivelPaseDeBatalla->SetMinValue(0.0f);
    // The slider runs from the page's first box to its last, so `kPaso` boxes need a maximum of
    // `kPaso - 1`.
    _sliderNivelPaseDeBatalla->SetMaxValue(static_cast<float>(kPaso - 1));
    _sliderNivelPaseDeBatalla->SetWholeNumbers(true);
    _sliderNivelPaseDeBatalla->SetValue(0.0f);
}

void PaseDeBatalla::ActualizarSliderNivelPaseDebatalla() {
    if (_sliderNivelPaseDeBatalla) _sliderNivelPaseDeBatalla->SetValue(SliderFill());
}

float PaseDeBatalla::SliderFill() const {
    const int nivel = PaseDeBatallaCasillasInstancias::NivelActual(_paseDeBatallaCasillasInstancias.Niveles());
    const int pagina = IndexPagina();
    // Gives the box of the current level counted from the page's first: level 3 on page position 0
    // gives 2, the third box. A page not yet reached gives 0. A level beyond the page gives more
    // than `kPaso - 1`, as the result is not capped here.
    return pagina < nivel ? static_cast<float>(nivel - pagina - 1) : 0.0f;
}

bool PaseDeBatalla::CheckNivel(int index) const {
    return _paseDeBatallaCasillasInstancias.CheckNivel(index, IndexPagina());
}

void PaseDeBatalla::ActualizarTextosProductosNiveles() {
    for (int s = 0; s < kPaso; ++s) {
        const auto i = static_cast<std::size_t>(s);
        // Page positions and slots count from 0 but levels from 1, so slot 2 on page position 0 is
        // level 3.
        const int nivel = IndexPagina() + s + 1;
        if (engine::Text* t = _textoNivelesPaseBatalla[i])
            t->SetText(_contenedorDatos ? _contenedorDatos->Numero(nivel) : std::to_string(nivel));
        // The shields come only from `_contenedorDatos`; without it they keep their sprite, while
        // the numbers fall back to plain digits.
        if (engine::Image* escudo = _escudosNiveles[i]; escudo && _contenedorDatos)
            escudo->SetSprite(_contenedorDatos->EscudoNivel(CheckNivel(s) ? 0 : 1));
    }
}

void PaseDeBatalla::ActualizarPaginas() {
    const int niveles = _paseDeBatallaCasillasInstancias.Niveles();
    Interactuable(_botonAtras, IndexPagina() > 0);
    // The last page starts at `niveles - kPaso`, so the forward arrow goes off there. With fewer
    // levels than one page the difference is negative and the arrow is off from the start.
    Interactuable(_botonAdelante, IndexPagina() < niveles - kPaso);
}

void PaseDeBatalla::BotonAtrasYAdelante(int numero) {
    const int pagina = IndexPagina() + numero;
    // The turn is tested here too, whatever the arrows show. A refused turn returns before the
    // sound and leaves the page as it was.
    if (pagina < 0 || pagina > _paseDeBatallaCasillasInstancias.Niveles() - kPaso) return;
    // The new position must be stored before the refreshes, which read it back through
    // IndexPagina.
    IndexPagina(pagina);
    ActualizarPaginas();
    ActualizarPaseDeBatalla();
    AudioManagerSO::AudiosUI(0);
}

void PaseDeBatalla::Abrir() {
    MostrarPanel(_menuPrincipal, false);
    MostrarPanel(_paseDeBatalla, true);
    AudioManagerSO::AudiosUI(0);
}

void PaseDeBatalla::Botonsalir() {
    MostrarPanel(_paseDeBatalla, false);
    MostrarPanel(_menuPrincipal, true);
    // Recounted on leaving because rewards may have been claimed while the screen was open.
    MensajeReclamar();
    AudioManagerSO::AudiosUI(1);
}
