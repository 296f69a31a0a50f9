#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"

namespace engine {

TrailRenderer::TrailRenderer(const TrailRendererDef& def) : def_(def) {
    def_.time = std::max(def_.time, 1e-3f);
    points_.resize(static_cast<size_t>(std::max(def_.maxPoints, 2)));
    strip_.resize(points_.size() + 1);
    SetSortingOrder(def.sortingOrder);
    SetMaterial(def.material);
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    // A trail switched off and on again starts afresh rather than drawing a line from where it was.
    Clear();
}

void TrailRenderer::Lay(Vector3 position) {
    if (count_ == static_cast<int>(points_.size())) {
        first_ = (first_ + 1) % count_;
        --count_;
    }
    ++count_;
    At(count_ - 1) = {position, 0.0f};
}

void TrailRenderer::Simulate(float deltaTime, float) {
    for (int i = 0; i < count_; ++i) At(i).age += deltaTime;
    while (count_ > 0 && At(0).age >= def_.time) {
        first_ = (first_ + 1) % static_cast<int>(points_.size());
        --count_;
    }
    if (!def_.emitting) return;
    const Vector3 here = transform().Position();
    if (count_ == 0 || Vector3::Distance(At(count_ - 1).position, here) >= def_.minVertexDistance) Lay(here);
}

void TrailRenderer::Draw(RenderContext& context) {
    const float fade = Fade();
    if (count_ == 0 || fade <= 0.0f) return;
    // Newest first: the object itself, then the laid points back to the oldest.
    int n = 0;
    auto add = [&](Vector3 p, float age) {
        const float t = mathf::Clamp01(age / def_.time);
        StripPoint& s = strip_[static_cast<size_t>(n++)];
        s.position = p;
        s.width = mathf::Lerp(def_.startWidth, def_.endWidth, t);
        s.color = Color::Lerp(def_.startColor, def_.endColor, t);
        s.color.a *= fade;
        s.u = t;
    };
    const Vector3 head = transform().Position();
    if (def_.emitting && Vector3::Distance(At(count_ - 1).position, head) > 1e-4f) add(head, 0.0f);
    for (int i = count_ - 1; i >= 0; --i) add(At(i).position, At(i).age);
    Strip::Draw(context, def_.texture, strip_.data(), n);
}

}  // namespace engine
