/*
 * Runs the missions screen: it pages through the list, opens and closes the panel, and shows how
 * many finished missions wait to be claimed. The page position is held by
 * `_misionesCasillasInstancias` as the index of the first mission shown, so the arrows move it by
 * a whole page of slots. The waiting count is worked out anew on each call, so the badge changes
 * only when MensajeReclamar runs.
 */
#include "progression/Misiones.h"

#include <string>

#include "audio/AudioManagerSO.h"
#include "menus/MenuEventos.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MisionesSo.h"

namespace {

constexpr int kPaso = MisionesCasillasInstancias::kCasillas;

void Interactuable(engine::Button* boton, bool on) {
    if (boton) boton->SetInteractable(on);
}

}  // namespace

void Misiones::Init() {
    // Created paused and without autoKill, so that MensajeReclamar can start and stop the same
    // pulse repeatedly.
    if (auto* tweens = engine::TweenService::Of(gameObject()); tweens && _imageMensajeReclamar)
        _tweenMensajeReclamar = tweens->Scale(_imageMensajeReclamar->transform(), kEscalaMensaje,
                                              {.duration = kDuracionPulso,
                                               .loops = engine::kEndlessLoops,
                                               .loopType = engine::LoopType::Yoyo,
                                               .target = this,
                                               .autoKill = false,
                                               .paused = true});
    if (_botonAtras) _botonAtras->AddListener(*this, [this] { BotonAtrasYAdelante(-kPaso); });
    if (_botonAdelante) _botonAdelante->AddListener(*this, [this] { BotonAtrasYAdelante(kPaso); });
    // The list and the first position go in before the arrows are judged and the slots are set up.
    _misionesCasillasInstancias._misionesSo = _misionesSo;
    _misionesCasillasInstancias._indexPagina = 0;
    ActualizarPaginas();
    _misionesCasillasInstancias.Init(*this);
    MensajeReclamar();
}

// With three missions finished and one of them already claimed, the result is 2.
int Misiones::PorReclamar() const {
    if (!_misionesSo) return 0;
    int c = 0;
    for (int i = 0; i < static_cast<int>(_misionesSo->listaMisionesSo.size()); ++i)
        c += !MisionesSo::Reclamada(i) && _misionesSo->Terminada(i) ? 1 : 0;
    return c;
}

void Misiones::MensajeReclamar() {
    const int c = PorReclamar();
    if (_imageMensajeReclamar) _imageMensajeReclamar->gameObject().SetActive(c > 0);
    if (c > 0) {
        _tweenMensajeReclamar.Play();
        if (_textoCantidadReclamar) _textoCantidadReclamar->SetText(std::to_string(c));
    } else {
        _tweenMensajeReclamar.Pause();
    }
}

// Forward while another page follows: with a list that is a whole number of pages this is the
// same as "below the count less five", and a shorter last page stays reachable.
void Misiones::ActualizarPaginas() {
    // With 12 missions and five slots the pages start at 0, 5 and 10. At 5 the forward arrow is
    // on, since 10 is below 12; at 10 it is off, since 15 is not.
    Interactuable(_botonAtras, IndexPagina() > 0);
    Interactuable(_botonAdelante, IndexPagina() + kPaso < _misionesCasillasInstancias.Misiones());
}

void Misiones::BotonAtrasYAdelante(int numero) {
    const int pagina = IndexPagina() + numero;
    // Checks the target itself, apart from the arrows' state, so a step past either end leaves
    // page and sound alone.
    if (pagina < 0 || pagina >= _misionesCasillasInstancias.Misiones()) return;
    IndexPagina(pagina);
    ActualizarPaginas();
    ActualizarMisionesCasillas();
    AudioManagerSO::AudiosUI(0);
}

void Misiones::Abrir() {
    MostrarPanel(_menuPrincipal, false);
    MostrarPanel(_misiones, true);
    AudioManagerSO::AudiosUI(0);
}

void Misiones::BotonSalir() {
    MostrarPanel(_misiones, false);
    MostrarPanel(_menuPrincipal, true);
    // Recounts on leaving, so that the badge reflects missions claimed while the panel was open.
    MensajeReclamar();
    AudioManagerSO::AudiosUI(1);
}
