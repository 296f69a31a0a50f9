/*
 * Shows the maps of one game, a page at a time, on a fixed row of button slots. Iniciar totals
 * stars and collectibles per map from the saved records, creates the row and its slots, and gives
 * each slot paused animations. ActualizarBotonesMapas must follow, and run again once the page
 * changes: it works out the map of each slot, paints it open or locked and restarts the animations
 * of the open ones. A click turns the slot back into a map, stores the choice and switches to the
 * level panel. Limpiar ends the animations and lets go of the scene objects.
 */
#include "menus/MenuUIMapasSO.h"

#include <algorithm>
#include <cstddef>

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "level/TiposDeEnemigosSo.h"
#include "menus/BotonMapas.h"
#include "menus/MenuUINivelesSO.h"
#include "persistence/Data3.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenService.h"
#include "play/Estrellas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// The enemy's sprites on a map button.
constexpr int kSpriteCuerpoMapa = 0;
constexpr int kSpriteOjosMapa = 1;
// The highest sprite index in use, which is why Validate compares each enemy's sprite count with
// it.
constexpr int kSpriteParpadeoMapa = 2;

// The blink: eyes open for 0.5..1 s, then the blink pose for 1.5..2 s, the first loop after
// 0.5..1.5 s so the buttons of a page never blink together. The pulse squeezes the body to 95 %
// of its width and back every second.
constexpr float kAbiertosMinMapa = 0.5f, kAbiertosMaxMapa = 1.0f;
constexpr float kParpadeoMinMapa = 1.5f, kParpadeoMaxMapa = 2.0f;
constexpr float kInicioMinMapa = 0.5f, kInicioMaxMapa = 1.5f;
constexpr float kPulsoEscalaMapa = 0.95f, kPulsoDuracionMapa = 0.5f;

// Casts without checking. Callers must rule out negative values first, since -1 would become a
// huge position.
template <class T>
std::size_t MapaIdx(T i) {
    return static_cast<std::size_t>(i);
}

// The entry of level `nivel` in a saved per-level array, or null outside it.
template <class T>
const T* EntradaMapa(const std::optional<std::vector<T>>& lista, int nivel) {
    // A saved array may be absent or shorter than the game's level count; with null the counters
    // can treat such a level as having nothing.
    if (!lista || nivel < 0 || MapaIdx(nivel) >= lista->size()) return nullptr;
    return &(*lista)[MapaIdx(nivel)];
}

// The branch at its size beside the body, as the enemy wears it in a level: both pictures are
// drawn at the body image's scale.
void TamanoRamo(engine::RectTransform& ramo, const BotonMapas& slot) {
    const engine::Sprite* cuerpo = slot.imageUIEnemigo->GetSprite();
    const engine::Sprite* adorno = slot.imageUIEnemigoRamo->GetSprite();
    const auto* rect = slot.imageUIEnemigo->gameObject().GetComponent<engine::RectTransform>();
    // If a picture or the rect is missing, the branch keeps the size it has.
    if (!cuerpo || !adorno || !rect) return;
    const engine::Vector2 lado = cuerpo->Size();
    const float mayor = std::max(lado.x, lado.y);
    // Written as a negation so that a NaN size is turned away too, along with the zero that would
    // be divided by below.
    if (!(mayor > 0.0f)) return;
    // The longer side of the body picture is fitted to the shorter side of its rect. A 200 by 100
    // body in an 80 by 90 rect gives 80 / 200 = 0.4, so a 50 by 30 branch is drawn 20 by 12.
    const float escala = std::min(rect->Width(), rect->Height()) / mayor;
    ramo.SetSizeDelta({adorno->Size().x * escala, adorno->Size().y * escala});
}

void TintarMapa(engine::Image* imagen, engine::Color color) {
    if (imagen) imagen->SetColor(color);
}

void MostrarObjetoMapa(engine::GameObject* objeto, bool visible) {
    if (objeto) objeto->SetActive(visible);
}

}  // namespace

void BotonesMenuMapas::Load(engine::AssetReader& r) {
    r.Optional("spriteGrassUI", spriteGrassUI);
    r.Optional("posicionUIEnemigoRamo", posicionUIEnemigoRamo);
    r.Optional("requisitoStarts", requisitoStarts);
}

void MenuUIMapasSO::Load(engine::AssetReader& r) {
    r.Field("_botonesMenuMapas", _botonesMenuMapas);
    r.Field("_prefapsBotonMapa", _prefapsBotonMapa);
    r.Field("_prefapsParentBotones", _prefapsParentBotones);
    r.Optional("_numeroDeInstancias", _numeroDeInstancias);
    r.Field("_menuUINivelesSO", _menuUINivelesSO);
    r.Field("_tiposDeEnemigosSo", _tiposDeEnemigosSo);
}

void MenuUIMapasSO::Validate(std::vector<std::string>& problems) const {
    if (_botonesMenuMapas.empty()) problems.push_back("_botonesMenuMapas: no map");
    // 0 is accepted and means a screen without slots: Paginas then answers 1 and
    // ActualizarBotonesMapas returns at once.
    if (_numeroDeInstancias < 0 || _numeroDeInstancias > 5)
        problems.push_back("_numeroDeInstancias: " + std::to_string(_numeroDeInstancias) + " is outside 0..5");
    if (!_prefapsBotonMapa) problems.push_back("_prefapsBotonMapa: no map button template");
    if (!_prefapsParentBotones) problems.push_back("_prefapsParentBotones: no container template");
    if (!_menuUINivelesSO) problems.push_back("_menuUINivelesSO: no level screen");
    // Enemies are paired with maps by index, so spare enemies are allowed, although the loop below
    // checks those as well.
    if (_tiposDeEnemigosSo.size() < _botonesMenuMapas.size())
        problems.push_back("_tiposDeEnemigosSo: " + std::to_string(_tiposDeEnemigosSo.size()) + " enemies for " +
                           std::to_string(_botonesMenuMapas.size()) + " maps");
    for (std::size_t i = 0; i < _tiposDeEnemigosSo.size(); ++i) {
        const TiposDeEnemigosSo* e = _tiposDeEnemigosSo[i];
        if (!e || e->spriteEnemigos.size() <= kSpriteParpadeoMapa)
            problems.push_back("_tiposDeEnemigosSo[" + std::to_string(i) +
                               "]: a map's enemy needs three sprites (body, eyes, blink)");
    }
    for (std::size_t i = 0; i < _botonesMenuMapas.size(); ++i) {
        if (_botonesMenuMapas[i].requisitoStarts < 0)
            problems.push_back("_botonesMenuMapas[" + std::to_string(i) + "].requisitoStarts: below 0");
    }
}

// A score of 0 or less is worth no stars and does not reach Estrellas::DeScore.
int MenuUIMapasSO::EstrellasDeScore(int score) { return score > 0 ? Estrellas::DeScore(score) : 0; }

int MenuUIMapasSO::NivelesPorMapa() const {
    // This count is also the stride used to find a map's levels in the saved arrays, so a wrong
    // value would credit stars to the wrong map. The 42 applies when no level screen is set.
    return _menuUINivelesSO ? _menuUINivelesSO->LengthTotalNivelesPorMapa() : 42;
}

int MenuUIMapasSO::Paginas() const {
    // Also keeps the division below from dividing by zero.
    if (_numeroDeInstancias <= 0) return 1;
    // Rounds up: 7 maps on 3 slots give (7 + 3 - 1) / 3 = 3 pages, the last with a single map.
    // With no maps the division gives 0, raised to 1.
    return std::max(1, (LengthBotonesMenuMapas() + _numeroDeInstancias - 1) / _numeroDeInstancias);
}

// The order matters at the end: AnimacionesMapas needs the row and slots that IniciarBotones has
// just made. The counts must exist before the first ActualizarBotonesMapas, which reads them by
// map index without a bounds check. Nothing is painted here.
void MenuUIMapasSO::Iniciar(engine::GameObject* menuNivelesMapas, engine::GameObject* menuNiveles) {
    _indexMapaPagina = 0;
    ContarEstrellas();
    ContarColeccionables();
    IniciarBotones(menuNivelesMapas, menuNiveles);
    AnimacionesMapas();
}

void MenuUIMapasSO::ContarEstrellas() { ContarEstrellas(DatosSO::Datos3Juegos().Data3()); }

void MenuUIMapasSO::ContarEstrellas(const Data3& datos) {
    const int mapas = LengthBotonesMenuMapas(), L = NivelesPorMapa();
    // Assigning rather than adding lets the count be repeated without doubling the totals.
    _estrellasPorMapa.assign(MapaIdx(mapas), 0);
    _estrellasTotalesActual = 0;
    for (int m = 0; m < mapas; ++m) {
        for (int j = 0; j < L; ++j) {
            // The levels of all maps lie in one array, map after map: with 42 levels per map,
            // level 3 of map 2 is entry 2 * 42 + 3 = 87, all counted from 0.
            if (const std::int32_t* score = EntradaMapa(datos.score, m * L + j))
                _estrellasPorMapa[MapaIdx(m)] += EstrellasDeScore(*score);
        }
        // The sum over all maps is what MostrarMapa holds against each map's unlock requirement.
        _estrellasTotalesActual += _estrellasPorMapa[MapaIdx(m)];
    }
}

void MenuUIMapasSO::ContarColeccionables() { ContarColeccionables(DatosSO::Datos3Juegos().Data3()); }

void MenuUIMapasSO::ContarColeccionables(const Data3& datos) {
    const int mapas = LengthBotonesMenuMapas(), L = NivelesPorMapa();
    _coleccionablesComidoPorMapa.assign(MapaIdx(mapas), 0);
    _coleccionablesTotalPorMapa.assign(MapaIdx(mapas), 0);
    for (int m = 0; m < mapas; ++m) {
        for (int j = 0; j < L; ++j) {
            const auto* entrada = EntradaMapa(datos.listaColeccionables, m * L + j);
            // The level may have no entry, an empty entry or an entry without a list. It then adds
            // to neither count, so a map's total covers just the levels with a saved list.
            if (!entrada || !*entrada || !(*entrada)->coleccionables) continue;
            // One flag per collectible: true, false, true adds 3 to the total and 2 to the eaten.
            for (const bool comido : *(*entrada)->coleccionables) {
                ++_coleccionablesTotalPorMapa[MapaIdx(m)];
                if (comido) ++_coleccionablesComidoPorMapa[MapaIdx(m)];
            }
        }
    }
}

void MenuUIMapasSO::IniciarBotones(engine::GameObject* menuNivelesMapas, engine::GameObject* menuNiveles) {
    // Slots start as null, and one whose template lacks a BotonMapas stays null, so list positions
    // keep matching slot numbers. Code that walks this list has to skip nulls.
    _botonesMapas.assign(MapaIdx(std::max(0, _numeroDeInstancias)), nullptr);
    // The panel must exist: it supplies the engine and becomes the parent of the row.
    engine::Engine& engine = menuNivelesMapas->GetEngine();
    engine::GameObject* fila = engine.Instantiate(*_prefapsParentBotones, &menuNivelesMapas->transform());
    parentBotonesMapas = fila;
    // Places the row right after the panel's first child.
    fila->transform().SetSiblingIndex(1);
    for (int s = 0; s < _numeroDeInstancias; ++s) {
        engine::GameObject* objeto = engine.Instantiate(*_prefapsBotonMapa, &fila->transform());
        auto* slot = objeto ? objeto->GetComponentInChildren<BotonMapas>(true) : nullptr;
        if (!slot) {
            engine::ReportError("map screen", Name(), "_prefapsBotonMapa: the button has no BotonMapas");
            continue;
        }
        _botonesMapas[MapaIdx(s)] = slot;
        objeto->SetName("BotonMapa" + std::to_string(s + 1));  // what a script clicks
        slot->sliderEstrellas->SetWholeNumbers(true);
        slot->sliderEstrellas->SetMinValue(0.0f);
        // This maximum is the same for every map, so it is set once. The other two sliders get
        // theirs whenever a map is painted.
        slot->sliderEstrellas->SetMaxValue(static_cast<float>(kEstrellasMaximasMapa));
        slot->sliderColeccionables->SetWholeNumbers(true);
        slot->sliderColeccionables->SetMinValue(0.0f);
        slot->sliderBlock->SetWholeNumbers(true);
        slot->sliderBlock->SetMinValue(0.0f);
        // The slot number is fixed in the handler, counted from 1, but the page is read at the
        // click, so one listener serves the slot on every page.
        slot->boton->AddListener(*objeto, [this, s, menuNivelesMapas, menuNiveles] {
            AccionBotonesMapas(s + 1, menuNivelesMapas, menuNiveles);
        });
    }
}

// Builds two endless animations per slot, a blink and a pulse. They are paused and not killed
// automatically, so the same ones can be stopped and restarted as pages change. The lists get one
// entry per slot before the early returns, so Abierto can index them even if nothing was built.
void MenuUIMapasSO::AnimacionesMapas() {
    const std::size_t n = _botonesMapas.size();
    _secuenciasMapas.assign(n, {});
    _tweensMapas.assign(n, {});
    _indexEnemigo.assign(n, 0);
    engine::GameObject* fila = parentBotonesMapas.Get();
    if (!fila) return;
    engine::Engine& engine = fila->GetEngine();
    auto* tweens = engine::TweenService::Of(engine);
    if (!tweens) return;
    engine::Random& azar = engine.GetRandom();
    for (std::size_t s = 0; s < n; ++s) {
        BotonMapas* slot = _botonesMapas[s];
        if (!slot) continue;
        const int i = static_cast<int>(s);
        // Drawn once per slot, so a slot keeps its own rhythm whichever map it shows.
        const float abiertos = azar.Range(kAbiertosMinMapa, kAbiertosMaxMapa);
        const float parpadeo = azar.Range(kParpadeoMinMapa, kParpadeoMaxMapa);
        const float inicio = azar.Range(kInicioMinMapa, kInicioMaxMapa);
        engine::Sequence blink = tweens->CreateSequence({.delay = inicio,
                                                         .ease = engine::Ease::Linear,
                                                         .loops = engine::kEndlessLoopsMax,
                                                         .loopType = engine::LoopType::Restart,
                                                         .target = &slot->gameObject(),
                                                         .autoKill = false,
                                                         .paused = true});
        // One loop is the open time plus the blink time: 0.75 s and 1.6 s make 2.35 s. The
        // callbacks carry the slot, not the map, and look up the enemy when they fire, so the
        // sequence stays usable after a page change.
        blink.AppendInterval(abiertos)
            .AppendCallback([this, i] { CambiarSpriteEnemigos(i, kSpriteParpadeoMapa); })
            .AppendInterval(parpadeo)
            .AppendCallback([this, i] { CambiarSpriteEnemigos(i, kSpriteOjosMapa); });
        _secuenciasMapas[s] = blink;
        _tweensMapas[s] = tweens->ScaleX(slot->imageUIEnemigo->transform(), kPulsoEscalaMapa,
                                         {.duration = kPulsoDuracionMapa,
                                          .ease = engine::Ease::Linear,
                                          .loops = engine::kEndlessLoopsMax,
                                          .loopType = engine::LoopType::Yoyo,
                                          .autoKill = false,
                                          .paused = true});
    }
}

void MenuUIMapasSO::ActualizarBotonesMapas() {
    if (_numeroDeInstancias <= 0) return;
    for (std::size_t s = 0; s < _botonesMapas.size(); ++s) {
        BotonMapas* slot = _botonesMapas[s];
        if (!slot) continue;
        // Old animations stop before the slot gets its new map. Slots that end up locked or hidden
        // stay still, because the restart happens in Abierto.
        if (s < _secuenciasMapas.size() && _secuenciasMapas[s].IsPlaying()) _secuenciasMapas[s].Pause();
        // Rewound rather than paused, since a pause could leave the body partly squeezed.
        if (s < _tweensMapas.size() && _tweensMapas[s].IsPlaying()) _tweensMapas[s].Rewind(false);
        // With 3 slots, page 2 begins at map 6, so slot 1 shows map 7, all counted from 0.
        const int mapa = static_cast<int>(s) + _numeroDeInstancias * _indexMapaPagina;
        // The last page can have fewer maps than slots; the spare slots are hidden.
        if (mapa < 0 || mapa >= LengthBotonesMenuMapas()) {
            slot->gameObject().SetActive(false);
            continue;
        }
        MostrarMapa(*slot, static_cast<int>(s), mapa);
        // Needed because an earlier page may have hidden this slot.
        slot->gameObject().SetActive(true);
    }
}

const TiposDeEnemigosSo* MenuUIMapasSO::Enemigo(int mapa) const {
    if (mapa < 0 || MapaIdx(mapa) >= _tiposDeEnemigosSo.size()) return nullptr;
    return _tiposDeEnemigosSo[MapaIdx(mapa)];
}

// Expects `mapa` to be a valid map, which ActualizarBotonesMapas has checked, and the counts to be
// filled. The parts common to both states are painted first; the star total then decides between
// Bloqueado and Abierto.
void MenuUIMapasSO::MostrarMapa(BotonMapas& slot, int s, int mapa) {
    const BotonesMenuMapas& datos = _botonesMenuMapas[MapaIdx(mapa)];
    if (const TiposDeEnemigosSo* enemigo = Enemigo(mapa)) {
        const auto& sprites = enemigo->spriteEnemigos;
        if (sprites.size() > kSpriteCuerpoMapa) slot.imageUIEnemigo->SetSprite(sprites[kSpriteCuerpoMapa]);
        if (sprites.size() > kSpriteOjosMapa) slot.imageUIEnemigoOjos->SetSprite(sprites[kSpriteOjosMapa]);
        slot.imageUIEnemigoRamo->SetSprite(enemigo->spriteRamo);
    }
    if (auto* ramo = slot.imageUIEnemigoRamo->gameObject().GetComponent<engine::RectTransform>()) {
        ramo->SetAnchoredPosition(datos.posicionUIEnemigoRamo);
        // Must come after the sprites are set, because it measures the pictures the slot holds
        // now.
        TamanoRamo(*ramo, slot);
    }
    slot.grassUI->SetSprite(datos.spriteGrassUI);
    const int comidos = _coleccionablesComidoPorMapa[MapaIdx(mapa)];
    const int total = _coleccionablesTotalPorMapa[MapaIdx(mapa)];
    slot.textoColeccionables->SetText(std::to_string(comidos) + "/" + std::to_string(total));
    // Set before the value, so that the new value is not held against the range of the map shown
    // before.
    slot.sliderColeccionables->SetMaxValue(static_cast<float>(total));
    slot.sliderColeccionables->SetValue(static_cast<float>(comidos));
    // Reaching the requirement exactly is enough: with 60 required, 59 stars leave the map locked
    // and 60 open it.
    if (_estrellasTotalesActual < datos.requisitoStarts) Bloqueado(slot, mapa);
    else Abierto(slot, s, mapa);
}

void MenuUIMapasSO::Bloqueado(BotonMapas& slot, int mapa) {
    const int requisito = _botonesMenuMapas[MapaIdx(mapa)].requisitoStarts;
    // The text's parent is switched, so whatever sits beside the text under it goes too. A text
    // without a parent is left as it is.
    MostrarObjetoMapa(slot.textStarts->transform().Parent() ? &slot.textStarts->transform().Parent()->gameObject()
                                                            : nullptr,
                      false);
    MostrarObjetoMapa(slot.block, true);
    slot.boton->SetInteractable(false);
    MostrarObjetoMapa(slot.estrellasYColeccionable, false);
    slot.textStartsBlock->SetText(std::to_string(_estrellasTotalesActual) + "/" + std::to_string(requisito));
    slot.sliderBlock->SetMaxValue(static_cast<float>(requisito));
    slot.sliderBlock->SetValue(static_cast<float>(_estrellasTotalesActual));
    // Grey stays on the images until Abierto paints them white, as the slots are reused from page
    // to page.
    for (engine::Image* imagen : {slot.imageUIEnemigo, slot.imageUIEnemigoOjos, slot.grassUI, slot.imageUIEnemigoRamo})
        TintarMapa(imagen, _colorGris);
}

void MenuUIMapasSO::Abierto(BotonMapas& slot, int s, int mapa) {
    const int estrellas = _estrellasPorMapa[MapaIdx(mapa)];
    slot.textStarts->SetText(std::to_string(estrellas) + "/" + std::to_string(kEstrellasMaximasMapa));
    slot.sliderEstrellas->SetValue(static_cast<float>(estrellas));
    MostrarObjetoMapa(slot.textStarts->transform().Parent() ? &slot.textStarts->transform().Parent()->gameObject()
                                                            : nullptr,
                      true);
    MostrarObjetoMapa(slot.block, false);
    slot.boton->SetInteractable(true);
    MostrarObjetoMapa(slot.estrellasYColeccionable, true);
    // Undoes the grey that a locked map may have left on this slot.
    for (engine::Image* imagen : {slot.imageUIEnemigo, slot.imageUIEnemigoOjos, slot.grassUI, slot.imageUIEnemigoRamo})
        TintarMapa(imagen, engine::Color::White());
    // Stored before the restart, so the blink takes its eyes from the new map's enemy and not from
    // the one shown last.
    _indexEnemigo[MapaIdx(s)] = mapa;
    _secuenciasMapas[MapaIdx(s)].Restart(true);
    _tweensMapas[MapaIdx(s)].Restart(true);
}

void MenuUIMapasSO::AccionBotonesMapas(int index, engine::GameObject* menuNivelesMapas,
                                       engine::GameObject* menuNiveles) {
    // Slots count from 1 and maps from 0: slot 2 of page 1 with 3 slots is 2 + 3 * 1 - 1 = map 4.
    const int mapa = index + _numeroDeInstancias * _indexMapaPagina - 1;
    // Turned away before anything is stored, so the previous choice and the panels stay as they
    // were.
    if (index < 1 || index > _numeroDeInstancias || mapa >= LengthBotonesMenuMapas()) {
        engine::ReportError("map screen", Name(), "slot " + std::to_string(index) + " of page " +
                                                      std::to_string(_indexMapaPagina) + " shows no map");
        return;
    }
    // Stored before the level screen is refreshed and `_evento` runs, so both find the new choice
    // in place.
    _indexBoton = index;
    _indexMapaBoton = mapa;
    engine::LogEvent("map_chosen", {{"map", mapa}});
    if (_menuUINivelesSO) {
        MostrarObjetoMapa(_menuUINivelesSO->parentBotonesNiveles.Get(), true);
        _menuUINivelesSO->ActualizarBotonesNiveles();
    }
    MostrarObjetoMapa(menuNivelesMapas, false);
    MostrarObjetoMapa(menuNiveles, true);
    // Logged in the form MostrarPanel uses, but also for a null panel, which gets an empty name.
    engine::LogEvent("panel", {{"name", menuNivelesMapas ? menuNivelesMapas->Name() : ""}, {"open", false}});
    engine::LogEvent("panel", {{"name", menuNiveles ? menuNiveles->Name() : ""}, {"open", true}});
    // Runs once both panels have switched, so the callback meets the final state of the screen.
    if (_evento) _evento();
    AudioManagerSO::AudiosUI(0);
}

void MenuUIMapasSO::CambiarSpriteEnemigos(int index, int indexSprite) {
    // `index` is a slot; its map comes from `_indexEnemigo`. The tests make the call do nothing
    // when the lists are empty or too short.
    if (index < 0 || MapaIdx(index) >= _botonesMapas.size() || MapaIdx(index) >= _indexEnemigo.size()) return;
    BotonMapas* slot = _botonesMapas[MapaIdx(index)];
    const TiposDeEnemigosSo* enemigo = Enemigo(_indexEnemigo[MapaIdx(index)]);
    if (!slot || !enemigo || indexSprite < 0 || MapaIdx(indexSprite) >= enemigo->spriteEnemigos.size()) return;
    // The blink changes the eyes alone; body and branch keep the sprites MostrarMapa gave them.
    slot->imageUIEnemigoOjos->SetSprite(enemigo->spriteEnemigos[MapaIdx(indexSprite)]);
}

void MenuUIMapasSO::Limpiar() {
    // The blink's callbacks reach into the slots, so the animations go with them rather than
    // wait for a scene change that may not come (a scene unloaded without the curtain).
    for (engine::Sequence& s : _secuenciasMapas) s.Kill();
    for (engine::Tween& t : _tweensMapas) t.Kill();
    // With the counts gone MostrarMapa could not run, but the slot list is emptied as well, so
    // ActualizarBotonesMapas has nothing to walk until Iniciar is called again. The page number
    // and star total are left standing; Iniciar resets both.
    _estrellasPorMapa.clear();
    // Releases whatever the callback had captured.
    _evento = nullptr;
    // Lets go of the row without destroying it.
    parentBotonesMapas = nullptr;
    _botonesMapas.clear();
    _coleccionablesComidoPorMapa.clear();
    _coleccionablesTotalPorMapa.clear();
    _tweensMapas.clear();
    _indexEnemigo.clear();
    _secuenciasMapas.clear();
}
