/*
 * Lines up the active children by width in two passes: the first measures the row, the second
 * places each child and moves x past it. Children without a rectangle take no space.
 */
#include "platform/ui/LayoutRow.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

template <class Fn>
void ForEachActiveChild(RectTransform& self, Fn&& fn) {
    Transform& t = self.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (!child.ActiveSelf()) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) fn(*rect);
    }
}

// Children are placed by their centre, whatever their own anchors said.
void PlaceCentre(RectTransform& rect, Vector2 centre) {
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    // Read after the anchors meet, since anchors set apart would add a share of the parent's size.
    const Vector2 s = rect.Size(), p = rect.Pivot();
    rect.SetAnchoredPosition({centre.x + (p.x - 0.5f) * s.x, centre.y + (p.y - 0.5f) * s.y});
}

}  // namespace

void LayoutRow::Arrange(RectTransform& self) {
    float total = 0.0f;
    int count = 0;
    ForEachActiveChild(self, [&](RectTransform& r) {
        total += r.Width();
        ++count;
    });
    if (count == 0) return;
    // Gaps lie only between children: fixed widths 100 and 50 with spacing 10 make 160, so a
    // centred row starts at -80 and the centres land at -30 and 55.
    total += def_.spacing * static_cast<float>(count - 1);
    // Anchored positions are relative to the centre of this rectangle (anchors at 0.5).
    float x = def_.centered ? -total * 0.5f : -self.Width() * 0.5f + def_.padding;
    ForEachActiveChild(self, [&](RectTransform& r) {
        PlaceCentre(r, {x + r.Width() * 0.5f, 0.0f});
        x += r.Width() + def_.spacing;
    });
}

}  // namespace engine
