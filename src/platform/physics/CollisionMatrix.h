#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which physics layers (0..31) collide with which. Symmetric; every pair collides until told
// otherwise. Triggers obey it too.
class CollisionMatrix {
public:
    static constexpr int kLayerCount = 32;

    CollisionMatrix() { masks_.fill(~std::uint32_t{0}); }

    bool Collides(int a, int b) const { return Valid(a) && Valid(b) && (masks_[Index(a)] >> b & 1u) != 0; }
    // Out-of-range layers are ignored.
    void Set(int a, int b, bool collide) {
        if (!Valid(a) || !Valid(b)) return;
        if (collide) {
            masks_[Index(a)] |= 1u << b;
            masks_[Index(b)] |= 1u << a;
        } else {
            masks_[Index(a)] &= ~(1u << b);
            masks_[Index(b)] &= ~(1u << a);
        }
    }
    // The layers that `layer` collides with, one bit each.
    std::uint32_t Mask(int layer) const { return Valid(layer) ? masks_[Index(layer)] : 0u; }
    static constexpr bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }

private:
    static std::size_t Index(int layer) { return static_cast<std::size_t>(layer); }
    std::array<std::uint32_t, kLayerCount> masks_{};
};

}  // namespace engine
