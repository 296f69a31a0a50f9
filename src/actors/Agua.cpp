#include "actors/Agua.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SplineShape.h"

namespace {

constexpr float kEpsilon = 1e-4f;  // metres: breakpoints closer than this are one
constexpr int kSinBorde = -1;      // a sprite index the profile has no picture for: no strip there
constexpr float kDosPi = 6.2831853f;

// The top of the ground at x: the highest of the outlines' segments that span x; the lowest
// float where none does (a pond with no ground under it shows whole).
float SueloEn(float x, const std::vector<EdgeCollider2DPoints>& suelo) {
    float y = std::numeric_limits<float>::lowest();
    for (const EdgeCollider2DPoints& borde : suelo) {
        const std::vector<engine::Vector2>& p = borde.colliderEdges;
        for (size_t i = 1; i < p.size(); ++i) {
            const engine::Vector2 a = p[i - 1], b = p[i];
            const float lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
            if (x < lo || x > hi) continue;
            const float t = hi - lo > kEpsilon ? (x - a.x) / (b.x - a.x) : 0.0f;
            y = std::max(y, hi - lo > kEpsilon ? a.y + (b.y - a.y) * t : std::max(a.y, b.y));
        }
    }
    return y;
}

// Where a segment crosses the height y, if it does strictly between its ends.
void Cruce(engine::Vector2 a, engine::Vector2 b, float y, std::vector<float>& cortes) {
    if ((a.y - y) * (b.y - y) >= 0.0f) return;
    cortes.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
}

}  // namespace

void Agua::Contorno(const std::array<float, 4>& rect, const std::vector<EdgeCollider2DPoints>& suelo,
                    std::vector<engine::Vector2>& out, std::vector<float>& cortes) {
    const float x0 = rect[0], y0 = rect[1], x1 = rect[2], y1 = rect[3];
    out.clear();
    cortes.clear();
    // The bottom of the water is the ground clamped to the rectangle, a straight line between
    // the ground's corners and where it crosses the bottom or the surface.
    cortes.push_back(x0);
    cortes.push_back(x1);
    for (const EdgeCollider2DPoints& borde : suelo) {
        const std::vector<engine::Vector2>& p = borde.colliderEdges;
        for (size_t i = 0; i < p.size(); ++i) {
            cortes.push_back(p[i].x);
            if (i == 0) continue;
            Cruce(p[i - 1], p[i], y1, cortes);
            Cruce(p[i - 1], p[i], y0, cortes);
        }
    }
    std::erase_if(cortes, [&](float x) { return x < x0 || x > x1; });
    std::sort(cortes.begin(), cortes.end());
    cortes.erase(std::unique(cortes.begin(), cortes.end(), [](float a, float b) { return b - a < kEpsilon; }),
                 cortes.end());
    auto fondo = [&](float x) { return std::clamp(SueloEn(x, suelo), y0, y1); };
    const auto mojado = [&](float x) { return fondo(x) < y1 - kEpsilon; };
    const auto primero = std::find_if(cortes.begin(), cortes.end(), mojado);
    if (primero == cortes.end()) return;  // all under the ground
    const auto ultimo = std::find_if(cortes.rbegin(), cortes.rend(), mojado).base() - 1;
    // The shore on either side: where the ground rises out of the water, or the rectangle's side.
    const float izquierda = primero == cortes.begin() ? x0 : *(primero - 1);
    const float derecha = ultimo + 1 == cortes.end() ? x1 : *(ultimo + 1);
    out.push_back({derecha, y1});
    out.push_back({izquierda, y1});
    // The polygon closes from the last bottom point back up to the first, the right shore.
    for (auto it = primero; it <= ultimo; ++it) out.push_back({*it, fondo(*it)});
}

void Agua::Colocar(const std::array<float, 4>& rect, const engine::SplineProfile* perfil,
                   const std::vector<EdgeCollider2DPoints>& suelo) {
    transform().SetLocalPosition({});
    _caja->SetOffset({(rect[0] + rect[2]) / 2.0f, (rect[1] + rect[3]) / 2.0f});
    _caja->SetSize({rect[2] - rect[0], rect[3] - rect[1]});
    Contorno(rect, suelo, _contorno, _cortes);
    engine::Spline& spline = _forma->GetSpline();
    spline.Clear();
    for (size_t i = 0; i < _contorno.size(); ++i) {
        const int p = static_cast<int>(i);
        spline.InsertPointAt(p, {_contorno[i].x, _contorno[i].y, 0.0f});
        // Only the surface, the first segment, carries the wavy strip.
        spline.SetSpriteIndex(p, i == 0 ? 0 : kSinBorde);
    }
    _forma->SetProfile(perfil);
    _forma->Regenerate();
    _fase = 0.0f;
    _forma->transform().SetLocalPosition({});
}

void Agua::Update() {
    _fase = std::fmod(_fase + GetEngine().GetTime().deltaTime, kPeriodo);
    _forma->transform().SetLocalPosition({0.0f, kOleaje * std::sin(kDosPi * _fase / kPeriodo), 0.0f});
}
