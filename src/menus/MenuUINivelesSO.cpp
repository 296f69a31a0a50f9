/*
 * Turns saved progress into a reusable page of level buttons and turns a click on one of them into
 * a scene change. IniciarBotones creates the slots once. ActualizarBotonesNiveles then repaints
 * those same slots for the current page, sending each to Abierto or Cerrado. The chosen map is not
 * stored here but worked out from the map screen's slot and page whenever it is needed, so
 * painting and clicking must agree on that arithmetic. A click writes LevelManagerSO::nivel before
 * starting the transition. Slot pointers are raw and belong to the menu scene, so Limpiar has to
 * drop them when the scene goes.
 */
#include "menus/MenuUINivelesSO.h"

#include <algorithm>
#include <cstddef>

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "core/TransicionEscenas.h"
#include "core/TweenIDSo.h"
#include "level/LevelManagerSO.h"
#include "menus/BotonNiveles.h"
#include "menus/ContenedorDatos.h"
#include "menus/MenuUIMapasSO.h"
#include "persistence/Data3.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Sprite.h"
#include "play/Estrellas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIInputHandler.h"

namespace {

// A negative value would wrap to a huge index here, so callers test the sign or clamp before
// converting.
template <class T>
std::size_t NivelIdx(T i) {
    return static_cast<std::size_t>(i);
}

// Looks up one level's saved entry without copying it; null means the list is absent or the level
// lies outside it. The pointer refers into the saved list, so it must not be kept across a change
// to that list. T cannot be bool, because std::vector<bool> has no addressable elements.
template <class T>
const T* EntradaNivel(const std::optional<std::vector<T>>& lista, int nivel) {
    if (!lista || nivel < 0 || NivelIdx(nivel) >= lista->size()) return nullptr;
    return &(*lista)[NivelIdx(nivel)];
}

void MostrarObjetoNivel(engine::GameObject* objeto, bool visible) {
    if (objeto) objeto->SetActive(visible);
}

// The interface input handler of the scene that takes input now, if any.
engine::UIInputHandler* EntradaActivaNiveles(engine::Scene& scene) {
    engine::UIInputHandler* actual = nullptr;
    scene.ForEachObject([&actual](engine::GameObject& objeto) {
        // The walk visits the remaining objects too; this keeps the first match from being
        // replaced by a later one.
        if (actual) return;
        auto* handler = objeto.GetComponent<engine::UIInputHandler>();
        if (handler && handler->IsActiveAndEnabled()) actual = handler;
    });
    return actual;
}

}  // namespace

void MenuUINivelesSO::Load(engine::AssetReader& r) {
    r.Field("_spritesBotones", _spritesBotones);
    r.Field("_prefapsBotonNiveles", _prefapsBotonNiveles);
    r.Field("_prefapsParentBotones", _prefapsParentBotones);
    r.Optional("_numeroDeInstancias", _numeroDeInstancias);
    r.Optional("_numeroTotalDeNivelesPorMapa", _numeroTotalDeNivelesPorMapa);
    r.Field("_menuUIMapasSO", _menuUIMapasSO);
    r.Field("_contenedorDatos", _contenedorDatos);
    r.Field("_sceneIndex", _sceneIndex);
    r.Field("_tweenIDSoGeneric", _tweenIDSoGeneric);
}

void MenuUINivelesSO::Validate(std::vector<std::string>& problems) const {
    if (_spritesBotones.size() != kSprites)
        problems.push_back("_spritesBotones: " + std::to_string(_spritesBotones.size()) +
                           " faces; a level button needs six (open, 0..3 stars, locked)");
    if (_numeroDeInstancias < 0 || _numeroDeInstancias > 14)
        problems.push_back("_numeroDeInstancias: " + std::to_string(_numeroDeInstancias) + " is outside 0..14");
    // The scenery and the level flow take 42 levels to a map, and a page is never cut short.
    if (_numeroTotalDeNivelesPorMapa != LevelManagerSO::kNivelesPorMapa)
        problems.push_back("_numeroTotalDeNivelesPorMapa: " + std::to_string(_numeroTotalDeNivelesPorMapa) +
                           "; every map has " + std::to_string(LevelManagerSO::kNivelesPorMapa) + " levels");
    // The zero test also protects the modulo. Pages of 14 divide 42 into three full pages, while
    // pages of 5 would leave 2 levels over and are reported.
    if (_numeroDeInstancias > 0 && _numeroTotalDeNivelesPorMapa % _numeroDeInstancias != 0)
        problems.push_back("_numeroDeInstancias: " + std::to_string(_numeroTotalDeNivelesPorMapa) +
                           " levels do not fill pages of " + std::to_string(_numeroDeInstancias));
    if (!_prefapsBotonNiveles) problems.push_back("_prefapsBotonNiveles: no level button template");
    if (!_prefapsParentBotones) problems.push_back("_prefapsParentBotones: no container template");
    if (!_menuUIMapasSO) problems.push_back("_menuUIMapasSO: no map screen");
    if (!_contenedorDatos) problems.push_back("_contenedorDatos: no number texts");
    if (!_tweenIDSoGeneric) problems.push_back("_tweenIDSoGeneric: no tween group");
}

// Star counts sit directly after the open face in the sprite list, so a score worth 2 stars gives
// face 1 + 2 = 3.
int MenuUINivelesSO::SpriteEstrellas(int score) { return kSpriteSinEstrellas + MenuUIMapasSO::EstrellasDeScore(score); }

bool MenuUINivelesSO::Bloqueado(const Data3& datos, int nivel, int posicion) {
    const auto& abiertos = datos.nivelesDesbloqueado;
    // This test comes before the position 0 exemption, so the first level of a map is also locked
    // when the record has no entry for it. It covers the negative levels that arise before a map
    // is chosen.
    if (!abiertos || nivel < 0 || NivelIdx(nivel) >= abiertos->size()) return true;
    return !(*abiertos)[NivelIdx(nivel)] && posicion != 0;
}

int MenuUINivelesSO::MapaElegido() const {
    if (!_menuUIMapasSO) return 0;
    // The map slot counts from 1 and the page from 0, hence the final -1: slot 2 on page 1 with 3
    // maps per page is 2 + 3 × 1 - 1 = map 4. With no choice made yet the slot is 0, and page 0
    // yields -1.
    return _menuUIMapasSO->IndexBoton() + _menuUIMapasSO->NumeroDeInstancias() * _menuUIMapasSO->IndexMapaPagina() - 1;
}

int MenuUINivelesSO::NivelDeSlot(int index) const {
    // Must match the level ActualizarBotonesNiveles paints on the same slot, where s equals index
    // - 1. Map 4, page 2, slot 3 with 14 buttons and 42 levels gives 168 + 28 + 3 - 1 = level 198.
    return MapaElegido() * _numeroTotalDeNivelesPorMapa + _numeroDeInstancias * _indexNivelPagina + index - 1;
}

void MenuUINivelesSO::Iniciar(engine::GameObject* menuNiveles) {
    _indexNivelPagina = 0;
    IniciarBotones(menuNiveles);
}

void MenuUINivelesSO::IniciarBotones(engine::GameObject* menuNiveles) {
    // Sized in advance with nulls so that a slot's place in the vector stays its place on the page
    // even if a button fails to be made; the painting loop skips the nulls.
    _botonesNiveles.assign(NivelIdx(std::max(0, _numeroDeInstancias)), nullptr);
    engine::Engine& engine = menuNiveles->GetEngine();
    engine::GameObject* rejilla = engine.Instantiate(*_prefapsParentBotones, &menuNiveles->transform());
    parentBotonesNiveles = rejilla;
    rejilla->transform().SetSiblingIndex(1);
    for (int s = 0; s < _numeroDeInstancias; ++s) {
        engine::GameObject* objeto = engine.Instantiate(*_prefapsBotonNiveles, &rejilla->transform());
        auto* slot = objeto ? objeto->GetComponentInChildren<BotonNiveles>(true) : nullptr;
        if (!slot) {
            engine::ReportError("level screen", Name(), "_prefapsBotonNiveles: the button has no BotonNiveles");
            continue;
        }
        _botonesNiveles[NivelIdx(s)] = slot;
        objeto->SetName("BotonNivel" + std::to_string(s + 1));  // what a script clicks
        // Captures the slot, not a level: the level is worked out at click time, so one listener
        // serves every page. It also holds this asset's pointer, so the asset must outlive the
        // button.
        slot->boton->AddListener(*objeto, [this, s] { AccionBotonesMapas(s + 1); });
    }
}

void MenuUINivelesSO::ActualizarBotonesNiveles() {
    if (_numeroDeInstancias < 1) return;
    const Data3& datos = DatosSO::Datos3Juegos().Data3();
    const int mapa = MapaElegido();
    for (std::size_t s = 0; s < _botonesNiveles.size(); ++s) {
        BotonNiveles* slot = _botonesNiveles[s];
        if (!slot) continue;
        // The position is counted within the map and decides the printed number and the
        // first-level exemption; nivel below is counted over the whole game and indexes the saved
        // lists.
        const int posicion = _numeroDeInstancias * _indexNivelPagina + static_cast<int>(s);
        const int nivel = mapa * _numeroTotalDeNivelesPorMapa + posicion;
        if (Bloqueado(datos, nivel, posicion)) Cerrado(*slot, nivel);
        else Abierto(*slot, datos, nivel, posicion);
    }
}

// Slots are reused from page to page, so this must set again everything Cerrado changes, and the
// reverse. A widget handled in just one of them would keep the look of the previous level.
void MenuUINivelesSO::Abierto(BotonNiveles& slot, const Data3& datos, int nivel, int posicion) {
    slot.boton->SetInteractable(true);
    MostrarObjetoNivel(slot.block, false);
    slot.spriteBoton->SetSprite(Cara(kSpriteAbierto));
    // Numbering restarts on each map: position 28 shows 29 whatever the map.
    slot.textoNivel->SetText(TextoNumero(posicion + 1));
    slot.textoColeccionables->SetText(ContarColeccionablesNiveles(nivel));
    MostrarObjetoNivel(slot.fondoEstrellas, true);
    MostrarObjetoNivel(&slot.spriteEstrellas->gameObject(), true);
    // A level without a saved score is painted as 0, the face without stars.
    const std::int32_t* score = EntradaNivel(datos.score, nivel);
    slot.spriteEstrellas->SetSprite(Cara(SpriteEstrellas(score ? *score : 0)));
}

void MenuUINivelesSO::Cerrado(BotonNiveles& slot, int nivel) {
    // AccionBotonesMapas checks the slot's range but not the lock, so a locked level is kept from
    // being played by this switch.
    slot.boton->SetInteractable(false);
    MostrarObjetoNivel(slot.block, true);
    slot.textoNivel->SetText("");
    slot.textoColeccionables->SetText(ContarColeccionablesNiveles(nivel));
    slot.spriteBoton->SetSprite(Cara(kSpriteBloqueado));
    MostrarObjetoNivel(slot.fondoEstrellas, false);
    MostrarObjetoNivel(&slot.spriteEstrellas->gameObject(), false);
}

std::string MenuUINivelesSO::ContarColeccionablesNiveles(int index) const {
    int total = 0, comidos = 0;
    const auto* entrada = EntradaNivel(DatosSO::Datos3Juegos().Data3().listaColeccionables, index);
    // The list, the level's entry and its own flags may each be missing; in all three cases the
    // counts stay at 0. Five flags with two set give total 5 and comidos 2.
    if (entrada && *entrada && (*entrada)->coleccionables) {
        for (const bool comido : *(*entrada)->coleccionables) {
            ++total;
            comidos += comido ? 1 : 0;
        }
    }
    return TextoColeccionables(total, comidos);
}

void MenuUINivelesSO::AccionBotonesMapas(int index) {
    engine::GameObject* rejilla = parentBotonesNiveles.Get();
    // The grid reference is empty before Iniciar and after Limpiar, and a click then does nothing.
    if (!rejilla || index < 1 || index > _numeroDeInstancias) return;
    // Without the curtain the level cannot load: the screen stays as it is, clicks and all.
    if (!TransicionEscenas::transicionEscenas) {
        engine::ReportError("level screen", Name(), "no scene transition to leave for the level with");
        return;
    }
    engine::Scene& scene = rejilla->GetScene();
    engine::Engine& engine = scene.GetEngine();
    // No second click while the curtain comes in.
    if (engine::UIInputHandler* entrada = EntradaActivaNiveles(scene)) entrada->gameObject().SetActive(false);
    // Runs before the transition starts, so tweens begun by the transition are not caught by this
    // kill.
    if (_tweenIDSoGeneric) _tweenIDSoGeneric->TweenKillAll(false);
    // The gameplay scene learns the choice through this static, so it is set before the transition
    // is asked for.
    LevelManagerSO::nivel = NivelDeSlot(index);
    engine::LogEvent("level_chosen", {{"nivel", LevelManagerSO::nivel}});
    TransicionEscenas::transicionEscenas->TransicionEntrada(_sceneIndex);
    // Nothing falls while the level loads; building the level sets the world going again.
    if (auto* world = engine::PhysicsWorld::Of(engine)) world->SetMode(engine::SimulationMode2D::Script);
    AudioManagerSO::AudiosUI(0);
    if (AudioManagerSO::audioManagerSO) AudioManagerSO::audioManagerSO->CambiarMusica(1);
}

// With the slots gone, a repaint loops over nothing and a click returns early. The page index
// stays until Iniciar resets it.
void MenuUINivelesSO::Limpiar() {
    parentBotonesNiveles = nullptr;
    _botonesNiveles.clear();
}

// A missing face is reported and returned as null, which the callers pass straight on to
// SetSprite.
const engine::Sprite* MenuUINivelesSO::Cara(int index) const {
    if (index >= 0 && NivelIdx(index) < _spritesBotones.size()) return _spritesBotones[NivelIdx(index)];
    engine::ReportError("level screen", Name(), "_spritesBotones: no face " + std::to_string(index));
    return nullptr;
}

std::string MenuUINivelesSO::TextoNumero(int numero) const {
    if (_contenedorDatos) return _contenedorDatos->Numero(numero);
    return std::to_string(numero);
}

// The arguments come total first, but the fallback text puts the eaten count first: total 5 and
// comidos 2 read "2/5".
std::string MenuUINivelesSO::TextoColeccionables(int total, int comidos) const {
    if (_contenedorDatos) return _contenedorDatos->Coleccionables(total, comidos);
    return std::to_string(comidos) + "/" + std::to_string(total);
}
