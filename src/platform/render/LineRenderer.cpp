#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Strip.h"

namespace engine {

LineRenderer::LineRenderer(const LineRendererDef& def) : def_(def), positions_(def.positions) {
    def_.positions.clear();
    def_.tileLength = std::max(def_.tileLength, 1e-3f);
    SetSortingOrder(def.sortingOrder);
    SetMaterial(def.material);
    strip_.reserve(std::max<size_t>(positions_.size(), 32));
}

void LineRenderer::SetPositionCount(int count) {
    const Vector3 fill = positions_.empty() ? Vector3{} : positions_.back();
    positions_.resize(static_cast<size_t>(std::max(count, 0)), fill);
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < PositionCount()) positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) { positions_.assign(positions.begin(), positions.end()); }

void LineRenderer::SetWidth(float start, float end) {
    def_.startWidth = std::max(start, 0.0f);
    def_.endWidth = std::max(end, 0.0f);
}

void LineRenderer::SetColors(Color start, Color end) {
    def_.startColor = start;
    def_.endColor = end;
}

void LineRenderer::Draw(RenderContext& context) {
    const int n = PositionCount();
    const float fade = Fade();
    if (n < 2 || fade <= 0.0f) return;
    strip_.resize(static_cast<size_t>(n));
    const Transform& t = transform();
    float total = 0.0f;
    for (int i = 0; i < n; ++i) {
        const Vector3 p = def_.useWorldSpace ? positions_[static_cast<size_t>(i)]
                                             : t.TransformPoint(positions_[static_cast<size_t>(i)]);
        if (i > 0) total += Vector3::Distance(p, strip_[static_cast<size_t>(i - 1)].position);
        strip_[static_cast<size_t>(i)].position = p;
        strip_[static_cast<size_t>(i)].u = total;  // the length so far, for now
    }
    const float offset = GetMaterial() ? GetMaterial()->GetVector(Material::kTextureOffset)[0] : 0.0f;
    for (StripPoint& s : strip_) {
        const float along = total > 0.0f ? s.u / total : 0.0f;
        s.width = mathf::Lerp(def_.startWidth, def_.endWidth, along);
        s.color = Color::Lerp(def_.startColor, def_.endColor, along);
        s.color.a *= fade;
        s.u = (def_.textureMode == LineTextureMode::Tile ? s.u / def_.tileLength : along) + offset;
    }
    Strip::Draw(context, def_.texture, strip_.data(), n);
}

}  // namespace engine
