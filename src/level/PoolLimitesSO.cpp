#include "level/PoolLimitesSO.h"

#include <algorithm>
#include <limits>

#include "core/TagManager.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"

namespace {

struct Extension {
    float x0 = std::numeric_limits<float>::max(), x1 = std::numeric_limits<float>::lowest();
    float y0 = std::numeric_limits<float>::max(), y1 = std::numeric_limits<float>::lowest();
    bool Vacia() const { return x0 > x1; }
    void Incluir(float x, float y) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
};

// Where the level's ground is: both the solid outlines and the drawn shapes, so neither a thing
// resting on the last bit of outline nor the visible earth reaches past the bounds.
Extension ExtensionDelSuelo(const NivelesSo& nivel) {
    Extension e;
    for (const EdgeCollider2DPoints& borde : nivel.edgeCollider2DPoints)
        for (engine::Vector2 p : borde.colliderEdges) e.Incluir(p.x, p.y);
    for (const PosicionesSplineShapes& forma : nivel.posicionesSplineShapes)
        for (const engine::Vector3& p : forma.posiciones) e.Incluir(p.x, p.y);
    return e;
}

PoolLimitesSO::Zona Caja(float x0, float y0, float x1, float y1) {
    return {{(x0 + x1) / 2.0f, (y0 + y1) / 2.0f}, {x1 - x0, y1 - y0}};
}

}  // namespace

std::array<PoolLimitesSO::Zona, PoolLimitesSO::kLados> PoolLimitesSO::Zonas(const NivelesSo& nivel) {
    Extension e = ExtensionDelSuelo(nivel);
    if (e.Vacia()) {
        // No terrain: a level on a flat ground of the usual size at the usual height.
        const float x = nivel.posicionCamara.x;
        e.Incluir(x - kMedioSueloSinTerreno, -12.0f);
        e.Incluir(x + kMedioSueloSinTerreno, -3.5f);
    }
    const float izquierda = e.x0 - kMargenLados, derecha = e.x1 + kMargenLados;
    const float suelo = e.y0 - kMargenSuelo, techo = e.y1 + kMargenTecho;
    std::array<Zona, kLados> zonas{};
    // The sides run the whole height and overlap the floor and the ceiling, so no corner is open.
    zonas[kIzquierda] = Caja(izquierda - kGrosor, suelo - kGrosor, izquierda, techo + kGrosor);
    zonas[kDerecha] = Caja(derecha, suelo - kGrosor, derecha + kGrosor, techo + kGrosor);
    zonas[kSuelo] = Caja(izquierda, suelo - kGrosor, derecha, suelo);
    zonas[kTecho] = Caja(izquierda, techo, derecha, techo + kGrosor);
    return zonas;
}

void PoolLimitesSO::Load(engine::AssetReader& r) { r.Field("_levelManagerSO", _levelManagerSO); }

void PoolLimitesSO::IStart() {
    engine::GameObject* limites = GetEngine()->CreateObject(kNombre);
    limites->SetTag(TagManager::TAG_LIMITES);
    engine::BoxCollider2DDef def;
    def.isTrigger = true;
    for (engine::BoxCollider2D*& caja : _cajas) caja = limites->AddComponent<engine::BoxCollider2D>(def);
    Colocar();
}

void PoolLimitesSO::Clear() { _cajas.fill(nullptr); }

void PoolLimitesSO::Colocar() {
    const NivelesSo* nivel = _levelManagerSO ? _levelManagerSO->NivelActual() : nullptr;
    if (!nivel || !_cajas[0]) {
        engine::ReportError("level", Name(), "no layout for level " + std::to_string(LevelManagerSO::nivel));
        return;
    }
    const std::array<Zona, kLados> zonas = Zonas(*nivel);
    for (size_t i = 0; i < zonas.size(); ++i) {
        _cajas[i]->SetOffset(zonas[i].centro);
        _cajas[i]->SetSize(zonas[i].tamano);
    }
}
