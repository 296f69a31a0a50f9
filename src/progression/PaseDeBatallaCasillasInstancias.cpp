/*
 * Keeps the two rows of reward boxes in step with the saved record and carries out claims. Init
 * clones the boxes and ties each button to its box position; the row refresh and the claim both
 * turn that position into a reward index by adding `_indexPagina`, so the page must be set before
 * a row is refreshed. Level and claimed flags are read from DatosSO each time, with no copy kept
 * here. A claim marks the flag, has PaseDeBatallaSo grant the reward, saves both records and
 * repaints just its own box.
 */
#include "progression/PaseDeBatallaCasillasInstancias.h"

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "menus/ContenedorDatos.h"
#include "persistence/DatosSO.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/HudPaseDeBatalla.h"
#include "progression/PaseDeBatallaCasilla.h"
#include "progression/PaseDeBatallaSo.h"
#include "progression/Recompensas.h"

namespace {

// The new name goes on the clone's root, while the box component may sit on a child. Null comes
// back for a missing template, a failed clone or a template with no box component, and the callers
// skip such a box.
PaseDeBatallaCasilla* ClonarCasilla(engine::Behaviour& dueno, const engine::Template* plantilla,
                                    engine::Transform* padre, const std::string& nombre) {
    if (!plantilla) return nullptr;
    engine::GameObject* o = dueno.GetEngine().Instantiate(*plantilla, padre);
    if (!o) return nullptr;
    o->SetName(nombre);
    return o->GetComponentInChildren<PaseDeBatallaCasilla>(true);
}

void ColorImagen(engine::Image* imagen, const engine::Color& color) {
    if (imagen) imagen->SetColor(color);
}

}  // namespace

// Call it once: a second call would clone another set of boxes and overwrite the pointers to the
// first.
void PaseDeBatallaCasillasInstancias::Init(engine::Behaviour& dueno) {
    for (int s = 0; s < kCasillas; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const std::string n = std::to_string(s + 1);
        _paseDeBatallaCasillasGratis[i] =
            ClonarCasilla(dueno, _prefapCasillasGratis, _parentCasillasGratis, "CasillaGratis" + n);
        _paseDeBatallaCasillasPago[i] =
            ClonarCasilla(dueno, _prefapCasillasPago, _parentCasillasPago, "CasillaPago" + n);
        // The handler captures the box position, not a reward index; the page is added at the
        // press, so turning pages needs no rewiring. It also captures `this`, so this object must
        // stay at its address while the buttons can fire.
        if (PaseDeBatallaCasilla* c = _paseDeBatallaCasillasGratis[i]; c && c->botonesReclamar)
            c->botonesReclamar->AddListener(dueno, [this, s] { ActivarRecompensaGratis(s); });
        if (PaseDeBatallaCasilla* c = _paseDeBatallaCasillasPago[i]; c && c->botonesReclamar)
            c->botonesReclamar->AddListener(dueno, [this, s] { ActivarRecompensaPago(s); });
    }
}

int PaseDeBatallaCasillasInstancias::Niveles() const {
    return _paseDeBatallaSo ? _paseDeBatallaSo->LengthListaPaseDeBatallaGratis() : 0;
}

int PaseDeBatallaCasillasInstancias::NivelActual(int niveles) {
    return HudPaseDeBatalla::NivelLeido(DatosSO::Datos2Juegos().Data2().Nivel(), niveles);
}

// The pointer leads into the saved record itself, so a write through it changes the record; a
// claim relies on that.
std::vector<bool>* PaseDeBatallaCasillasInstancias::Reclamados(bool pago) {
    auto& productos = DatosSO::Datos2Juegos().Data2().ProductosReclamados();
    if (!productos) return nullptr;
    auto& flags = pago ? productos->ProductsReclamadosPago() : productos->ProductsReclamadosGratis();
    return flags ? &*flags : nullptr;
}

bool PaseDeBatallaCasillasInstancias::CheckNivel(int index, int indexPagina) const {
    // Box 2 of the page starting at 5 is reward 7, so it needs level 2 + 5 + 1 = 8.
    return NivelActual(Niveles()) >= index + indexPagina + 1;
}

void PaseDeBatallaCasillasInstancias::ActualizarPaseDeBatallaGratis() { ActualizarFila(false); }

void PaseDeBatallaCasillasInstancias::ActualizarPaseDeBatallaPago() { ActualizarFila(true); }

void PaseDeBatallaCasillasInstancias::ActualizarFila(bool pago) {
    if (!_paseDeBatallaSo) return;
    const auto& lista =
        pago ? _paseDeBatallaSo->listaPaseDeBatallaComprada : _paseDeBatallaSo->listaPaseDeBatallaGratis;
    const auto& casillas = pago ? _paseDeBatallaCasillasPago : _paseDeBatallaCasillasGratis;
    const std::vector<bool>* reclamados = Reclamados(pago);
    // Both tracks use the level read against the first track's length.
    const int nivel = NivelActual(Niveles());
    for (int s = 0; s < kCasillas; ++s) {
        PaseDeBatallaCasilla* c = casillas[static_cast<std::size_t>(s)];
        if (!c) continue;
        const int k = _indexPagina + s;
        // A track shorter than the page (content being edited) leaves the box empty.
        const bool existe = k < static_cast<int>(lista.size());
        c->gameObject().SetActive(existe);
        if (!existe) continue;
        const ListaPaseDeBatalla& r = lista[static_cast<std::size_t>(k)];
        const bool alcanzado = nivel >= k + 1;
        // The size test comes before the lookup because operator[] of a vector does no range
        // check; a missing flag counts as not claimed.
        const bool reclamado =
            reclamados && k < static_cast<int>(reclamados->size()) && (*reclamados)[static_cast<std::size_t>(k)];
        if (c->botonesReclamar) {
            c->botonesReclamar->SetInteractable(alcanzado && !reclamado);
            // The button's tint follows the level alone, whereas the picture and amount below also
            // go grey once claimed. With level 7 on the page starting at 5, rewards 5 and 6 are
            // reached, while 7 to 9 are grey and locked.
            ColorImagen(c->botonesReclamar->gameObject().GetComponent<engine::Image>(),
                        alcanzado ? _colorNormal : _colorGris);
        }
        const engine::Color& caja = alcanzado && !reclamado ? _colorNormal : _colorGris;
        ColorImagen(c->casillasImage, caja);
        if (c->textosCantidad) c->textosCantidad->SetColor(caja);
        if (c->imageCheck) c->imageCheck->gameObject().SetActive(alcanzado && reclamado);
        if (c->block) c->block->SetActive(!alcanzado);
        if (c->casillasImage) c->casillasImage->SetSprite(_paseDeBatallaSo->SpriteRecompensa(r));
        if (c->textosCantidad) {
            const int posicion = Recompensas::PosicionCantidad(r.Cantidad());
            c->textosCantidad->SetText(_contenedorDatos ? _contenedorDatos->TextoCantidad(posicion)
                                                        : NombreCantidad(r.Cantidad()));
        }
    }
}

bool PaseDeBatallaCasillasInstancias::ActivarRecompensaGratis(int index) { return Activar(false, index); }

bool PaseDeBatallaCasillasInstancias::ActivarRecompensaPago(int index) { return Activar(true, index); }

bool PaseDeBatallaCasillasInstancias::Activar(bool pago, int index) {
    if (!_paseDeBatallaSo || index < 0 || index >= kCasillas) return false;
    // Position 3 on the page starting at 10 is reward 13, which needs level 14.
    const int k = index + _indexPagina;
    const auto& lista =
        pago ? _paseDeBatallaSo->listaPaseDeBatallaComprada : _paseDeBatallaSo->listaPaseDeBatallaGratis;
    std::vector<bool>* reclamados = Reclamados(pago);
    // Tested again here, not left to the button: a press that arrives for a box that is not
    // claimable (a stale frame, a script) must not grant.
    if (!reclamados || k >= static_cast<int>(lista.size()) || k >= static_cast<int>(reclamados->size())) return false;
    if ((*reclamados)[static_cast<std::size_t>(k)] || NivelActual(Niveles()) < k + 1) return false;

    (*reclamados)[static_cast<std::size_t>(k)] = true;
    // The flag is already set and the grant only changes memory, so the saves below must come
    // after both: record 1 holds the coins and diamonds, record 2 the claimed flags and power
    // counts.
    if (pago)
        _paseDeBatallaSo->ObtenerRecompensaPasePago(k);
    else
        _paseDeBatallaSo->ObtenerRecompensaPaseGratis(k);
    DatosSO::GuardarDatos1();
    DatosSO::GuardarDatos2();

    const ListaPaseDeBatalla& r = lista[static_cast<std::size_t>(k)];
    const int tipo = r.TipoDeRecompensas();
    const bool conTipo = tipo >= 0 && tipo < static_cast<int>(_paseDeBatallaSo->eventosRecompensas.size());
    engine::LogEvent(
        "claim",
        {{"what", pago ? "pago" : "gratis"},
         {"index", k},
         {"reward",
          conTipo ? _paseDeBatallaSo->eventosRecompensas[static_cast<std::size_t>(tipo)].nombreRecompensa : ""},
         {"amount", static_cast<int>(r.Cantidad())}});
    const auto& casillas = pago ? _paseDeBatallaCasillasPago : _paseDeBatallaCasillasGratis;
    // A claim changes no level, so the other boxes keep their state and repainting this one is
    // enough.
    if (PaseDeBatallaCasilla* c = casillas[static_cast<std::size_t>(index)]) {
        if (c->botonesReclamar) c->botonesReclamar->SetInteractable(false);
        ColorImagen(c->casillasImage, _colorGris);
        if (c->textosCantidad) c->textosCantidad->SetColor(_colorGris);
        if (c->imageCheck) c->imageCheck->gameObject().SetActive(true);
    }
    AudioManagerSO::AudiosUI(0);
    return true;
}
