/*
 * Dresses the scenery from the catalogue entry of one map and cuts the grass row open over the
 * current level's ponds. Awake, Execute, Next and Back lead to CambiarFondo, which swaps the
 * sprites, writes the shader entries, picks the particle system, measures the tile width and
 * raises `_grassRecortado`. LeerEstanques supplies the sorted pond spans, and RecortarGrass crops
 * the row against them once the frame's updates are done.
 */
#include "actors/Ambiente.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "actors/ShadersMaterials.h"
#include "level/FondosSpritesSO.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "menus/MenuUIMapasSO.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SplineShape.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// The entries of the scenery's shader list.
constexpr int kEntradaTiempo = 0;
constexpr int kEntradaAlturaFondo = 1;
constexpr int kEntradaAlturaGrass = 2;
constexpr int kEntradaVelocidadGrass = 3;

// The grass row stands a little in front of the level's plane, so it passes the camera faster.
constexpr float kProfundidadGrass = -1.0f;

}  // namespace

float Ambiente::TiempoEnBucle(float t, float dt, float velocidad, float periodo) {
    // Written as a negation so that a NaN period is turned away along with zero and negative ones,
    // before the division below.
    if (!(periodo > 0.0f)) return 0.0f;
    const float avance = t + dt * velocidad;
    // The floor wraps in both directions: with period 1, an advance of 1.25 gives 0.25, and -0.25,
    // from a negative speed, gives 0.75.
    const float vuelta = avance - periodo * std::floor(avance / periodo);
    // Rounding can leave a hair outside the loop.
    return std::fmin(std::fmax(vuelta, 0.0f), periodo);
}

float Ambiente::PosicionTile(int i, int n, float w) {
    // Centred on 0: three tiles 4 wide stand at -4, 0 and 4, and four tiles 2 wide at -3, -1, 1
    // and 3.
    return -w * static_cast<float>(n - 1) / 2.0f + static_cast<float>(i) * w;
}

float Ambiente::XVistaEn(float x, float z, float camaraX, float camaraZ) {
    // A camera that is not behind both planes gives no usable projection, so x comes back
    // unchanged; this also keeps the divisor above zero.
    if (!(camaraZ < 0.0f && camaraZ < z)) return x;
    // Similar triangles from the camera: seen from x 0, z -10, a shore at x 5 falls on the plane
    // at z -1 at 5 * 9 / 10 = 4.5.
    return camaraX + (x - camaraX) * (z - camaraZ) / -camaraZ;
}

void Ambiente::Awake() {
    // Started first, because the scenery change on the next line already writes shader entries.
    if (_shadersSo) _shadersSo->IStart();
    CambiarFondoYSplineShape(LevelManagerSO::Mapa(LevelManagerSO::nivel));
    LeerEstanques();
}

// Cropping waits for LateUpdate so that it sees the position Camara::Update gave the camera this
// frame.
void Ambiente::LateUpdate() { RecortarGrass(); }

void Ambiente::LeerEstanques() {
    _estanques.clear();
    const NivelesSo* nivel = _levelManagerSO ? _levelManagerSO->NivelActual() : nullptr;
    if (!nivel) return;
    for (const PosicionesAgua& agua : nivel->posicionesAgua) _estanques.push_back({agua.X0(), agua.X1()});
    // RecortarGrass sweeps from left to right and stops at the first pond beyond a tile, which
    // works only in this order.
    std::sort(_estanques.begin(), _estanques.end(), [](engine::Vector2 a, engine::Vector2 b) { return a.x < b.x; });
}

void Ambiente::Pieza(engine::SpriteRenderer& pieza, const engine::SpriteRenderer& tile, float izquierda, float ancho,
                     float desde, float hasta) {
    if (&pieza != &tile) {
        pieza.SetSprite(tile.GetSprite());
        pieza.transform().SetLocalPosition(tile.transform().LocalPosition());
    }
    // The crop is a fraction of the tile's width: for a tile starting at x 10 and 4 wide, the part
    // from 11 to 13 becomes 0.25 to 0.75.
    pieza.SetCropX((desde - izquierda) / ancho, (hasta - izquierda) / ancho);
    pieza.SetEnabled(true);
}

void Ambiente::RecortarGrass() {
    // Without ponds one more pass still runs while the flag is up, so that tiles cropped for the
    // previous level become whole again.
    if (_estanques.empty() && !_grassRecortado) return;
    // The width stays 0 until CambiarFondo has measured a row, and Pieza divides by it.
    if (!(_anchoTile > 0.0f)) return;
    if (!_camara) _camara = engine::Camera::Main();
    // With nothing drawing the scene, no camera: the gaps stand over the ponds themselves.
    const engine::Vector3 ojo = _camara ? _camara->transform().Position() : engine::Vector3{};
    const float w = _anchoTile;
    size_t libres = 0;  // spares handed out
    bool recortado = false;
    for (engine::SpriteRenderer* tile : _grassSprite) {
        if (!tile->GetSprite()) continue;
        const engine::Vector3 p = tile->transform().Position();
        // The pivot is a fraction of the width: a tile 4 wide at x 2 with pivot 0.5 covers 0 to 4.
        const float izquierda = p.x - tile->GetSprite()->Pivot().x * w, fin = izquierda + w;
        float desde = izquierda;  // the start of ground not yet drawn
        int piezas = 0;
        // The first piece reuses the tile itself and later ones take spares. When the spares run
        // out, the piece is counted but not drawn.
        auto dibujar = [&](float hasta) {
            engine::SpriteRenderer* pieza = piezas == 0 ? tile : nullptr;
            if (!pieza && libres < _grassPiezas.size()) pieza = _grassPiezas[libres++];
            ++piezas;
            if (pieza) Pieza(*pieza, *tile, izquierda, w, desde, hasta);
        };
        // For a tile from 0 to 10 and a pond seen from 3 to 5, the loop draws 0 to 3 and moves
        // `desde` to 5; the call after it draws 5 to 10 with a spare.
        for (const engine::Vector2 e : _estanques) {
            const float orilla = XVistaEn(e.x, p.z, ojo.x, ojo.z), otra = XVistaEn(e.y, p.z, ojo.x, ojo.z);
            if (otra <= desde) continue;
            if (orilla >= fin) break;
            if (orilla > desde) dibujar(orilla);
            desde = std::max(desde, otra);
        }
        // Decided before the last piece is drawn: the tile is whole only if no pond has split it
        // or covered its left edge.
        const bool entero = piezas == 0 && desde <= izquierda;
        if (desde < fin) dibujar(fin);
        if (piezas == 0) tile->SetEnabled(false);
        recortado = recortado || !entero;
    }
    // Spares not handed out this frame may still show a piece from the last one.
    for (size_t i = libres; i < _grassPiezas.size(); ++i) _grassPiezas[i]->SetEnabled(false);
    _grassRecortado = recortado;
}

void Ambiente::Update() {
    // Real time: the grass keeps swaying through pauses and slow motion.
    _time = TiempoEnBucle(_time, GetEngine().GetTime().unscaledDeltaTime, tiempo, longitud);
    if (_shadersSo) _shadersSo->SetFloatIndex(kEntradaTiempo, _time);
}

void Ambiente::Execute() {
    if (_menuUIMapasSO) CambiarFondoYSplineShape(_menuUIMapasSO->IndexMapaBoton());
}

void Ambiente::Next() {
    CambiarFondo(LevelManagerSO::Mapa(LevelManagerSO::nivel));
    // Read again even if the map stays the same, because ponds belong to the level and not to the
    // map.
    LeerEstanques();
}

void Ambiente::Back() {
    if (_splineShapeController && _levelManagerSO && !_levelManagerSO->splineShapes.empty())
        _splineShapeController->SetProfile(_levelManagerSO->splineShapes[0]);
    CambiarFondo(0);
}

void Ambiente::CambiarFondoYSplineShape(int numero) {
    if (!MapaValido(numero)) return;
    const auto& estilos = _levelManagerSO->splineShapes;
    // MapaValido has already ruled out negative numbers. A map beyond the end of the profile list
    // keeps the current terrain style.
    if (_splineShapeController && numero < static_cast<int>(estilos.size()))
        _splineShapeController->SetProfile(estilos[static_cast<size_t>(numero)]);
    CambiarFondo(numero, true);
}

bool Ambiente::MapaValido(int index) const {
    if (!_levelManagerSO) {
        engine::ReportError("scenery", gameObject().Name(), "no level catalogue to take the scenery from");
        return false;
    }
    if (index >= 0 && index < _levelManagerSO->Mapas() && _levelManagerSO->fondosSpritesSO[static_cast<size_t>(index)])
        return true;
    engine::ReportError("scenery", gameObject().Name(),
                        "no scenery for map " + std::to_string(index) + " in the level catalogue");
    return false;
}

void Ambiente::CambiarFondo(int index, bool alEstarListo) {
    if (!MapaValido(index)) return;
    const FondosSpritesSO& f = *_levelManagerSO->fondosSpritesSO[static_cast<size_t>(index)];
    const int n = static_cast<int>(_grassSprite.size());
    if (n > 0) {
        _grassSprite[0]->SetSprite(f.grass);
        // The first tile may still carry a crop from the old row, which must not enter the width
        // measured next.
        _grassSprite[0]->SetCropX(0.0f, 1.0f);
        const float w = _grassSprite[0]->GetBounds().Size().x;
        for (int i = 0; i < n; ++i) {
            engine::SpriteRenderer* tile = _grassSprite[static_cast<size_t>(i)];
            tile->transform().SetLocalPosition({PosicionTile(i, n, w), f.posicionY, kProfundidadGrass});
            tile->SetSprite(f.grass);
        }
        _anchoTile = w;
        _grassRecortado = true;  // the next frame crops the new row afresh
    }
    if (_fondo && alEstarListo)
        _fondo->SetSpriteWhenReady(f.fondos);
    else if (_fondo)
        _fondo->SetSprite(f.fondos);
    if (_shadersSo) {
        _shadersSo->SetFloatIndex(kEntradaAlturaFondo, f.alturaOffset);
        _shadersSo->SetFloatIndex(kEntradaAlturaGrass, f.alturaGrass);
        _shadersSo->SetFloatIndex(kEntradaVelocidadGrass, f.velocidadGrass);
    }
    ActivarTipoDeParticula(index);
    engine::LogEvent("scenery", {{"map", index},
                                 {"fondo", f.fondos ? f.fondos->Name() : ""},
                                 {"particulas", static_cast<int>(f.tipoDeParticulas)}});
}

void Ambiente::ActivarTipoDeParticula(int index) {
    if (!MapaValido(index)) return;
    const FondosSpritesSO& f = *_levelManagerSO->fondosSpritesSO[static_cast<size_t>(index)];
    const int elegido = static_cast<int>(f.tipoDeParticulas);
    for (int i = 0; i < kTiposDeParticulas; ++i) {
        engine::ParticleSystem* sistema = _particleSystems[static_cast<size_t>(i)];
        if (!sistema) continue;
        const bool visible = i == elegido;
        sistema->gameObject().SetActive(visible);
        // Only the leaf effect takes its sprite and size range from the map; the other systems run
        // as they were authored.
        if (!visible || i != static_cast<int>(TipoDeParticulas::ParticulaHoja)) continue;
        sistema->SetFirstSpriteFrame(f._spriteParticula);
        sistema->SetStartSize({f.minMaxCurve.min, f.minMaxCurve.max});
    }
}
